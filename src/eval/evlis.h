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
    void add(Cell *v) {
        Cell *pair = c_newcell();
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

// evlis, inlined into the calls that build an argument list. !
[[gnu::always_inline]] inline Cell *evlis_inline(Cell *args) {  // a counted list
    if (args == NIL) return NIL;
    stack_check();
    evlis_detail::ArgList list;
    Cell *p = args;
    do {
        list.add(eval(CAR(p)));
        p = CDR(p);
    } while (p != NIL);
    return list.take();
}
