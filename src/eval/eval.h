// Evaluator: eval and apply, lambda-list binding with shallow dynamic scope,
// the special forms, the list primitives and predicates, the diagnostics.
#pragma once
#include <array>
#include "cells/cells.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

// ---------------------------------------------------------------- state
// trace_flag and trace_depth: printer/printer.h
extern int16_t extensions_flag;
// Every call takes the general path (the reference semantics), for the test
// that compares it with the short paths; set by QUORVEX_GENERAL_PATH.
extern int16_t general_path_flag;
// Nonzero when every call takes the general path: the trace, the pattern
// hook or the switch above is on. One flag read at each call; whatever
// changes one of the three calls eval_switches_changed.
extern int16_t general_calls;
void eval_switches_changed();
extern Cell *sym_lambda, *sym_macro, *sym_lambdaq, *sym_optional, *sym_rest;

// ---------------------------------------------------------------- evaluation
// Results carry no reference for the caller: a temporary or a held cell.
Cell *evcall(Cell *f, Cell *args);   // temp or held; !
// evcall of a symbol f whose value v is not a SUBR, no switch sending calls
// down the general path. temp or held; !
Cell *evcall_named(Cell *f, Cell *v, Cell *args);
Cell *eval_traced(Cell *x);          // temp or held; ! eval with the trace on
Cell *eval_trace_exit(Cell *v);      // v itself, temp or held as it came, after its closing trace line
[[noreturn]] void report_unbound(Cell *x);  // ! "eval: unbound variable"

// The call of a symbol f whose value v is a SUBR, untraced, with the
// references of the general path, for each value of v's flags byte: what
// the evaluator knows of the built-in (subr_call.cpp). temp or held; !
using SubrCall = Cell *(*)(Cell *f, Cell *v, Cell *args);
extern const std::array<SubrCall, 256> subr_calls;
[[gnu::always_inline]] inline Cell *call_subr_entry(Cell *f, Cell *v, Cell *args) {
    return subr_calls[v->subr_flags](f, v, args);
}

// The value of an atom: an identifier's value, anything else itself.
// held; ! "eval: unbound variable"
[[gnu::always_inline]] inline Cell *eval_atom(Cell *x) {
    if (x->type != SYMBOL && x->type != CONSTANT) return x;
    Cell *v = x->car;
    if (v == &unbound_cell) report_unbound(x);
    return v;
}

// An atom is read on the spot; a form is called through evcall. A form that
// switches the trace on shows its own result. CALLS_HERE: a built-in named
// by a symbol, the commonest call, is called from here, and a symbol's
// value is called without asking for the trace, which is one of the
// switches general_calls holds. temp or held; !
template <bool CALLS_HERE = true>
[[gnu::always_inline]] inline Cell *eval(Cell *x) {
    check_live(x, "eval");
    if (x->type != PAIR) {
        if (trace_flag) return eval_traced(x);
        return eval_atom(x);
    }
    Cell *f = x->car, *v;
    if (CALLS_HERE && f->type == SYMBOL && !general_calls) {
        Cell *fv = f->car;
        v = fv->type == SUBR ? call_subr_entry(f, fv, x->cdr) : evcall_named(f, fv, x->cdr);
    } else {
        if (trace_flag) return eval_traced(x);
        v = evcall(f, x->cdr);
    }
    return trace_flag ? eval_trace_exit(v) : v;
}
Cell *apply(Cell *f, Cell *l);       // temp or held; !
Cell *evlis(Cell *args);             // owned (a counted list the caller releases); !
// Applies a lambda, lambdaq or macro expression (lambda lambda-list . body). temp or held; !
Cell *applylambda(Cell *lambda, Cell *args);
// The call of a symbol f whose value v is a lambda, untraced: f, v, the
// counted argument list, the save list and the result are kept as apply
// and applylambda keep them. temp or held; !
Cell *call_lambda(Cell *f, Cell *v, Cell *args);
Cell *progn(Cell *forms);            // temp or held; !
Cell *fsubr_quote(Cell *args);       // held: the quoted form; ! "not PAIR for CAR"

// ---------------------------------------------------------------- running code
// A program may change its own running code (move, redefinition), and a walk
// over code that runs code between its steps (a body, arguments, clauses)
// must never read a freed cell.
//
// CodeStep keeps one pair of code while it runs. Code is counted by whoever
// holds it; a temporary is counted by nobody, so nothing can free it under
// the walk, and it is not kept.
struct CodeStep : GuardLink {
    Cell *held = NIL;  // the kept pair, or NIL
    [[gnu::always_inline]] explicit CodeStep(Cell *c) : GuardLink(&held) { keep(c); }
    [[gnu::always_inline]] ~CodeStep() { let_go(); }
    CodeStep(const CodeStep &) = delete;
    CodeStep &operator=(const CodeStep &) = delete;
    [[gnu::always_inline]] void keep(Cell *c) {
        if (c->type == PAIR && c->count > 0) {
            c->count++;
            held = c;
        }
    }
    [[gnu::always_inline]] static void drop(Cell *h) {
        if (h == NIL) return;
        if (h->count > 1) h->count--;
        else release_walk(h);
    }
    [[gnu::always_inline]] void let_go() {
        Cell *h = held;
        held = NIL;
        drop(h);
    }
    // Moves on to the next pair: kept before the last one is given back.
    [[gnu::always_inline]] void step(Cell *next) {
        Cell *h = held;
        held = NIL;
        keep(next);
        drop(h);
    }
    // Lets go of the code and hands back v, a value the code may hold (a
    // quoted form): kept across the giving back when the walk was the
    // code's last holder. temp or held, as v came; !
    [[gnu::always_inline]] Cell *give_back(Cell *v) {
        if (held == NIL) return v;
        if (held->count > 1) {
            held->count--;
            held = NIL;
            return v;
        }
        return give_back_last(v);
    }
    [[gnu::noinline]] Cell *give_back_last(Cell *v);
};

// CodeWalk keeps the list it walks (its root) and, after each step, asks
// whether the pair it stands on is still part of that list. Without a move
// nothing reachable from a kept cell can be freed, so the answer is one
// comparison; after a move the pair is looked for again from the root, and
// a walk whose rest was cut away ends.
struct CodeWalk : CodeStep {
    uint32_t epoch = cells_replaced;
    [[gnu::always_inline]] explicit CodeWalk(Cell *root) : CodeStep(root) {}
    [[gnu::always_inline]] ~CodeWalk() {}
    // No move since the walk last looked: the pair it stands on is still a
    // pair of the list.
    [[gnu::always_inline]] bool unchanged() const { return cells_replaced == epoch; }
    // The pair after p, the pair the walk stood on while code ran; NIL when
    // the list ends there or p was cut away. Every change to a pair counts
    // as a move, so without one p is still that pair and its cdr is read
    // without a test. !
    [[gnu::always_inline]] Cell *next_after(Cell *p) {
        if (!unchanged()) [[unlikely]] {
            p = found_again(p);
            return p == NIL ? NIL : CDR(p);
        }
        return p->cdr;
    }
    [[gnu::noinline]] Cell *found_again(Cell *p);
};

// progn, for the evaluator's own callers (a lambda's body, a cond clause).
// SETQ_HERE: a setq among the forms is made in the caller's own code
// (setq_plain_here). temp or held; !
template <bool SETQ_HERE = false>
[[gnu::always_inline]] inline Cell *progn_inline(Cell *forms);
// The special forms the evaluator runs without a call of their own
// (special_form_call, below).
enum SpecialForm { FORM_OTHER, FORM_COND, FORM_SETQ, FORM_DO_WHILE };
template <int FORM>
[[gnu::always_inline]] inline Cell *special_form_call(Cell *f, Cell *v, Cell *args);
// special_form_call in a function of its own, for each FORM (eval.cpp).
template <int FORM>
Cell *call_special(Cell *f, Cell *v, Cell *args);  // temp or held; !
// do-while's, whose rounds make the setq forms of their body in its own code
// (subr_call.cpp). temp or held; !
template <>
Cell *call_special<FORM_DO_WHILE>(Cell *f, Cell *v, Cell *args);
Cell *fsubr_setq(Cell *args);
// setq of a value made without running code: true, the value in r; false,
// with nothing done, for any other setq (subr_call.cpp). held by the symbol; !
bool setq_plain(Cell *args, Cell *&r);
// setq_plain in the caller's own code: for a loop's body, where a setq is
// nearly every form (defined in subr_call.cpp, the only file that uses it).
[[gnu::always_inline]] inline bool setq_plain_here(Cell *args, Cell *&r);
// A form x that calls the special form fn by name, with no switch sending
// calls down the general path, is run as eval would run it but without its
// call: the stack checked (unless STACK_CHECKED: the caller, a lambda's
// body, has just checked it in its call's evcall), the symbol and its value
// kept, and the closing trace line written when the form switched the trace
// on; true, its value in r. False for any other form. !
template <int FORM, bool STACK_CHECKED = false, bool SETQ_HERE = false>
[[gnu::always_inline]] inline bool named_special_form(Cell *x, Builtin fn, Cell *&r) {
    if (x->type == PAIR && x->car->type == SYMBOL && !general_calls) {
        Cell *f = x->car, *v = f->car;
        if (v->type == FSUBR && v->fn == fn) {
            check_live(x, "eval");
            if constexpr (!STACK_CHECKED) stack_check();
            if constexpr (FORM == FORM_SETQ && SETQ_HERE) {
                if (setq_plain_here(x->cdr, r)) return true;
            } else if constexpr (FORM == FORM_SETQ) {
                if (setq_plain(x->cdr, r)) return true;
            }
#ifdef __OPTIMIZE__
            r = special_form_call<FORM>(f, v, x->cdr);
#else
            // Unoptimised (the audit and sanitizer builds), an inlined copy
            // keeps stack slots of its own in every frame it is inlined in,
            // and a recursion's frames would grow several times over.
            r = call_special<FORM>(f, v, x->cdr);
#endif
            if (trace_flag) r = eval_trace_exit(r);
            return true;
        }
    }
    return false;
}
// eval of one of several forms of a body (a lambda's, a loop's, a
// clause's): a setq, the commonest form there, runs without eval's call,
// and without asking for the stack: every caller of progn_inline has just
// checked it at this depth (below). temp or held; !
template <bool SETQ_HERE = false>
[[gnu::always_inline]] inline Cell *eval_body_form(Cell *x) {
    Cell *r;
    if (named_special_form<FORM_SETQ, true, SETQ_HERE>(x, fsubr_setq, r)) return r;
    return eval(x);
}
// What keeping a value and giving it back at once does: a temporary is
// freed, a constant stays counted.
[[gnu::always_inline]] inline void drop_value(Cell *x) {
    if (x->type == CONSTANT) {
        count_if_constant(x);
    } else if (x->count == 0) {
        c_protect(x);
        c_release(x);
    }
}

// progn, for the evaluator's own callers (a lambda's body, a cond clause).
// The pair of the running form is kept, so a function that redefines or
// changes itself goes on with what its body holds then. Each value but the
// last is given back before the next form runs. temp or held; !
// Its callers have checked the stack (every call passes evcall; the loops
// check at each round).
template <bool SETQ_HERE>
[[gnu::always_inline]] inline Cell *progn_inline(Cell *forms) {
    if (forms->type != PAIR) return NIL;
    // One form: nothing of the list is read after it runs, and its value is
    // handed on before any other code runs, so the list need not be kept.
    if (forms->cdr == NIL) return eval(forms->car);
    CodeWalk at(forms);
    for (Cell *p = forms;;) {
        if (p->cdr == NIL) return at.give_back(eval_body_form<SETQ_HERE>(p->car));
        Cell *v = eval_body_form<SETQ_HERE>(p->car);
        Cell *next;  // read after the form ran
        if (at.unchanged()) [[likely]] {
            next = p->cdr;
        } else {
            p = at.found_again(p);
            next = p == NIL ? NIL : p->cdr;
        }
        if (next == NIL) return at.give_back(v);
        drop_value(v);
        if (next->type != PAIR) report_not_pair_car(next);
        p = next;
    }
}

// do-while: the forms run while the test is not NIL; the value is the last
// one the forms gave, kept while the test runs again. temp or held; !
Cell *fsubr_do_while(Cell *args);
[[noreturn]] void report_null_while();  // ! fatal "null while"
template <bool SETQ_HERE = false>
[[gnu::always_inline]] inline Cell *do_while_inline(Cell *args) {
    if (args == NIL) report_null_while();
    CodeStep code(args);  // the test and the forms are read from it each round
    Protected r(NIL);
    for (;;) {
        stack_check();  // also the fuzzer's budget of steps, for a loop of atoms
        Protected test(eval(CAR(args)));
        if (test.get() == NIL) break;
        r.drop();
        r.reset(progn_inline<SETQ_HERE>(CDR(args)));
    }
    return code.give_back(r.give());
}

// cond: the first clause whose test is not NIL gives the value of its forms,
// or the test's value when it has none. The test's value is kept while the
// forms run; a constant (t) is only counted, as its release frees nothing.
// temp or held; !
Cell *fsubr_cond(Cell *args);
// The clauses' pair and the clause are kept while the test runs.
// The clauses are kept while they run; a clause is read again from its
// pair after its test ran.
[[gnu::always_inline]] inline Cell *cond_inline(Cell *args) {
    if (args == NIL) return NIL;
    CodeWalk at(args);
    for (Cell *c = args;;) {
        Cell *test = eval(CAR(CAR(c)));
        // Without a move c is still a pair of the clauses: read without a test.
        const bool moved = !at.unchanged();
        if (moved) [[unlikely]] {
            c = at.found_again(c);
            if (c == NIL) {  // the clauses were cut away under the test
                drop_value(test);
                return NIL;
            }
        }
        if (test != NIL) {
            Cell *forms = CDR(moved ? CAR(c) : c->car);
            if (forms == NIL) return at.give_back(test);
            if (test->type == CONSTANT) {
                count_if_constant(test);
                return at.give_back(progn_inline(forms));
            }
            Protected v(test);
            Protected r(progn_inline(forms));
            v.drop();
            return at.give_back(r.give());
        }
        c = moved ? CDR(c) : c->cdr;
        if (c == NIL) return NIL;
    }
}

// setq: the value is kept while the break key is asked about and the name
// checked; then that reference moves to the symbol (without counting the
// value again and giving the guard's count back). held by the symbol; !
Cell *fsubr_setq(Cell *args);
[[noreturn]] void report_user_break();  // ! "user break"
// The name is read before the value runs (the value may change the form
// that names it) and a symbol is kept meanwhile.
[[gnu::always_inline]] inline Cell *setq_inline(Cell *args) {
    Cell *symbol = args->type == PAIR ? args->car : NIL;  // NIL: arg2 reports first
    Protected<SymbolOrNone> name(symbol);
    Protected v(eval(arg2(args)));
    if (take_break()) report_user_break();
    if (symbol == NIL) symbol = arg1(args);
    if (symbol->type != SYMBOL) refuse_set_value(symbol);
    Cell *value = v.p;
    v.p = NIL;
    Cell *old = symbol->car;
    symbol->car = value;
    c_release(old);
    return value;
}

// A symbol naming a special form, which takes its arguments as they are:
// the symbol and its value are kept while it runs. cond, setq and do-while
// run without a call of their own. f: a SYMBOL; v: its value, an FSUBR.
// temp or held; !
template <int FORM>
[[gnu::always_inline]] inline Cell *special_form_call(Cell *f, Cell *v, Cell *args) {
    Borrowed<NamingSymbol> p(f);
    Protected<AtomCell> pv(v);
    Cell *r;
    if constexpr (FORM == FORM_COND) r = cond_inline(args);
    else if constexpr (FORM == FORM_SETQ) r = setq_inline(args);
    else if constexpr (FORM == FORM_DO_WHILE) r = do_while_inline<true>(args);
    else r = v->fn(args);
    if (r != v) {  // giving back v frees nothing else
        pv.drop_kept();
        return r;
    }
    Protected keep(r);
    pv.drop_kept();
    return keep.give();
}

// A lambda's body: its forms in turn, and a body of one cond form, the
// shape of most recursive functions, without the call eval would make of
// it. temp or held; !
[[gnu::always_inline]] inline Cell *body_inline(Cell *forms) {
    Cell *r;
    if (forms->type == PAIR && forms->cdr == NIL && named_special_form<FORM_COND, true>(forms->car, fsubr_cond, r))
        return r;
    return progn_inline(forms);
}

// ---------------------------------------------------------------- binding
// Binds the parameters of a lambda list to the arguments. !
void setlis(Cell *lambda_list, Cell *args);

// ---------------------------------------------------------------- trace
// The trace line of an application: the function object and its argument
// list. Every path of a call writes it when the trace is on once the
// arguments are evaluated (an argument may switch the trace on).
void trace_apply(Cell *f, Cell *l);

void init_eval();
void init_catch();  // catch and throw, registered by init_eval
void init_unwind_protect();  // unwind-protect, fail: after every other built-in
