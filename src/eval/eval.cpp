// eval, evcall, apply and evlis: the calling convention every built-in
// follows, the three kinds of user function, the trace and the pattern hook.
//
// The general path (evcall_general, call_value, apply, applylambda) is the
// reference semantics. evcall sends the common calls, with neither the trace
// nor the pattern hook on and QUORVEX_GENERAL_PATH unset, down short routes
// that keep exactly the references the general path keeps, so ccr, room and
// the prompt show the same counts:
//   a symbol naming a SUBR     call_subr_entry (subr_call.cpp): the built-ins
//                              the evaluator computes itself (call_op_plain,
//                              compute_op), argument lists on the machine
//                              stack (stack_call), else evlis and the built-in;
//   a symbol naming a lambda   call_lambda (lambda.cpp): up to six plain
//                              parameters in a frame on the machine stack
//                              (run_in_frame), else bind_run_restore;
//   a symbol naming an FSUBR   quote read on the spot (evcall_named), else
//                              call_special_entry (below): cond, setq and
//                              do-while inline (eval.h; do-while's in
//                              subr_call.cpp, with its setq forms), others
//                              called; a lambda body of one cond and a setq
//                              among a body's forms reach the same
//                              special_form_call without evcall
//                              (named_special_form, eval.h).
// tests/calls/ runs the same programs on both and compares what they print.
#include <cstdio>
#include "eval/eval.h"
#include "eval/evlis.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

int16_t extensions_flag = 0;
int16_t general_path_flag = 0;
int16_t general_calls = 0;

void eval_switches_changed() { general_calls = trace_flag | extensions_flag | general_path_flag; }

namespace {
void trace_line(const char *what, Cell *x) {
    char buf[32];
    snprintf(buf, sizeof buf, "%4d %s ", trace_depth, what);
    Stream *out = std_out();
    out->write(buf);
    for (int i = 0; i < trace_depth; i++) out->put(' ');
    print_cell(out, x, PLAIN);
}

// A function position whose value is itself would be evaluated and applied
// again without end.
[[noreturn]] void not_a_function(Cell *f) { lisp_error("eval: not a function", f); }
inline Cell *eval_value(Cell *x) {
    if (x->type == PAIR) return evcall(x->car, x->cdr);
    return eval_atom(x);
}


}  // namespace

void trace_apply(Cell *f, Cell *l) {
    char buf[32];
    snprintf(buf, sizeof buf, "%4d apply: ", trace_depth);
    Stream *out = std_out();
    out->write(buf);
    for (int i = 0; i < trace_depth; i++) out->put(' ');
    print_cell(out, f, PLAIN);
    print_cell(out, l, PLAIN);
    out->put('\n');
}

namespace {

// Applies f to a counted argument list and hands back the result unowned.
inline Cell *apply_owned(Cell *f, Cell *l) {
    Owned args(l);
    Protected r(apply(f, args));
    args.drop_list();  // the list goes first: the result may be one of its elements
    return r.give();
}

// A user function (a lambda or lambdaq expression) called through the
// symbol that names it takes one level of calls while it runs, as
// call_lambda does on the short path. A macro takes none: its expansion runs
// after it, and the calls the expansion makes count. temp or held; !
template <class Call> inline Cell *named_call(Cell *v, Call call) {
    if (v->type != PAIR || v->car == sym_macro) return call();
    UserCallLevel level;
    return call();
}

Cell *call_with_value_of(Cell *f, Cell *rest, bool is_apply) {
    Borrowed p(f);
    Protected v(eval(p));
    if (v.get() == f) not_a_function(f);
    Protected r(named_call(v, [&] { return is_apply ? apply(v, rest) : evcall(v, rest); }));
    v.drop();
    return r.give();
}

// evcall of a function object that is not a symbol.
inline Cell *call_value(Cell *f, Cell *args) {
    switch (f->type) {
    case SUBR: return apply_owned(f, evlis(args));
    case FSUBR: return apply(f, args);
    case PAIR: {
        CodeStep keep(f);  // a lambda expression of the form: kept while its arguments and body run
        if (f->car == sym_lambdaq) return keep.give_back(apply(f, args));
        if (f->car == sym_macro) {
            Protected e(apply(f, args));
            Protected r(eval(e));
            e.drop();
            return keep.give_back(r.give());
        }
        return keep.give_back(apply_owned(f, evlis(args)));
    }
    default: return nullptr;
    }
}
}  // namespace

[[noreturn]] void report_unbound(Cell *x) { lisp_error("eval: unbound variable", x); }

Cell *CodeWalk::found_again(Cell *p) {
    epoch = cells_replaced;
    if (held == NIL) return p;  // a temporary: nothing could free it
    for (Cell *q = held; q->type == PAIR; q = q->cdr)
        if (q == p) return p;
    return NIL;
}

Cell *CodeStep::give_back_last(Cell *v) {
    Protected keep(v);
    let_go();
    return keep.give();
}

// The closing line is written whenever tracing is on at the end, also for an
// evaluation that began untraced: the (dump 1) that switches tracing on shows
// its own result and leaves the depth one lower.
Cell *eval_trace_exit(Cell *v) {
    trace_line("eval=", v);
    trace_depth--;
    std_out()->put('\n');
    return v;
}

Cell *eval_traced(Cell *x) {
    trace_depth++;
    trace_line("eval:", x);
    std_out()->put('\n');
    Cell *v = eval_value(x);
    return trace_flag ? eval_trace_exit(v) : v;
}

Cell *evlis(Cell *args) { return evlis_inline(args); }


template <int FORM>
[[gnu::noinline]] Cell *call_special(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    return special_form_call<FORM>(f, v, args);
}
template Cell *call_special<FORM_COND>(Cell *f, Cell *v, Cell *args);
template Cell *call_special<FORM_SETQ>(Cell *f, Cell *v, Cell *args);

[[gnu::always_inline]] inline Cell *call_special_entry(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    Builtin fn = v->fn;  // not quote: evcall_named has read it
    if (fn == fsubr_cond) return call_special<FORM_COND>(f, v, args);
    if (fn == fsubr_setq) return call_special<FORM_SETQ>(f, v, args);
    if (fn == fsubr_do_while) return call_special<FORM_DO_WHILE>(f, v, args);
    return call_special<FORM_OTHER>(f, v, args);
}

namespace {
// Every other call: a symbol naming any other function object, the trace or
// the pattern hook on, a function object in the function position. The stack
// has been checked by evcall.
[[gnu::noinline]] Cell *evcall_general(Cell *f, Cell *args) {  // temp or held; !
    if (f->type == SYMBOL && !trace_flag) {
        Cell *v = f->car;
        // The symbol's value is the function: kept, with the symbol, while it runs.
        eval_atom(f);  // reports an unbound function name
        if (v == f) not_a_function(f);
        Borrowed p(f);
        Protected pv(v);
        Cell *r0 = named_call(v, [&] { return call_value(v, args); });
        if (!r0) r0 = evcall(v, args);
        Protected r(r0);
        pv.drop();
        return r.give();
    }
    if (Cell *r = call_value(f, args)) return r;
    if (!is_identifier(f) && f != NIL) not_a_function(f);
    return call_with_value_of(f, args, false);
}
}  // namespace

Cell *evcall_named(Cell *f, Cell *v, Cell *args) {
    // quote runs no code and frees nothing: what it would keep is given
    // back unseen, and it goes no deeper.
    if (v->type == FSUBR && v->fn == fsubr_quote) return CAR(args);
    stack_check();
    if (v->type == PAIR && v->car == sym_lambda) return call_lambda(f, v, args);
    if (v->type == FSUBR) return call_special_entry(f, v, args);
    return evcall_general(f, args);
}

Cell *evcall(Cell *f, Cell *args) {
    if (f->type == SYMBOL && !general_calls) {
        Cell *v = f->car;
        // A built-in computed here of arguments that run no code goes no
        // deeper: the stack is checked where its call evaluates them.
        if (v->type == SUBR) return call_subr_entry(f, v, args);
        return evcall_named(f, v, args);
    }
    stack_check();
    return evcall_general(f, args);
}

Cell *apply(Cell *f, Cell *l) {
    if (trace_flag) trace_apply(f, l);
    if (f == NIL) return NIL;
    if (extensions_flag) {
        Cell *probe = c_cons(f, l);
        Cell *found;
        try {
            found = oblist_find(probe);
        } catch (...) {
            c_free(probe);
            throw;
        }
        c_free(probe);
        if (found != NIL) return eval(found);
    }
    switch (f->type) {
    case SUBR:
    case FSUBR: return f->fn(l);
    case PAIR:
        if (f->car == sym_lambda || f->car == sym_lambdaq || f->car == sym_macro)
            return applylambda(f, l);
        return call_with_value_of(f, l, true);
    default:
        if (!is_identifier(f)) not_a_function(f);
        return call_with_value_of(f, l, true);
    }
}

