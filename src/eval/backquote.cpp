// backquote: a special form that copies its template, putting in the value
// of each (comma x) and splicing in the list each (comma-at x) gives.
#include "eval/eval.h"
#include "eval/lists.h"
#include "eval/registration.h"
#include "symbols/symbols.h"

namespace {
Cell *expand(Cell *x) {
    if (x->type != PAIR) return x;
    stack_check();
    if (x->car == wk(WK_COMMA)) return eval(arg2(x));
    if (x->car->type == PAIR && x->car->car == wk(WK_COMMA_AT)) {
        Cell *y = arg2(x->car);
        Borrowed py(y);
        Protected v(eval(y));
        Protected rest(expand(x->cdr));
        Protected result(append2(v, rest));
        v.drop();
        rest.drop();
        return result.give();
    }
    Protected rest(expand(x->cdr));
    Protected head(expand(x->car));
    Protected pair(c_cons(head, rest));  // head and rest stay kept if c_cons reports
    head.drop();
    rest.drop();
    return pair.give();
}

Cell *fsubr_backquote(Cell *args) { return expand(arg1(args)); }

const BuiltinEntry backquote_table[] = {
    {"backquote", K_FSUBR, fsubr_backquote},
};
}  // namespace

void init_backquote() { register_builtins(backquote_table); }
