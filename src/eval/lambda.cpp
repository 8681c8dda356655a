// Lambda application with shallow dynamic binding: each parameter's own value
// field takes the argument after its previous value is saved; the saved
// values go back when the body returns, and also when an error, a throw or
// a break unwinds the call: innermost call first, as a return would, so an
// abandoned call never leaves a global with its parameter's value.
#include "eval/backtrace.h"
#include "eval/eval.h"
#include "eval/evlis.h"
#include "eval/reserved.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

#ifdef QUORVEX_AUDIT
StackRoots *StackRoots::top = nullptr;
#endif

namespace {
Cell *param_symbol(Cell *spec) { return spec->type == PAIR ? spec->car : spec; }
}  // namespace

// A default form may change the lambda list it stands in: the pair the walk
// stands on and the parameter entry are kept while it runs, and the symbol is
// read again after it.
void setlis(Cell *lambda_list, Cell *args) {
    bool optional = false;
    CodeStep at(lambda_list);
    while (lambda_list != NIL) {
        if (CAR(lambda_list) == sym_optional) {
            optional = true;
            lambda_list = CDR(lambda_list);
            at.step(lambda_list);
        }
        if (CAR(lambda_list) == sym_rest) {
            set_value(CAR(CDR(lambda_list)), args);
            return;
        }
        Cell *spec = CAR(lambda_list);
        if (args == NIL) {
            if (!optional) lisp_error("setlis: missing args in function", lambda_list);
            Cell *rest = spec->type == PAIR ? spec->cdr : NIL;
            if (rest != NIL) {
                CodeStep in(spec);
                Protected v(eval(CAR(rest)));
                set_value(param_symbol(spec), v);
            } else {
                set_value(param_symbol(spec), NIL);
            }
        } else {
            set_value(param_symbol(spec), CAR(args));
            args = CDR(args);
        }
        lambda_list = CDR(lambda_list);
        at.step(lambda_list);
    }
    if (args != NIL) lisp_error("setlis: too many args in function", args);
}

namespace {
// A parameter gets its saved value back with the save record's reference;
// the value it had is given back.
[[gnu::always_inline]] inline void restore_one(Cell *sym, Cell *&saved) {
    Cell *current = sym->car;
    sym->car = saved;
    saved = NIL;
    c_release(current);
}
}  // namespace

namespace {
// The save list of a call, built counted: (symbol . previous value) for each
// element of the lambda list, the last one first, exactly as savelis makes
// it and c_protect counts it; a report part-way gives back what was built.
struct SaveList : GuardLink {
    Cell *head = NIL, *pending = NIL;
    Cell *fn = NIL, *args = NIL;  // the call, for the backtrace of an error
    SaveList() : GuardLink(&head) {}
    ~SaveList() {
        if (head != NIL) unwound();
    }
    // Puts the saved values back, from the first entry (the last parameter)
    // to the last, so a symbol that occurs twice ends with its value from
    // before the call. A parameter that is no longer a symbol is refused on
    // a return; an unwind reports nothing and leaves it as it is.
    // pending: the first record not restored yet, so an unwind out of a
    // refused restoring goes on from there.
    void restore(bool unwinding) {
        for (Cell *p = pending; p != NIL; p = p->cdr) {
            pending = p;
            Cell *entry = p->car;
            Cell *sym = entry->car;
            if (sym->type == SYMBOL) restore_one(sym, entry->cdr);
            else if (!unwinding) refuse_set_value(sym);
        }
        pending = NIL;
    }
    // Restores and gives the list back.
    void give_back(bool unwinding) {
        restore(unwinding);
        Cell *s = head;
        head = NIL;
        c_release_list(s);
    }
    [[gnu::noinline, gnu::cold]] void unwound() {
        backtrace_record_list(fn, args);
        give_back(true);
    }
    // Both cells are taken before anything is counted: running out of cells
    // at the second leaves nothing counted on behalf of the first.
    void add(Cell *sym) {
        Cell *cells[2];
        c_newcells(cells, 2);
        Cell *entry = cells[0], *pair = cells[1];
        if (sym->type == SYMBOL) sym->count++;  // as c_protect counts a symbol
        else c_protect(sym);
        entry->car = sym;
        entry->cdr = c_protect(sym->car);
        entry->count = 1;
        pair->car = entry;
        pair->cdr = head;  // the reference to the rest moves to the new pair
        pair->count = 1;
        head = pending = pair;
    }
};

// savelis: a record (symbol . current value) for each element of the
// lambda list, the last one first; "cannot take value of" before anything
// is bound. !
void savelis(SaveList &saved, Cell *lambda_list) {
    if (lambda_list == NIL) return;
    if (lambda_list->type != PAIR) {
        if (!is_identifier(lambda_list)) lisp_error("cannot take value of", lambda_list);
        saved.add(lambda_list);
        return;
    }
    for (Cell *p = lambda_list; p != NIL; p = CDR(p)) {
        Cell *sym = param_symbol(CAR(p));
        if (!is_identifier(sym)) lisp_error("cannot take value of", sym);
        saved.add(sym);
    }
}
}  // namespace

namespace {
// Binds the parameters, runs the body and puts the old values back. The
// body's value is kept by r, so the caller gives back what it holds first.
// The lambda is kept by the caller; its body is read after the default
// forms ran, which may have changed it.
[[gnu::always_inline]] inline void bind_run_restore(Protected<> &r, Cell *fn, Cell *lambda, Cell *args) {
    Cell *lambda_list = CAR(CDR(lambda));  // a malformed lambda reports on its list first
    SaveList saved;
    saved.fn = fn;
    saved.args = args;
    savelis(saved, lambda_list);
    setlis(lambda_list, args);
    r.reset(progn_inline(CDR(CDR(lambda))));  // read after the default forms ran
    saved.give_back(false);
}
}  // namespace

Cell *applylambda(Cell *lambda, Cell *args) {
    Protected r(NIL);
    bind_run_restore(r, lambda, lambda, args);
    return r.give();
}

namespace {
// The common lambda call keeps its argument list and its save list on the
// machine stack: a proper list of at most FRAME_PARAMETERS distinct plain
// symbols, and as many arguments. Every count a cell list would hold is held
// here (each argument's value, each parameter symbol and its previous
// value), and the cells those lists would take are counted as reserved, so
// ccr, room and the prompt see what the general path shows.
constexpr int FRAME_PARAMETERS = 6;

// The number of parameters of the lambda v when its lambda list suits the
// frame, else -1: learnt at its first call and kept in its pairs (pair marks
// in cells.h), so that a later call reads one byte. A change to any of those
// pairs forgets it.
[[gnu::noinline]] int learn_frame_shape(Cell *v) {
    Cell *rest = v->cdr;
    if (rest->type != PAIR) return -1;
    Cell *list = rest->car;
    Cell *cells[FRAME_PARAMETERS + 2];
    int n = 0;
    for (Cell *p = list; p != NIL; p = p->cdr) {
        if (p->type != PAIR || n == FRAME_PARAMETERS || !is_plain_symbol(p->car)) return -1;
        for (Cell *q = list; q != p; q = q->cdr)
            if (q->car == p->car) return -1;
        cells[2 + n++] = p;
    }
    cells[0] = v;
    cells[1] = rest;
    pair_marks_remember(cells, n + 2);
    for (int i = 1; i < n + 2; i++) cells[i]->subr_flags |= PAIR_MARKED;
    v->subr_flags |= PAIR_MARKED | (n + 1);
    return n;
}
[[gnu::always_inline]] inline int frame_shape(Cell *v) {
    int shape = v->subr_flags & PAIR_SHAPE;
    return shape ? shape - 1 : learn_frame_shape(v);
}

struct LambdaFrame
#ifdef QUORVEX_AUDIT
    : StackRoots
#endif
{
    Cell *values[FRAME_PARAMETERS];  // the argument list's references
    Cell *symbols[FRAME_PARAMETERS]; // the save list's references to the parameters
    Cell *saved[FRAME_PARAMETERS];   // the save list's references to their previous values
    int nvalues = 0, nbound = 0;  // nbound: symbols and saved values held
    // evlis: each value counted, and a pair taken for it, before the next
    // runs. The last argument's pair is counted with the save list (two
    // cells per parameter), as no code runs between them.
    [[gnu::always_inline]] void add(Cell *v) {  // ! "no more free memory"
        values[nvalues++] = c_protect(v);
        cells.add(1);
    }
    [[gnu::always_inline]] void add_last(Cell *v) { values[nvalues++] = c_protect(v); }
    // add and add_last of the I-th argument: the counters written as
    // constants. HELD: a value a symbol or the code holds (count_argument).
    template <int I, bool HELD>
    [[gnu::always_inline]] void add_at(Cell *v) {  // ! "no more free memory"
        values[I] = count_argument<HELD>(v);
        nvalues = I + 1;
        cells.add_making(1, I + 1);
    }
    template <int I, bool HELD>
    [[gnu::always_inline]] void add_last_at(Cell *v) {
        values[I] = count_argument<HELD>(v);
        nvalues = I + 1;
    }
    Cell *fn;  // the function's name, for the backtrace of an error
    ReservedCells cells;  // the cells the argument and save lists would take
    explicit LambdaFrame(Cell *f) : fn(f) {}
    LambdaFrame(const LambdaFrame &) = delete;
    LambdaFrame &operator=(const LambdaFrame &) = delete;
    // An unwind puts the saved values back, last parameter first, and gives
    // back the save records and the arguments.
    [[gnu::always_inline]] ~LambdaFrame() {
        if (nbound | nvalues) unwound();
    }
    [[gnu::noinline, gnu::cold]] void unwound() {
        if (nbound) backtrace_record(fn, values, nvalues);  // the call had begun
        for (int k = nbound - 1; k >= 0; k--) {
            Cell *sym = symbols[k];
            if (sym->type == SYMBOL) restore_one(sym, saved[k]);
            else c_release(saved[k]);  // moved into something else: keeps what it has
        }
        for (int i = 0; i < nbound; i++) c_release(symbols[i]);
        for (int i = 0; i < nvalues; i++) c_release(values[i]);
    }
#ifdef QUORVEX_AUDIT
    void each(const std::function<void(Cell *)> &f) const override {
        for (int i = 0; i < nvalues; i++) f(values[i]);
        for (int i = 0; i < nbound; i++) f(symbols[i]);
        for (int i = 0; i < nbound; i++) f(saved[i]);
    }
#endif
};

// A move while the arguments ran may have changed the lambda, or an
// argument switched the trace on: the values go into a counted argument
// list and the lambda as it is now is applied to them, as the general path
// would. !
[[gnu::noinline, gnu::cold]] void bind_after_move(Protected<> &r, LambdaFrame &fr, Cell *v, int n) {
    fr.cells.give_back();
    Cell *cells[FRAME_PARAMETERS];
    c_newcells(cells, n);
    for (int i = 0; i < n; i++) {
        cells[i]->car = fr.values[i];  // the frame's reference moves to the list
        cells[i]->cdr = i + 1 < n ? cells[i + 1] : NIL;
        cells[i]->count = 1;
    }
    fr.nvalues = 0;
    Owned l(cells[0]);
    r.reset(apply(v, l));
    l.drop_list();
}

// Runs the body of the lambda v in a frame of n parameters; N is n when
// known at compile time (the common small counts), else 0. The result is
// kept by r while the frame gives its references back: a fresh structure is
// counted once, and handed back with its fields still counted, so a
// structure passed down and returned up through a recursion is not walked
// at every level (cells/refcount.cpp). !
template <int N>
[[gnu::always_inline]] inline void run_in_frame(Protected<> &r, Cell *f, Cell *v, Cell *args, int count) {
    const int n = N > 0 ? N : count;
    const uint32_t replaced = cells_replaced;
    LambdaFrame fr(f);
    // An argument's call of a named built-in or lambda is made from here,
    // without evcall's.
    each_argument<N, true>(args, fr);
    // Only a move can have changed the lambda or the argument forms; an
    // argument may have switched the trace on.
    if ((cells_replaced != replaced) | (trace_flag != 0)) [[unlikely]] {
        bind_after_move(r, fr, v, fr.nvalues);
        return;
    }
    Cell *rest = v->cdr;
    Cell *lambda_list = rest->car, *body = rest->cdr;
    // Then the bindings: the symbol's reference to its previous value moves
    // to the save record and the symbol counts its argument.
    // With N known each argument but the last has reserved its pair, n - 1
    // cells, as only a move can have cut the forms short; the walk of an
    // unknown number reserves one for each.
    if constexpr (N > 0) fr.cells.add_making(2 * n + 1, 3 * n);
    else fr.cells.add(3 * n - fr.cells.k);
    Cell *p = lambda_list;
    for (int i = 0; i < n; i++, p = p->cdr) {
        Cell *sym = p->car;
        sym->count++;
        fr.symbols[i] = sym;
        Cell *old = sym->car;
        if (old->type == CONSTANT) count_if_constant(old);  // as saving counts it; constants saturate
        fr.saved[i] = old;
        Cell *v = fr.values[i];  // counted already: one more for the symbol
        c_count(v);
        sym->car = v;
    }
    fr.nbound = n;
    r.reset(body_inline(body));
    // Restored last parameter first, as the save list holds them; each
    // previous value goes back with the record's reference. The parameter's
    // record and its argument are given back with it: no code runs until
    // the last is given back, so the cells freed are those that giving back
    // the save list and then the argument list would free. Giving back never
    // reports; the refusal of a parameter that is no longer a symbol does,
    // and only then does the frame need to say what it still holds. Only a
    // move (defconstant counts as one) makes a symbol something else:
    // without one since the binding, no parameter is asked.
    auto restore = [&](int k, bool ask) __attribute__((always_inline)) {
        Cell *sym = fr.symbols[k];
        if (ask && sym->type != SYMBOL) [[unlikely]] {
            fr.nbound = fr.nvalues = k + 1;  // this one and those before it, for the unwind
            refuse_set_value(sym);
        }
        Cell *current = sym->car, *v = fr.values[k];
        sym->car = fr.saved[k];
        if (--sym->count == 0) release_walk(sym);
        if (current == v) c_release_twice(v);  // the argument, still bound
        else {
            c_release(current);
            c_release(v);
        }
    };
    if (N != 1 && cells_replaced == replaced) [[likely]] {  // one parameter: asked, as cheaply
#pragma GCC unroll 3
        for (int k = n - 1; k >= 0; k--) restore(k, false);
    } else {
        for (int k = n - 1; k >= 0; k--) restore(k, true);
    }
    fr.nbound = fr.nvalues = 0;
    fr.cells.give_back_known(3 * n);
}
}  // namespace

namespace {
// A lambda of no parameters called with no arguments: only the body runs.
[[gnu::always_inline]] inline void run_in_frame_empty(Protected<> &r, Cell *v) {
    r.reset(progn_inline(v->cdr->cdr));
}
// The calls the frame does not suit, and frames of more than three
// parameters, out of call_lambda's own code: what the common calls inline
// stays small. !
[[gnu::noinline]] void run_in_frame_any(Protected<> &r, Cell *f, Cell *v, Cell *args, int n) {
    run_in_frame<0>(r, f, v, args, n);
}
[[gnu::noinline]] void run_general(Protected<> &r, Cell *f, Cell *v, Cell *args) {
    Owned l(evlis_inline(args));
    if (trace_flag) trace_apply(v, l);  // an argument switched it on
    bind_run_restore(r, f, v, l);
    l.drop_list();
}
}  // namespace

[[gnu::noinline]] Cell *call_lambda(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    UserCallLevel level;
    Borrowed<NamingSymbol> p(f);
    Protected<CountedPair> pv(v);  // held by f, so already counted
    Protected r(NIL);
    int n = frame_shape(v);
    if (n == 1 && has_arguments<1>(args)) {
        run_in_frame<1>(r, f, v, args, 1);
    } else if (n == 2 && has_arguments<2>(args)) {
        run_in_frame<2>(r, f, v, args, 2);
    } else if (n == 3 && has_arguments<3>(args)) {
        run_in_frame<3>(r, f, v, args, 3);
    } else if (n > 3 && has_arguments(args, n)) {
        run_in_frame_any(r, f, v, args, n);
    } else if (n == 0 && args == NIL) {
        run_in_frame_empty(r, v);
    } else {
        run_general(r, f, v, args);
    }
    pv.drop_kept();
    return r.give();
}
