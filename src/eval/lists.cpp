// List utilities: a reversed copy, and a copy of one list ahead of another.
#include "eval/lists.h"
#include "eval/eval.h"

Cell *reverse_list(Cell *list) {
    Protected result(NIL);
    for (Cell *p = list; p != NIL; p = p->cdr) {
        Cell *x = CAR(p);
        result.reset(c_cons(x, result));
    }
    return result.give();
}

Cell *append2(Cell *a, Cell *b) {
    if (a == NIL) return b;
    Protected r(reverse_list(a));
    Protected out(b);
    for (Cell *p = r; p != NIL; p = p->cdr) out.reset(c_cons(p->car, out));
    r.drop();  // the copy goes first; out counts the elements now
    return out.give();
}
