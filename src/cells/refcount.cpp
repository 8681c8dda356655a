// Reference counting. Pairs count their fields lazily: only when a pair gets
// its first counted reference are its car and cdr counted on its behalf. The
// walks recurse on nothing: first fields go on a work stack, second fields are
// followed in a loop, so no user structure can exhaust the machine stack.
#include <climits>
#include <vector>
#include "cells/cells.h"

namespace {
// One work stack per walk kind, reused; a walk in progress never starts another.
std::vector<Cell *> work;

inline void bump(Cell *p) {
    // Constants are protected on every predicate result and never released:
    // their count saturates instead of wrapping.
    if (p->count < INT32_MAX) p->count++;
}
}  // namespace

void protect_walk(Cell *x) {
    size_t base = work.size();
    work.push_back(x);
    while (work.size() > base) {
        Cell *p = work.back();
        work.pop_back();
        while (p != NIL) {
            if (p->type != PAIR || p->count > 0) {
                bump(p);
                break;
            }
            p->count = 1;
            if (p->car != NIL) work.push_back(p->car);
            p = p->cdr;
        }
    }
}

Cell *c_protect(Cell *x) {
    if (x == NIL) return x;
    if (x->type != PAIR || x->count > 0) {
        bump(x);
        return x;
    }
    protect_walk(x);
    return x;
}

void unprotect_walk(Cell *x) {
    size_t base = work.size();
    work.push_back(x);
    while (work.size() > base) {
        Cell *p = work.back();
        work.pop_back();
        while (p != NIL) {
            if (p->type != PAIR || p->count != 1) {
                p->count--;
                break;
            }
            p->count = 0;
            if (p->car != NIL) work.push_back(p->car);
            p = p->cdr;
        }
    }
}

void c_unprotect(Cell *x) {
    if (x == NIL) return;
    if (x->type != PAIR || x->count != 1) {
        x->count--;
        return;
    }
    unprotect_walk(x);
}

void release_walk(Cell *x) {
    size_t base = work.size();
    work.push_back(x);
    while (work.size() > base) {
        Cell *p = work.back();
        work.pop_back();
        while (p != NIL) {
            if (p->type == PAIR) {
                if (p->count != 1) {
                    p->count--;
                    break;
                }
                Cell *next = p->cdr;
                if (p->car != NIL) work.push_back(p->car);
                c_free(p);
                p = next;
                continue;
            }
            if (p->type == CONSTANT) break;
            if (--p->count != 0) break;
            if (p->type == SYMBOL) {
                Cell *value = p->car, *plist = p->cdr;
                c_free(p);
                if (value != NIL) work.push_back(value);
                p = plist;
                continue;
            }
            c_free(p);
            break;
        }
    }
}

void c_release(Cell *x) {
    if (x == NIL || x->type == CONSTANT) return;
    if (x->type != PAIR && x->type != SYMBOL) {
        if (--x->count == 0) c_free(x);
        return;
    }
    release_walk(x);
}
