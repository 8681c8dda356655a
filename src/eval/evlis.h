// The evaluator's own argument lists: evlis, inlined into the calls that
// build one (a subr's, a lambda's), with the list under construction.
#pragma once
#include "eval/eval.h"

namespace evlis_detail {
// A list of evaluated arguments under construction: every pair counted once
// and each value counted once; an error part-way gives back what was built.
struct ArgList : GuardLink {
    Cell *head = NIL;
    Cell **end = &head;  // where the next pair goes
    ArgList() : GuardLink(&head) {}
    ArgList(const ArgList &) = delete;
    ArgList &operator=(const ArgList &) = delete;
    ~ArgList() { c_release(head); }
    void add_last(Cell *v) { add(v); }
    void add(Cell *v) {
        Cell *pair = c_newcell_for(v);
        pair->car = c_protect(v);
        pair->count = 1;
        *end = pair;
        end = &pair->cdr;
    }
    Cell *take() {
        Cell *l = head;
        head = NIL;
        return l;
    }
};
}  // namespace evlis_detail

// x, a pair, calls quote: its head is a symbol whose value is the quote
// special form, so evaluating it runs no code.
[[gnu::always_inline]] inline bool is_quote_call(Cell *x) {
    Cell *f = x->car;
    if (f->type != SYMBOL) return false;
    Cell *v = f->car;
    return v->type == FSUBR && v->fn == fsubr_quote;
}

// each_argument's walk when the number of forms, N, is known: the I-th form
// from p on, each value handed over with its place, so that a sink writes
// its counters as constants. SURE: p is one of N pairs the caller found the
// list to be, and nothing has changed a pair since; after a move or a change
// to a pair the rest of the walk tests every pair it reads.
//
// An atom's value is held (by the symbol that names it, or it is the form
// itself): never a temporary pair, so the sink counts it without asking
// (HELD). (Not asking whether a pair moved after an atom, which runs no
// code, made GCC lay the frame's calls out otherwise: fib +0.4 %.)
template <bool HELD>
[[gnu::always_inline]] inline Cell *count_argument(Cell *v) {  // returns v
    if constexpr (HELD) return c_count_held(v);
    else return c_protect(v);
}
template <int I, int N, bool CALLS_HERE, bool SURE, class Sink>
[[gnu::always_inline]] inline void each_argument_from(Cell *p, CodeWalk &at, Sink &sink) {
    Cell *x = SURE ? p->car : CAR(p);
    const bool atom = x->type != PAIR;
    Cell *v = eval<CALLS_HERE>(x);
    if constexpr (I == N - 1) {
        if (atom) sink.template add_last_at<I, true>(v);
        else sink.template add_last_at<I, false>(v);
    } else {
        if (atom) sink.template add_at<I, true>(v);
        else sink.template add_at<I, false>(v);
        if (SURE && at.unchanged()) [[likely]] {
            each_argument_from<I + 1, N, CALLS_HERE, SURE>(p->cdr, at, sink);
            return;
        }
        p = at.next_after(p);
        if (p == NIL) return;
        each_argument_from<I + 1, N, CALLS_HERE, false>(p, at, sink);
    }
}

// args, a call's argument forms, is a proper list of n of them; N when
// known at compile time (written out again there: the loop of n called with
// a constant made GCC lay the calls out otherwise, fib +0.4 %).
inline bool has_arguments(Cell *args, int n) {
    for (int i = 0; i < n; i++, args = args->cdr)
        if (args->type != PAIR) return false;
    return args == NIL;
}
template <int N>
[[gnu::always_inline]] inline bool has_arguments(Cell *args) {
    for (int i = 0; i < N; i++, args = args->cdr)
        if (args->type != PAIR) return false;
    return args == NIL;
}

// The walk every call makes over its argument forms: each is evaluated in
// turn (a quoted one is read in evcall, which calls nothing for it) and its
// value handed to the sink before the next runs; N, when known, is the
// number of forms, and the last value goes to sink.add_last. The forms are
// kept while they run; a list cut short under the walk ends it, and the
// arguments evaluated so far are the call's, as they would be in a list.
// CALLS_HERE: as eval's (false: every form's call goes out through evcall,
// which keeps the caller's own code smaller). With N known, args is a proper
// list of N forms. !
template <int N = 0, bool CALLS_HERE = true, class Sink>
[[gnu::always_inline]] inline void each_argument(Cell *args, Sink &sink) {
    auto value = [](Cell *x) __attribute__((always_inline)) { return eval<CALLS_HERE>(x); };
    if (N == 1 || (N == 0 && args->cdr == NIL)) {  // nothing read after the one argument
        sink.add_last(value(args->car));
        return;
    }
    if constexpr (N == 2) {
        // An atom before the last form runs no code, and nothing is read
        // after the last one runs: the list need not be kept. The atom's
        // value is held, as each_argument_from says.
        if (args->car->type != PAIR) {
            sink.template add_at<0, true>(value(args->car));
            sink.add_last(value(args->cdr->car));
            return;
        }
    }
    CodeWalk at(args);
    if constexpr (N > 0) {
        each_argument_from<0, N, CALLS_HERE, true>(args, at, sink);
        return;
    }
    Cell *p = args;
    for (;;) {
        sink.add(value(CAR(p)));
        p = at.next_after(p);
        if (p == NIL) return;
    }
}

// evlis, inlined into the calls that build an argument list.
[[gnu::always_inline]] inline Cell *evlis_inline(Cell *args) {  // owned; !
    if (args == NIL) return NIL;
    stack_check();
    evlis_detail::ArgList list;
    if (args->type != PAIR) report_not_pair_car(args);
    each_argument(args, list);
    return list.take();
}
