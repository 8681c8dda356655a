// Reference counting. Pairs count their fields lazily: only when a pair gets
// its first counted reference are its car and cdr counted on its behalf.
// When its last counted reference is given back without freeing it (a value
// handed back to the caller as a temporary), its fields stay counted and the
// pair says so (fields_counted): the counts are given back when it is freed,
// or kept on when it is counted again, so a structure passed down and handed
// back up a recursion is not walked at every level. A count a program can
// read (ccr) is the same either way: such a pair is a temporary, which is
// counted or given back before any other code runs, so nothing reaches its
// fields' cells through it while it is one. The walks recurse on nothing:
// first fields that need a walk of their own go on a work stack, second
// fields are followed in a loop, so no user structure can exhaust the
// machine stack. The inline cases live in cells.h.
#include <cstdlib>
#include <cstring>
#include "cells/cells.h"

namespace {
// A work stack that grows by doubling and never shrinks; walks never throw,
// so a stack that cannot grow ends the process rather than lose counts.
struct WorkStack {
    Cell **items = nullptr;
    size_t size = 0, capacity = 0;
    void push(Cell *c) {
        if (size == capacity) grow();
        items[size++] = c;
    }
    Cell *pop() { return items[--size]; }
    void grow() {
        size_t n = capacity ? capacity * 2 : 1024;
        auto *p = static_cast<Cell **>(realloc(items, n * sizeof(Cell *)));
        if (!p) abort();
        items = p;
        capacity = n;
    }
};
WorkStack work;

// Counts the spine of a temporary pair and its elements; temporary pairs met
// as elements are walked in turn. A pair whose fields are counted already
// ends the walk there.
void protect_spine(Cell *p) {
    while (p->type == PAIR && p->count == 0) {
        p->count = 1;
        if (p->fields_counted) {
            p->fields_counted = 0;
            return;
        }
        Cell *a = p->car;
        if (a->type == PAIR && a->count == 0) work.push(a);
        else c_count(a);
        p = p->cdr;
    }
    c_count(p);  // the tail: NIL, an atom or an already counted pair
}

// Gives back one reference to c; what falls to nothing is freed, or queued
// when it refers to further cells.
inline void drop(Cell *c) {
    uint8_t t = c->type;
    if (t == CONSTANT) return;
    if (t == PAIR) {
        if (c->count != 1) c->count--;
        else work.push(c);
        return;
    }
    if (--c->count != 0) return;
    if (t == SYMBOL) work.push(c);
    else free_atom(c);
}

inline bool is_last_pair_ref(Cell *c) { return c->type == PAIR && c->count == 1; }

// Frees a pair whose count is 1 on the spot when neither field is a pair it
// would free too (a save-list entry (symbol . value), a one-element list).
inline bool drop_small_pair(Cell *c) {
    Cell *a = c->car, *d = c->cdr;
    if (is_last_pair_ref(a) || is_last_pair_ref(d)) return false;
    drop(a);
    drop(d);
    c_free_cell(c);  // a pair
    return true;
}

void release_one(Cell *p) {
    for (;;) {
        if (p->type == SYMBOL) {  // count already at 0
            Cell *value = p->car, *plist = p->cdr;
            c_free_cell(p);  // a symbol
            drop(value);
            if (plist->type != PAIR || plist->count != 1) {
                drop(plist);
                return;
            }
            p = plist;
            continue;
        }
        // a pair whose count is 1
        Cell *next = p->cdr;
        Cell *a = p->car;
        if (!is_last_pair_ref(a) || !drop_small_pair(a)) drop(a);
        c_free_cell(p);  // a pair
        if (next->type != PAIR || next->count != 1) {
            drop(next);
            return;
        }
        p = next;
    }
}
}  // namespace

[[gnu::noinline]] void protect_walk(Cell *x) {
    if (x->fields_counted) {
        x->fields_counted = 0;
        x->count = 1;
        return;
    }
    Cell *a = x->car, *d = x->cdr;
    if (!is_temp_pair(a) && !is_temp_pair(d)) {  // a pair of counted cells or atoms
        x->count = 1;
        c_count(a);
        c_count(d);
        return;
    }
    size_t base = work.size;
    protect_spine(x);
    while (work.size > base) protect_spine(work.pop());
}

[[gnu::noinline]] void release_walk(Cell *x) {
    size_t base = work.size;
    release_one(x);
    while (work.size > base) release_one(work.pop());
}
