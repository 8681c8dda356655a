// eval, evcall, apply and evlis: the calling convention every built-in
// follows, the three kinds of user function, the trace and the pattern hook.
// The common calls (a symbol naming a built-in, a special form or a lambda)
// take the shortest path; every reference the evaluator keeps while a call
// runs is the same as on the general path, so counts seen by ccr and at the
// prompt do not change.
#include <cstdio>
#include "eval/eval.h"
#include "eval/evlis.h"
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
inline Cell *value_of(Cell *x) {
    Cell *v = x->car;
    if (v == &unbound_cell) report_unbound(x);
    return v;
}

inline Cell *eval_value(Cell *x) {
    if (x->type == PAIR) return evcall(x->car, x->cdr);
    if (is_identifier(x)) return value_of(x);
    return x;
}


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

// Applies f to a counted argument list and hands back the result unowned.
inline Cell *apply_owned(Cell *f, Cell *l) {
    Owned args(l);
    Protected r(apply(f, args));
    args.drop_list();  // the list goes first: the result may be one of its elements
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

// evcall of a function object that is not a symbol.
inline Cell *call_value(Cell *f, Cell *args) {
    switch (f->type) {
    case SUBR: return apply_owned(f, evlis(args));
    case FSUBR: return apply(f, args);
    case PAIR:
        if (f->car == sym_lambdaq) return apply(f, args);
        if (f->car == sym_macro) {
            Protected e(apply(f, args));
            Protected r(eval(e));
            e.drop();
            return r.give();
        }
        return apply_owned(f, evlis(args));
    default: return nullptr;
    }
}
}  // namespace

[[noreturn]] void report_unbound(Cell *x) { lisp_error("eval: unbound variable", x); }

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
    int n = 0;  // values counted and cells reserved
    StackArguments() = default;
    StackArguments(const StackArguments &) = delete;
    StackArguments &operator=(const StackArguments &) = delete;
    [[gnu::always_inline]] void add(Cell *v) {  // ! "no more free memory"
        pool_reserve(1);
        Cell &pair = pairs[n++];
        pair.type = PAIR;
        pair.car = c_protect(v);
    }
    [[gnu::always_inline]] Cell *list() {  // the argument list, held by this frame
        if (n == 0) return NIL;
        for (int i = 0; i < n - 1; i++) pairs[i].cdr = &pairs[i + 1];
        pairs[n - 1].cdr = NIL;
        return &pairs[0];
    }
    template <int N>
    [[gnu::always_inline]] Cell *list_n() {
        for (int i = 0; i < N - 1; i++) pairs[i].cdr = &pairs[i + 1];
        pairs[N - 1].cdr = NIL;
        return &pairs[0];
    }
    template <int N>
    [[gnu::always_inline]] void release_n() {
        n = 0;
        for (int i = 0; i < N; i++) c_release(pairs[i].car);
        pool_unreserve(N);
    }
    [[gnu::always_inline]] void release() {
        int k = n;
        n = 0;
        for (int i = 0; i < k; i++) c_release(pairs[i].car);
        pool_unreserve(k);
    }
    [[gnu::always_inline]] ~StackArguments() {
        if (n) unwound();
    }
    [[gnu::noinline, gnu::cold]] void unwound() { release(); }
#ifdef QUORVEX_AUDIT
    void each(const std::function<void(Cell *)> &f) const override {
        for (int i = 0; i < n; i++) f(pairs[i].car);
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
        return c_fixnum((int16_t)(uint16_t)(a->fix + b->fix));
    case SUBR_OP_SUBTRACT:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return c_fixnum((int16_t)(uint16_t)(a->fix - b->fix));
    case SUBR_OP_LESS:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return truth(a->fix < b->fix);
    case SUBR_OP_GREATER:
        if (a->type != FIXNUM || b->type != FIXNUM) return nullptr;
        return truth(a->fix > b->fix);
    case SUBR_OP_EQ: return truth(a == b);
    case SUBR_OP_CONS: return c_cons(a, b);
    case SUBR_OP_GET: return get_property(a, b);
    case SUBR_OP_PUT: return put_property(a, b, c);
    case SUBR_OP_CAR: return a->type == PAIR ? a->car : a == NIL ? NIL : nullptr;
    case SUBR_OP_CDR: return a->type == PAIR ? a->cdr : a == NIL ? NIL : nullptr;
    case SUBR_OP_NULL: return truth(a == NIL);
    default: return nullptr;
    }
}

// The value of an argument whose evaluation runs no code: an atom or a
// quoted form. False for anything else. ! "eval: unbound variable"
[[gnu::always_inline]] inline bool plain_atom(Cell *x, Cell *&out) {
    if (x->type == PAIR) {
        Cell *f = x->car;
        if (f->type != SYMBOL) return false;
        Cell *q = f->car;
        if (q->type != FSUBR || q->fn != fsubr_quote || x->cdr->type != PAIR) return false;
        out = x->cdr->car;
        return true;
    }
    if (x->type != SYMBOL && x->type != CONSTANT) {
        out = x;
        return true;
    }
    Cell *v = x->car;
    if (v == &unbound_cell) report_unbound(x);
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
        if (fv->type != SUBR) return plain_atom(x, out);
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

// Cells counted as taken for the lifetime of the guard; an unwind (no more
// free memory for the result) gives them back too.
struct Reserved {
    int32_t k;
    [[gnu::always_inline]] explicit Reserved(int32_t n) : k(n) { pool_reserve(n); }
    [[gnu::always_inline]] ~Reserved() { pool_unreserve(k); }
    Reserved(const Reserved &) = delete;
    Reserved &operator=(const Reserved &) = delete;
};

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
        if (rest->type != PAIR || rest->cdr != NIL) return nullptr;
        if (!plain_value(args->car, a) || !plain_value(rest->car, b)) return nullptr;
    } else {
        if (rest->type != PAIR) return nullptr;
        Cell *last = rest->cdr;
        if (last->type != PAIR || last->cdr != NIL) return nullptr;
        if (!plain_value(args->car, a) || !plain_value(rest->car, b) || !plain_value(last->car, c))
            return nullptr;
    }
    Reserved cells(arity);
    Cell *r = compute_op(OP, a, b, c);
    if (r) {
        count_if_constant(a);
        if constexpr (arity >= 2) count_if_constant(b);
        if constexpr (arity == 3) count_if_constant(c);
    }
    return r;
}


// The common call: a symbol naming a built-in subr (or a lambda, call_lambda),
// with neither the trace nor the pattern hook on. The references kept are
// those of the general path: the symbol, its value, the argument list and
// the result.
// The call of a built-in that only reads its N arguments, with the list on
// the machine stack. temp or held; !
template <int N>
[[gnu::always_inline]] inline Cell *stack_call(Cell *v, Cell *args, Protected &pv) {
    StackArguments l;
    Cell *x = args;
    for (int i = 0; i < N; i++, x = x->cdr) l.add(evlis_detail::eval_argument(x->car));
    int op = op_of(v);
    Cell *r0 = nullptr;
    if constexpr (N == 2) {
        if (op >= SUBR_OP_ADD && op <= SUBR_OP_EQ) {
            // a new number, t or NIL: giving back the arguments frees nothing it needs
            if (Cell *r = compute_op(op, l.pairs[0].car, l.pairs[1].car)) {
                l.template release_n<N>();
                pv.drop();
                return r;
            }
        } else if (op == SUBR_OP_CONS || op == SUBR_OP_GET) {
            r0 = compute_op(op, l.pairs[0].car, l.pairs[1].car);
        }
    } else if constexpr (N == 3) {
        if (op == SUBR_OP_PUT) r0 = put_property(l.pairs[0].car, l.pairs[1].car, l.pairs[2].car);
    } else if constexpr (N == 1) {
        if (op >= SUBR_OP_CAR) r0 = compute_op(op, l.pairs[0].car, NIL);
    }
    Protected r(r0 ? r0 : v->fn(l.template list_n<N>()));
    l.template release_n<N>();
    pv.drop();
    return r.give();
}

[[gnu::noinline]] Cell *call_subr(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    SymbolBorrowed p(f);  // f: a SYMBOL
    Protected pv(v, Protected::Atom{});  // v: a SUBR or FSUBR
    if (v->subr_flags & SUBR_READS_ARGUMENTS) {
        switch (stack_argument_count(args)) {
        case 0: {
            Protected r(v->fn(NIL));
            pv.drop();
            return r.give();
        }
        case 1: return stack_call<1>(v, args, pv);
        case 2: return stack_call<2>(v, args, pv);
        case 3: return stack_call<3>(v, args, pv);
        case 4: return stack_call<4>(v, args, pv);
        default: break;
        }
    }
    Owned l(evlis_inline<true>(args));
    Protected r(v->fn(l));
    l.drop_list();
    pv.drop();
    return r.give();
}

// A built-in the evaluator computes itself, with arguments that run no code,
// is computed here; any other call of a subr goes on to call_subr.
template <int OP>
[[gnu::noinline]] Cell *call_op(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    if (args->type == PAIR)
        if (Cell *r = call_op_plain<OP>(args)) return r;
    return call_subr(f, v, args);
}

[[gnu::always_inline]] inline Cell *call_subr_entry(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    switch (op_of(v)) {
    case SUBR_OP_ADD: return call_op<SUBR_OP_ADD>(f, v, args);
    case SUBR_OP_SUBTRACT: return call_op<SUBR_OP_SUBTRACT>(f, v, args);
    case SUBR_OP_LESS: return call_op<SUBR_OP_LESS>(f, v, args);
    case SUBR_OP_GREATER: return call_op<SUBR_OP_GREATER>(f, v, args);
    case SUBR_OP_EQ: return call_op<SUBR_OP_EQ>(f, v, args);
    case SUBR_OP_CONS: return call_op<SUBR_OP_CONS>(f, v, args);
    case SUBR_OP_GET: return call_op<SUBR_OP_GET>(f, v, args);
    case SUBR_OP_PUT: return call_op<SUBR_OP_PUT>(f, v, args);
    case SUBR_OP_CAR: return call_op<SUBR_OP_CAR>(f, v, args);
    case SUBR_OP_CDR: return call_op<SUBR_OP_CDR>(f, v, args);
    case SUBR_OP_NULL: return call_op<SUBR_OP_NULL>(f, v, args);
    default: return call_subr(f, v, args);
    }
}

// The same for a symbol naming a special form, which takes its arguments as
// they are: the symbol and its value are kept while it runs. cond, setq and
// do-while run here without a call of their own.
enum SpecialForm { FORM_OTHER, FORM_COND, FORM_SETQ, FORM_DO_WHILE };

template <int FORM>
[[gnu::noinline]] Cell *call_special(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    SymbolBorrowed p(f);  // f: a SYMBOL
    Protected pv(v, Protected::Atom{});  // v: a SUBR or FSUBR
    Cell *r;
    if constexpr (FORM == FORM_COND) r = cond_inline(args);
    else if constexpr (FORM == FORM_SETQ) r = setq_inline(args);
    else if constexpr (FORM == FORM_DO_WHILE) r = do_while_inline(args);
    else r = v->fn(args);
    if (r != v) {  // giving back v frees nothing else
        pv.drop();
        return r;
    }
    Protected keep(r);
    pv.drop();
    return keep.give();
}

[[gnu::always_inline]] inline Cell *call_special_entry(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    Builtin fn = v->fn;
    // quote runs no code and frees nothing: what it would keep is given back unseen.
    if (fn == fsubr_quote) return CAR(args);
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
        value_of(f);
        if (v == f) not_a_function(f);
        Borrowed p(f);
        Protected pv(v);
        Cell *r0 = call_value(v, args);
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

Cell *evcall(Cell *f, Cell *args) {
    stack_check();
    if (f->type == SYMBOL && !trace_flag && !extensions_flag) {
        Cell *v = f->car;
        if (v->type == SUBR) return call_subr_entry(f, v, args);
        if (v->type == PAIR && v->car == sym_lambda) return call_lambda(f, v, args);
        if (v->type == FSUBR) return call_special_entry(f, v, args);
    }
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
            Cell *lambda_list = CAR(rest);  // a malformed lambda reports on its list first
            return applylambda(CDR(rest), lambda_list, l);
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
