// and, or: special forms that evaluate their forms left to right and stop
// at the first value that decides. The forms list is kept while it runs.
#include "eval/eval.h"
#include "numbers/builtins.h"

// NIL for no forms, NIL at the first NIL value, else the last value.
Cell *fsubr_and(Cell *forms) {
    if (forms == NIL) return NIL;
    Borrowed keep(forms);
    Protected v(NIL);
    for (Cell *p = forms; p != NIL; p = CDR(p)) {
        v.drop();  // the previous value goes before the next form runs
        v.reset(eval(CAR(p)));
        if (v.get() == NIL) return NIL;
    }
    return v.give();
}

// The first value that is not NIL, else NIL.
Cell *fsubr_or(Cell *forms) {
    Borrowed keep(forms);
    for (Cell *p = forms; p != NIL; p = CDR(p)) {
        Protected v(eval(CAR(p)));
        if (v.get() != NIL) return v.give();
    }
    return NIL;
}
