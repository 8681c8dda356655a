// List primitives and predicates (null among them): thin Lisp faces of the
// cell store.
#include "eval/eval.h"
#include "eval/registration.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
// Gives Lisp programs the list operations and type tests. A call hands each wrapper its arguments
// already evaluated, as one list; the wrapper picks them out with arg1 and arg2 and returns a
// cell. The table ties each wrapper to its Lisp name and kind, and the initialiser registers them
// together.
Cell *subr_ccr(Cell *args) { return c_fixnum(ccr(arg1(args))); }

Cell *subr_car(Cell *args) {
    Cell *x = arg1(args);
    // NIL is answered here, so (car nil) gives nil; any other value, pair or not, goes on to CAR.
    return x == NIL ? NIL : CAR(x);
}

Cell *subr_cdr(Cell *args) {
    Cell *x = arg1(args);
    return x == NIL ? NIL : CDR(x);
}

Cell *subr_nth(Cell *args) { return c_nth(cir(arg1(args)), arg2(args)); }
// The index counts from 0: for (a b c), index 1 gives b.
Cell *subr_cadr(Cell *args) { return c_nth(1, arg1(args)); }
Cell *subr_caddr(Cell *args) { return c_nth(2, arg1(args)); }
Cell *subr_cons(Cell *args) { return c_cons(arg1(args), arg2(args)); }
Cell *subr_move(Cell *args) { return c_replace(arg1(args), arg2(args)); }
Cell *subr_atom(Cell *args) { return truth(arg1(args)->type != PAIR); }
Cell *subr_symbolp(Cell *args) { return truth(is_identifier(arg1(args))); }
Cell *subr_member(Cell *args) { return c_member(arg1(args), arg2(args)); }
Cell *subr_stringp(Cell *args) { return truth(is_string(arg1(args))); }

Cell *subr_numberp(Cell *args) {
    Cell *x = arg1(args);
    // compute_op repeats this test for calls on the short path, so the two must change together.
    return truth(x->type == FIXNUM || x->type == FLOAT);
}

Cell *subr_integerp(Cell *args) { return fixp(arg1(args)); }
Cell *subr_floatp(Cell *args) { return truth(arg1(args)->type == FLOAT); }
Cell *subr_consp(Cell *args) { return truth(arg1(args)->type == PAIR); }
Cell *subr_equal(Cell *args) { return c_equal(arg1(args), arg2(args)); }
Cell *subr_eq(Cell *args) { return c_eq(arg1(args), arg2(args)); }
// The call has evaluated the argument once already; this evaluates the resulting value as a form.
Cell *subr_eval(Cell *args) { return eval(arg1(args)); }
Cell *subr_apply(Cell *args) { return apply(arg1(args), arg2(args)); }
Cell *subr_null(Cell *args) { return truth(arg1(args) == NIL); }

// Names that init_subr_ops also lists, such as car and cons, must stay K_READER: it stops with a
// fatal error on one not flagged as reading its arguments.
const BuiltinEntry list_table[] = {
    {"ccr", K_SUBR, subr_ccr},         {"car", K_READER, subr_car},
    {"cdr", K_READER, subr_cdr},         {"nth", K_READER, subr_nth},
    {"cadr", K_READER, subr_cadr},       {"caddr", K_READER, subr_caddr},
    {"cons", K_READER, subr_cons},       {"move", K_SUBR, subr_move},
    {"atom", K_READER, subr_atom},       {"symbolp", K_READER, subr_symbolp},
    {"member", K_SUBR, subr_member},   {"stringp", K_SUBR, subr_stringp},
    {"numberp", K_READER, subr_numberp}, {"integerp", K_SUBR, subr_integerp},
    {"floatp", K_SUBR, subr_floatp},   {"consp", K_READER, subr_consp},
    {"equal", K_READER, subr_equal},     {"eq", K_READER, subr_eq},
    {"eval", K_SUBR, subr_eval},       {"apply", K_SUBR, subr_apply},
    {"null", K_READER, subr_null},
};
}  // namespace

// Must run before init_subr_ops, which looks these built-ins up by name.
void init_list_builtins() { register_builtins(list_table); }
