// eval, evcall, apply and evlis: the calling convention every built-in
// follows, the three kinds of user function, the trace and the pattern hook.
#include <cstdio>
#include "eval/eval.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

int16_t trace_flag = 0;
int16_t trace_depth = 0;
int16_t extensions_flag = 0;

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

Cell *value_of(Cell *x) {
    Cell *v = x->car;
    if (v == &unbound_cell) lisp_error("eval: unbound variable", x);
    return v;
}

Cell *eval_value(Cell *x) {
    if (x->type == PAIR) return evcall(x->car, x->cdr);
    if (is_identifier(x)) return value_of(x);
    return x;
}

// The closing line is written whenever tracing is on at the end, also for an
// evaluation that began untraced: the (dump 1) that switches tracing on shows
// its own result and leaves the depth one lower.
Cell *trace_exit(Cell *v) {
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
    return trace_flag ? trace_exit(v) : v;
}

// Applies f to a counted argument list and hands back the result unowned.
Cell *apply_and_release(Cell *f, Cell *l) {
    Protected args(l);
    c_unprotect(l);  // the guard now holds the list's only reference
    Protected r(apply(f, args));
    args.drop();  // the list goes first: the result may be one of its elements
    return r.give();
}

Cell *call_with_value_of(Cell *f, Cell *rest, bool is_apply) {
    Borrowed p(f);
    Protected v(eval(p));
    if (v.get() == f) not_a_function(f);
    Protected r(is_apply ? apply(v, rest) : evcall(v, rest));
    v.drop();
    return r.give();
}
}  // namespace

Cell *eval(Cell *x) {
    if (trace_flag) return eval_traced(x);
    Cell *v = eval_value(x);
    return trace_flag ? trace_exit(v) : v;
}

Cell *evlis(Cell *args) {
    if (args == NIL) return NIL;
    stack_check();
    Protected head(NIL);
    Cell *tail = NIL;
    for (Cell *p = args; p != NIL; p = CDR(p)) {
        Cell *v = eval(CAR(p));
        Cell *pair = c_cons(v, NIL);
        if (tail == NIL) head.reset(pair);
        else tail->cdr = c_protect(pair);
        tail = pair;
    }
    Cell *l = head.get();
    c_protect(l);  // the caller's reference; the guard gives back its own
    return l;
}

Cell *evcall(Cell *f, Cell *args) {
    stack_check();
    if (f->type != PAIR) {
        if (f->type == SUBR) return apply_and_release(f, evlis(args));
        if (f->type == FSUBR) return apply(f, args);
        if (!is_identifier(f) && f != NIL) not_a_function(f);
        return call_with_value_of(f, args, false);
    }
    if (f->car == sym_lambdaq) return apply(f, args);
    if (f->car == sym_macro) {
        Protected e(apply(f, args));
        Protected r(eval(e));
        e.drop();
        return r.give();
    }
    return apply_and_release(f, evlis(args));
}

Cell *apply(Cell *f, Cell *l) {
    if (trace_flag) {
        char buf[32];
        snprintf(buf, sizeof buf, "%4d apply: ", trace_depth);
        Stream *out = std_out();
        out->write(buf);
        for (int i = 0; i < trace_depth; i++) out->put(' ');
        print_cell(out, f, PLAIN);
        print_cell(out, l, PLAIN);
        out->put('\n');
    }
    if (f == NIL) return NIL;
    if (extensions_flag) {
        Cell *probe = c_cons(f, l);
        Cell *found;
        try {
            found = oblist_find(probe);
        } catch (const Unwind &) {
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
        if (f->car == sym_lambda || f->car == sym_lambdaq || f->car == sym_macro) {
            Cell *rest = CDR(f);
            return applylambda(CDR(rest), CAR(rest), l);
        }
        return call_with_value_of(f, l, true);
    default:
        if (!is_identifier(f)) not_a_function(f);
        return call_with_value_of(f, l, true);
    }
}

void trace_text_and_args(const char *text, Cell *args) {
    if (!trace_flag) return;
    std_out()->write(text);
    std_out()->flush();
    print_cell(std_out(), args, PLAIN);
}
