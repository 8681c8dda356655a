// Calls of built-in subrs named by a symbol, on the evaluator's short path:
// built-ins that only read their arguments get the argument list on the
// machine stack, and the built-ins the evaluator computes itself run without
// a list at all when their arguments run no code. Every count a program can
// see (ccr, room, the prompt) is what the general path makes.
#include "eval/eval.h"
#include "eval/evlis.h"
#include "eval/reserved.h"
#include "eval/subr_ops.h"
#include "cells/fixnum.h"
#include "symbols/symbols.h"

namespace {
// A built-in that only reads its arguments gets its argument list built on
// the machine stack: the same pairs in the same order, each value counted as
// the list in cells counts it, and the cells such a list would take counted
// as reserved. At most STACK_ARGUMENTS arguments.
constexpr int STACK_ARGUMENTS = 4;
struct StackArguments
#ifdef QUORVEX_AUDIT
    : StackRoots
#endif
{
    Cell pairs[STACK_ARGUMENTS];
    int n = 0;  // values counted, one cell reserved for each
    ReservedCells cells;
    // The last value goes into a new pair at once (cons): it is not counted,
    // and the new pair's cell is reserved with its own. uncounted: it came.
    bool last_uncounted = false, uncounted = false;
    StackArguments() = default;
    StackArguments(const StackArguments &) = delete;
    StackArguments &operator=(const StackArguments &) = delete;
    [[gnu::always_inline]] void add_last(Cell *v) {  // ! "no more free memory"
        if (!last_uncounted) return add(v);
        cells.add_for(2, v);
        pairs[n++].car = v;
        uncounted = true;
    }
    [[gnu::always_inline]] void add(Cell *v) {  // ! "no more free memory"
        cells.add_for(1, v);
        pairs[n++].car = c_protect(v);
    }
    // add and add_last of the I-th argument: the counters written as
    // constants. HELD: a value a symbol or the code holds (count_argument),
    // so running out of cells has no temporary to give back.
    template <int I, bool HELD>
    [[gnu::always_inline]] void reserve_at(int32_t k, Cell *v) {  // ! "no more free memory"
        if constexpr (HELD) cells.add_making(k, I + k);
        else cells.add_for_making(k, v, I + k);
    }
    template <int I, bool HELD>
    [[gnu::always_inline]] void add_at(Cell *v) {  // ! "no more free memory"
        reserve_at<I, HELD>(1, v);
        pairs[I].car = count_argument<HELD>(v);
        n = I + 1;
    }
    template <int I, bool HELD>
    [[gnu::always_inline]] void add_last_at(Cell *v) {  // ! "no more free memory"
        if (!last_uncounted) return add_at<I, HELD>(v);
        reserve_at<I, HELD>(2, v);
        pairs[I].car = v;
        n = I + 1;
        uncounted = true;
    }
    // The values as a list of pairs, made when a built-in or the trace
    // reads it (a computed operation reads the values alone).
    template <int N>
    [[gnu::always_inline]] Cell *list_n() {
        for (int i = 0; i < N; i++) {
            pairs[i].type = PAIR;
            pairs[i].cdr = i + 1 < N ? &pairs[i + 1] : NIL;
        }
        return &pairs[0];
    }
    Cell *list() {  // the n pairs as a list
        for (int i = 0; i < n; i++) {
            pairs[i].type = PAIR;
            pairs[i].cdr = i + 1 < n ? &pairs[i + 1] : NIL;
        }
        return &pairs[0];
    }
    void release() {
        int k = n;
        n = 0;
        for (int i = 0; i < k; i++) c_release(pairs[i].car);
        cells.give_back();
    }
    template <int N>
    [[gnu::always_inline]] void release_n() {
        n = 0;
        for (int i = 0; i < N; i++) c_release(pairs[i].car);
        cells.give_back();
    }
    [[gnu::always_inline]] ~StackArguments() {
        if (n) unwound();
    }
    [[gnu::noinline, gnu::cold]] void unwound() {
        int k = n;
        n = 0;
        if (uncounted) drop_value(pairs[--k].car);
        for (int i = 0; i < k; i++) c_release(pairs[i].car);
    }
#ifdef QUORVEX_AUDIT
    void each(const std::function<void(Cell *)> &f) const override {
        for (int i = 0; i < n - (uncounted ? 1 : 0); i++) f(pairs[i].car);
    }
#endif
};

// The number of arguments when args is a proper list of at most
// STACK_ARGUMENTS, else -1.
[[gnu::always_inline]] inline int stack_argument_count(Cell *args) {
    int n = 0;
    for (Cell *p = args; p != NIL; p = p->cdr) {
        if (p->type != PAIR || n == STACK_ARGUMENTS) return -1;
        n++;
    }
    return n;
}

inline int op_of(Cell *v) { return v->subr_flags >> 1; }
constexpr int op_arity(int op) { return op >= SUBR_OP_CAR ? 1 : op == SUBR_OP_PUT ? 3 : 2; }

// What the built-in gives for these values when they are the common case,
// else nullptr (the built-in runs). temp, a constant, or held by a.
[[gnu::always_inline]] inline Cell *compute_op(int op, Cell *a, Cell *b, Cell *c = NIL) {
    switch (op) {
    case SUBR_OP_ADD:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return fix_add(a->fix, b->fix);
    case SUBR_OP_SUBTRACT:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return fix_subtract(a->fix, b->fix);
    case SUBR_OP_LESS:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return fix_less(a->fix, b->fix);
    case SUBR_OP_GREATER:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return fix_greater(a->fix, b->fix);
    case SUBR_OP_EQ: return truth(a == b);
    case SUBR_OP_REM:
        if (a->type != FIXNUM || b->type != FIXNUM || b->fix == 0) return nullptr;
        return c_fixnum(fix_remainder(a->fix, b->fix));
    case SUBR_OP_TIMES: {
        int16_t product;
        if (a->type != FIXNUM || b->type != FIXNUM || !fix_product(a->fix, b->fix, product)) return nullptr;
        return c_fixnum(product);
    }
    case SUBR_OP_EQUAL:  // an atom on either side: compared without a walk
        if (a->type == PAIR && b->type == PAIR) return nullptr;
        if (a->type != b->type) return NIL;  // as equal_cells: cells of two types differ
        if (a->type == FIXNUM) return truth(a->fix == b->fix);
        return c_equal(a, b);
    case SUBR_OP_CONS: return c_cons(a, b);
    case SUBR_OP_GET: return get_property(a, b);
    case SUBR_OP_PUT: return put_property(a, b, c);
    case SUBR_OP_CAR: return a->type == PAIR ? a->car : a == NIL ? NIL : nullptr;
    case SUBR_OP_CDR: return a->type == PAIR ? a->cdr : a == NIL ? NIL : nullptr;
    case SUBR_OP_NULL: return truth(a == NIL);
    case SUBR_OP_CADR:
    case SUBR_OP_CADDR: {
        // nth of a proper enough list; anything else goes to the built-in's reports
        Cell *p = a;
        for (int i = op == SUBR_OP_CADR ? 1 : 2; i > 0 && p != NIL; i--) {
            if (p->type != PAIR) return nullptr;
            p = p->cdr;
        }
        if (p == NIL) return NIL;
        return p->type == PAIR ? p->car : nullptr;
    }
    case SUBR_OP_ATOM: return truth(a->type != PAIR);
    case SUBR_OP_NUMBERP: return truth(a->type == FIXNUM || a->type == FLOAT);
    case SUBR_OP_ZEROP:
        if (a->type == FIXNUM) return truth(a->fix == 0);
        if (a->type == FLOAT) return truth(a->flo == 0.0f);
        return nullptr;
    default: return nullptr;
    }
}

// The value of an argument whose evaluation runs no code: an atom or a
// quoted form. False for anything else. ! "eval: unbound variable"
[[gnu::always_inline]] inline bool plain_atom(Cell *x, Cell *&out) {
    if (x->type == PAIR) {
        if (!is_quote_call(x) || x->cdr->type != PAIR) return false;
        out = x->cdr->car;
        return true;
    }
    // An unbound name goes to the built-in's path, which reports it after
    // counting the arguments before it, as evaluating them in turn does.
    if (!is_identifier(x)) {
        out = x;
        return true;
    }
    Cell *v = x->car;
    if (v == &unbound_cell) return false;
    out = v;
    return true;
}

// plain_atom, or car, cdr or null of one (other than a constant, which its
// argument list would count): that call too runs no code and takes no cell
// but its argument list's pair, which the outer call's count covers.
[[gnu::always_inline]] inline bool plain_value(Cell *x, Cell *&out) {
    if (x->type == PAIR) {
        Cell *f = x->car;
        if (f->type != SYMBOL) return false;
        Cell *fv = f->car;
        if (fv->type != SUBR) {  // a quoted form, read as is_quote_call reads it
            if (fv->type != FSUBR || fv->fn != fsubr_quote || x->cdr->type != PAIR) return false;
            out = x->cdr->car;
            return true;
        }
        int op = op_of(fv);
        Cell *rest = x->cdr;
        if (op < SUBR_OP_CAR || rest->type != PAIR || rest->cdr != NIL) return false;
        Cell *a;
        if (!plain_atom(rest->car, a) || a->type == CONSTANT) return false;
        Cell *r = compute_op(op, a, NIL);
        if (!r) return false;
        out = r;
        return true;
    }
    return plain_atom(x, out);
}

// An operation on arguments that run no code: nothing can see the argument
// list or the references the call keeps, so only the cells the list would
// take are counted. nullptr when the built-in itself must run. temp or held; !
template <int OP>
[[gnu::always_inline]] inline Cell *call_op_plain(Cell *args) {
    constexpr int arity = op_arity(OP);
    Cell *a, *b = NIL, *c = NIL;
    Cell *rest = args->cdr;
    if constexpr (arity == 1) {
        if (rest != NIL || !plain_value(args->car, a)) return nullptr;
    } else if constexpr (arity == 2) {
        if ((rest->type != PAIR) | (rest->cdr != NIL)) return nullptr;  // a cell's cdr may be read, whatever its type
        if (!plain_value(args->car, a) || !plain_value(rest->car, b)) return nullptr;
    } else {
        if (rest->type != PAIR) return nullptr;
        Cell *last = rest->cdr;
        if (last->type != PAIR || last->cdr != NIL) return nullptr;
        if (!plain_value(args->car, a) || !plain_value(rest->car, b) || !plain_value(last->car, c))
            return nullptr;
    }
    if constexpr (OP == SUBR_OP_ADD || OP == SUBR_OP_SUBTRACT) {
        // The argument list's cells and the new number's, taken at once:
        // nothing runs between them.
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        int16_t n = OP == SUBR_OP_ADD ? fix_sum(a->fix, b->fix) : fix_difference(a->fix, b->fix);
        return c_fixnum_in(c_newcell_among(arity + 1), n);
    }
    Cell *r;
    if constexpr (OP == SUBR_OP_CONS) {
        // The list's cells and the new pair's, taken at once, as for a sum.
        r = c_newcell_among(arity + 1);
        r->car = a;
        r->cdr = b;
    } else if constexpr (OP == SUBR_OP_REM || OP == SUBR_OP_TIMES || OP == SUBR_OP_PUT) {
        ReservedCells cells(arity);  // held while the operation takes its cells
        r = compute_op(OP, a, b, c);
    } else {
        pool_touch(arity);  // the list's cells, given back before anything else is taken
        r = compute_op(OP, a, b, c);
    }
    if (r) {
        count_if_constant(a);
        if constexpr (arity >= 2) count_if_constant(b);
        if constexpr (arity == 3) count_if_constant(c);
    }
    return r;
}


// (cons p1 (cons p2 ... (cons pk last))) of values made without running
// code, each cons named by a symbol: the k pairs made at once, leaving every
// count as the calls one by one would (each pair a temporary, its fields not
// counted, each constant among the values counted once more by the argument
// list it was in; the innermost call's k + 2 cells at the peak counted as
// taken for the lowest watermark and the pool's growth). nullptr, with
// nothing done, for any other nest, for a value that is a temporary pair,
// and when the cells may need a growth that could fail or an allocation
// that is made to fail: the calls one by one then say what happens. args:
// the outer call's argument forms, a pair. temp; !
constexpr int CONS_CHAIN = 8;
[[gnu::noinline]] Cell *cons_chain(Cell *args) {
    Cell *values[CONS_CHAIN + 2];
    int k = 0;
    // The shape first, from the outside in: a nest of another kind is left
    // before any value is read.
    Cell *a = args, *inner = args;
    for (;;) {
        Cell *rest = a->cdr;
        if ((rest->type != PAIR) | (rest->cdr != NIL)) return nullptr;
        Cell *x = rest->car;
        if (x->type != PAIR) break;
        Cell *f = x->car;
        if (f->type != SYMBOL) break;
        Cell *fv = f->car;
        if (fv->type != SUBR || op_of(fv) != SUBR_OP_CONS || x->cdr->type != PAIR) break;
        if (++k == CONS_CHAIN) return nullptr;
        inner = a = x->cdr;
    }
    if (k == 0) return nullptr;  // a single cons: call_op_plain's
    // inner: the innermost call's argument forms; k calls enclose it.
    a = args;
    for (int j = 0; j < k; j++, a = a->cdr->car->cdr)
        if (!plain_value(a->car, values[j]) || is_temp_pair(values[j])) return nullptr;
    if (!plain_value(inner->car, values[k]) || !plain_value(inner->cdr->car, values[k + 1])) return nullptr;
    k++;  // the pairs to make
    const int peak = k + 2;
    if (pool.free < peak && pool.total + (peak - pool.free) > pool_cell_limit()) return nullptr;
#ifdef QUORVEX_AUDIT
    if (failing_countdown > 0) return nullptr;
#endif
    stack_check();  // the outer call's
    pool_touch(peak);
    pool.free -= k;
    Cell *tail = values[k];
    count_if_constant(tail);
    for (int j = k - 1; j >= 0; j--) {  // the innermost pair is taken first
        Cell *pair = pop_free_cell();
        pair->car = values[j];
        pair->cdr = tail;
        count_if_constant(values[j]);
        tail = pair;
    }
    return tail;
}

// The arguments evaluated when their forms were cut short: the built-in
// gets those. temp or held; !
[[gnu::noinline, gnu::cold]] Cell *cut_short(Cell *v, StackArguments &l, Protected<AtomCell> &pv) {
    Cell *list = l.list();
    if (trace_flag) trace_apply(v, list);
    Protected r(v->fn(list));
    l.release();
    pv.drop_kept();
    return r.give();
}

// The common call: a symbol naming a built-in subr (or a lambda, call_lambda),
// with neither the trace nor the pattern hook on. The references kept are
// those of the general path: the symbol, its value, the argument list and
// the result.
// The call of a built-in that only reads its N arguments, with the list on
// the machine stack. temp or held; !
// cons of the two arguments, the second not counted: what the general path
// leaves (the new pair a temporary, its fields as they were, a constant
// counted once more by the list it was in) without counting the second
// value and the new pair only to give the counts back with no code run in
// between; a fresh list returned up through a recursion is then not walked
// at each cons. temp
[[gnu::always_inline]] inline Cell *cons_arguments(StackArguments &l, Protected<AtomCell> &pv) {
    Cell *a = l.pairs[0].car, *b = l.pairs[1].car;
    Cell *pair = l.cells.take();  // reserved with the second value
    pair->car = a;
    pair->cdr = b;
    l.n = 0;
    l.uncounted = false;
    if (a->type != CONSTANT) c_unprotect(a);  // the list's count goes; a constant keeps it
    count_if_constant(b);
    l.cells.give_back();
    pv.drop_kept();
    return pair;
}

// A new number z, made while the N arguments (fixnums) are held, and the
// arguments given back: an argument that only the list counts (a number a
// call handed in) takes z in place of a new cell, which leaves everything as
// making the cell and then freeing the argument would (the cell counted as
// taken for the lowest watermark and the pool's growth). temp; !
template <int N>
[[gnu::always_inline]] inline Cell *number_result(StackArguments &l, Protected<AtomCell> &pv, int16_t z) {
    for (int i = 0; i < N; i++) {
        Cell *x = l.pairs[i].car;
        if (x->count != 1) continue;
        pool_touch(1);  // the new number's cell
        x->fix = z;
        x->count = 0;  // the list's reference given back: the result, a temporary
        l.n = 0;
        for (int j = 0; j < N; j++)
            if (j != i) c_release(l.pairs[j].car);
        l.cells.give_back();
        pv.drop_kept();
        return x;
    }
    Cell *r = c_fixnum(z);
    l.template release_n<N>();
    pv.drop_kept();
    return r;
}

// OP: the built-in's operation when the caller knows it (its tests then
// fold away), else -1.
template <int N, int OP = -1>
[[gnu::always_inline]] inline Cell *stack_call(Cell *v, Cell *args, Protected<AtomCell> &pv) {
    StackArguments l;
    const int op = OP >= 0 ? OP : op_of(v);
    if constexpr (N == 2) l.last_uncounted = op == SUBR_OP_CONS;
    each_argument<N, true>(args, l);
    if (l.n != N) [[unlikely]] return cut_short(v, l, pv);  // a move cut the forms under the walk
    if constexpr (N == 2) {
        if (l.uncounted) {
            if (!trace_flag) [[likely]] return cons_arguments(l, pv);
            c_protect(l.pairs[1].car);  // the general way, for the trace
            l.uncounted = false;
        }
    }
    if (trace_flag) trace_apply(v, l.template list_n<N>());  // an argument switched it on
    Cell *r0 = nullptr;
    if constexpr (N == 2) {
        Cell *a = l.pairs[0].car, *b = l.pairs[1].car;
        if ((op == SUBR_OP_ADD || op == SUBR_OP_SUBTRACT || op == SUBR_OP_REM || op == SUBR_OP_TIMES) &&
            a->type == FIXNUM && b->type == FIXNUM) {
            int16_t x = a->fix, y = b->fix, z;
            if (op == SUBR_OP_ADD) return number_result<N>(l, pv, fix_sum(x, y));
            if (op == SUBR_OP_SUBTRACT) return number_result<N>(l, pv, fix_difference(x, y));
            if (op == SUBR_OP_REM && y != 0) return number_result<N>(l, pv, fix_remainder(x, y));
            if (op == SUBR_OP_TIMES && fix_product(x, y, z)) return number_result<N>(l, pv, z);
        }
        if (op >= SUBR_OP_ADD && op <= SUBR_OP_EQUAL) {
            // a new number, t or NIL: giving back the arguments frees nothing it needs
            if (Cell *r = compute_op(op, l.pairs[0].car, l.pairs[1].car)) {
                l.template release_n<N>();
                pv.drop_kept();
                return r;
            }
        } else if (op == SUBR_OP_CONS || op == SUBR_OP_GET) {
            r0 = compute_op(op, l.pairs[0].car, l.pairs[1].car);
        }
    } else if constexpr (N >= 3) {
        if (op == SUBR_OP_ADD) {
            // a sum of fixnums, as + adds them: wrapped to 16 bits at each step
            int16_t sum = 0;
            bool fixnums = true;
            for (int i = 0; i < N; i++) {
                Cell *x = l.pairs[i].car;
                fixnums = fixnums && x->type == FIXNUM;
                if (fixnums) sum = fix_sum(sum, x->fix);
            }
            if (fixnums) return number_result<N>(l, pv, sum);
        }
        if constexpr (N == 3)
            if (op == SUBR_OP_PUT) r0 = compute_op(op, l.pairs[0].car, l.pairs[1].car, l.pairs[2].car);
    } else if constexpr (N == 1) {
        if (op >= SUBR_OP_CAR) r0 = compute_op(op, l.pairs[0].car, NIL);
    }
    Protected r(r0 ? r0 : v->fn(l.template list_n<N>()));
    l.template release_n<N>();
    pv.drop_kept();
    return r.give();
}

// OP: SUBR_OP_NONE for a built-in the evaluator does not compute, -1 for
// any (a computed one called with other than its number of arguments).
template <int OP>
[[gnu::noinline]] Cell *call_subr(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    stack_check();  // the arguments run, and the built-in
    Borrowed<NamingSymbol> p(f);  // f: a SYMBOL
    Protected<AtomCell> pv(v);  // v: a SUBR or FSUBR
    if (v->subr_flags & SUBR_READS_ARGUMENTS) {
        switch (stack_argument_count(args)) {
        case 0: {
            Protected r(v->fn(NIL));
            pv.drop_kept();
            return r.give();
        }
        case 1: return stack_call<1, OP>(v, args, pv);
        case 2: return stack_call<2, OP>(v, args, pv);
        case 3: return stack_call<3, OP>(v, args, pv);
        case 4: return stack_call<4, OP>(v, args, pv);
        default: break;
        }
    }
    Owned l(evlis_inline(args));
    if (trace_flag) trace_apply(v, l);  // an argument switched it on
    Protected r(v->fn(l));
    l.drop_list();
    pv.drop_kept();
    return r.give();
}

// A computed built-in called with its number of arguments, some of which
// run code: the machine-stack call with its operation known. temp or held; !
template <int OP>
[[gnu::noinline]] Cell *call_subr_of_arity(Cell *f, Cell *v, Cell *args) {  // args: a pair
    if (!has_arguments<op_arity(OP) - 1>(args->cdr)) return call_subr<-1>(f, v, args);
    stack_check();  // the arguments run
    Borrowed<NamingSymbol> p(f);  // f: a SYMBOL
    Protected<AtomCell> pv(v);  // v: a SUBR, flagged as a reader as every computed one is
    return stack_call<op_arity(OP), OP>(v, args, pv);
}

template <int OP>
[[gnu::noinline]] Cell *call_op(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    if (args->type != PAIR) return call_subr<-1>(f, v, args);
    if (Cell *r = call_op_plain<OP>(args)) return r;
    if constexpr (OP == SUBR_OP_CONS) {
        Cell *rest = args->cdr;  // a cons form as the second argument: perhaps a chain
        if (rest->type == PAIR && rest->car->type == PAIR)
            if (Cell *r = cons_chain(args)) return r;
    }
    return call_subr_of_arity<OP>(f, v, args);
}

}  // namespace

namespace {
// Runs f.template operator()<OP>() for the operation op the evaluator
// computes, and f.template operator()<SUBR_OP_NONE>() for any other: the one
// list of the computed operations that the calls below share.
template <class F>
[[gnu::always_inline]] constexpr auto with_op(int op, F f) {
    switch (op) {
    case SUBR_OP_ADD: return f.template operator()<SUBR_OP_ADD>();
    case SUBR_OP_SUBTRACT: return f.template operator()<SUBR_OP_SUBTRACT>();
    case SUBR_OP_LESS: return f.template operator()<SUBR_OP_LESS>();
    case SUBR_OP_GREATER: return f.template operator()<SUBR_OP_GREATER>();
    case SUBR_OP_EQ: return f.template operator()<SUBR_OP_EQ>();
    case SUBR_OP_CONS: return f.template operator()<SUBR_OP_CONS>();
    case SUBR_OP_GET: return f.template operator()<SUBR_OP_GET>();
    case SUBR_OP_PUT: return f.template operator()<SUBR_OP_PUT>();
    case SUBR_OP_CAR: return f.template operator()<SUBR_OP_CAR>();
    case SUBR_OP_CDR: return f.template operator()<SUBR_OP_CDR>();
    case SUBR_OP_NULL: return f.template operator()<SUBR_OP_NULL>();
    case SUBR_OP_REM: return f.template operator()<SUBR_OP_REM>();
    case SUBR_OP_TIMES: return f.template operator()<SUBR_OP_TIMES>();
    case SUBR_OP_EQUAL: return f.template operator()<SUBR_OP_EQUAL>();
    case SUBR_OP_CADR: return f.template operator()<SUBR_OP_CADR>();
    case SUBR_OP_CADDR: return f.template operator()<SUBR_OP_CADDR>();
    case SUBR_OP_ATOM: return f.template operator()<SUBR_OP_ATOM>();
    case SUBR_OP_NUMBERP: return f.template operator()<SUBR_OP_NUMBERP>();
    case SUBR_OP_ZEROP: return f.template operator()<SUBR_OP_ZEROP>();
    default: return f.template operator()<SUBR_OP_NONE>();
    }
}
}  // namespace

// Indexed by the flags byte itself, the dispatch needs no shift and no
// bounds test.
constinit const std::array<SubrCall, 256> subr_calls = [] {
    std::array<SubrCall, 256> t{};
    for (int flags = 0; flags < 256; flags++)
        t[flags] = with_op(flags >> 1, []<int OP>() -> SubrCall {
            if constexpr (OP == SUBR_OP_NONE) return &call_subr<SUBR_OP_NONE>;
            else return &call_op<OP>;
        });
    return t;
}();

namespace {
// The call of a built-in the evaluator computes, v, with arguments that run
// no code, computed as call_subr_entry would; nullptr, with nothing done,
// for any other. temp or held; !
[[gnu::always_inline]] inline Cell *plain_call(Cell *v, Cell *args) {
    if (args->type != PAIR) return nullptr;
    return with_op(op_of(v), [&]<int OP>() -> Cell * {
        if constexpr (OP == SUBR_OP_NONE) return nullptr;
        else return call_op_plain<OP>(args);
    });
}
}  // namespace

// setq of a value made without running code (an atom, or a built-in the
// evaluator computes of such arguments), with no switch sending calls down
// the general path: nothing can see the references setq_inline keeps while
// the value is made, so none is taken, and the value is counted once, for
// the symbol. False, with nothing done, for any other setq. held by the
// symbol; !
[[gnu::always_inline]] inline bool setq_plain_here(Cell *args, Cell *&r) {
    if (args->type != PAIR) return false;
    Cell *symbol = args->car, *rest = args->cdr;
    if (symbol->type != SYMBOL || rest->type != PAIR) return false;
    Cell *form = rest->car, *value;
    if (form->type == PAIR) {
        Cell *f = form->car;
        if (f->type != SYMBOL) return false;
        Cell *fv = f->car;
        if (fv->type != SUBR || fv->subr_flags <= SUBR_READS_ARGUMENTS) return false;  // not computed
        value = plain_call(fv, form->cdr);
        if (!value) return false;
    } else if (form->type == SYMBOL || form->type == CONSTANT) {
        value = form->car;
        if (value == &unbound_cell) return false;  // reported the general way
    } else {
        value = form;
    }
    if (take_break()) {
        drop_value(value);
        report_user_break();
    }
    Cell *old = symbol->car;
    symbol->car = value;
    r = value;
    if (!is_temp_pair(value)) {
        c_count(value);
    } else if (!value->fields_counted && value->cdr == old && !is_temp_pair(value->car)) {
        // (setq x (cons y x)): counting the new pair counts its car and the
        // old value, which the symbol then gives back: only a constant keeps
        // that count.
        value->count = 1;
        c_count(value->car);
        count_if_constant(old);
        return true;
    } else {
        protect_walk(value);
    }
    c_release(old);
    return true;
}

[[gnu::noinline]] bool setq_plain(Cell *args, Cell *&r) { return setq_plain_here(args, r); }

// The rounds of a do-while make the setq forms of its body here, without a
// call each: cons -2.4 %, plistdb -1.1 %, strings -0.5 %. (Made so in every
// body, a lambda's too, GCC laid the frame's calls out otherwise: fib +1.8 %.)
template <>
[[gnu::noinline]] Cell *call_special<FORM_DO_WHILE>(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    return special_form_call<FORM_DO_WHILE>(f, v, args);
}

void init_subr_ops() {
    static const struct {
        const char *name;
        SubrOp op;
    } ops[] = {
        {"+", SUBR_OP_ADD}, {"-", SUBR_OP_SUBTRACT}, {"<", SUBR_OP_LESS}, {">", SUBR_OP_GREATER},
        {"eq", SUBR_OP_EQ}, {"cons", SUBR_OP_CONS}, {"get", SUBR_OP_GET}, {"put", SUBR_OP_PUT},
        {"car", SUBR_OP_CAR}, {"cdr", SUBR_OP_CDR}, {"null", SUBR_OP_NULL},
        {"rem", SUBR_OP_REM}, {"*", SUBR_OP_TIMES}, {"equal", SUBR_OP_EQUAL},
        {"cadr", SUBR_OP_CADR}, {"caddr", SUBR_OP_CADDR}, {"atom", SUBR_OP_ATOM},
        {"numberp", SUBR_OP_NUMBERP}, {"zerop", SUBR_OP_ZEROP},
    };
    for (const auto &e : ops) {
        Cell *subr = intern_cstring(e.name)->car;  // registered already: nothing is interned
        if (subr->type != SUBR || !(subr->subr_flags & SUBR_READS_ARGUMENTS))
            fatal_error("a computed built-in is not a registered reader");
        uint8_t flags = (uint8_t)(SUBR_READS_ARGUMENTS | e.op << 1);
        add_subr_flags(subr->fn, flags);
        subr->subr_flags = flags;
    }
}
