// and, or: special forms that evaluate their forms left to right and stop
// at the first value that decides. The forms list is kept while it runs.
#include "eval/eval.h"
#include "eval/registration.h"
#include "symbols/symbols.h"

namespace {

// NIL for no forms, NIL at the first NIL value, else the last value.
Cell *fsubr_and(Cell *forms) {
    if (forms == NIL) return NIL;
    CodeWalk at(forms);  // the forms are kept while they run
    Protected v(NIL);
    for (Cell *p = forms;;) {
        v.drop();  // the previous value goes before the next form runs
        v.reset(eval(CAR(p)));
        if (v.get() == NIL) return NIL;
        p = at.next_after(p);
        if (p == NIL) return at.give_back(v.give());
    }
}

// The first value that is not NIL, else NIL.
Cell *fsubr_or(Cell *forms) {
    if (forms == NIL) return NIL;
    CodeWalk at(forms);
    for (Cell *p = forms;;) {
        Protected v(eval(CAR(p)));
        if (v.get() != NIL) return at.give_back(v.give());
        p = at.next_after(p);
        if (p == NIL) return NIL;
    }
}

const BuiltinEntry and_or_table[] = {
    {"and", K_FSUBR, fsubr_and},
    {"or", K_FSUBR, fsubr_or},
};
}  // namespace

void init_and_or() { register_builtins(and_or_table); }
