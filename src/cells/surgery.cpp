// Cell surgery behind `move`: copying one cell's contents into another,
// testing reachability through pairs, and replacing a cell in place.
#include <cstring>
#include <vector>
#include "cells/cells.h"
#include "cells/reach.h"
#include "cells/report.h"

void c_copycell(Cell *dst, Cell *src) {
    if (dst == NIL || src == NIL) fatal_error(" attempt to replace cell with NIL in c_movecell");
    if (dst == src) return;
    if (src->type > CHAIN) fatal_error("unknown Cell type passed to c_copycell");
    dst->type = src->type;
    switch (src->type) {
    case PAIR:
    case CHAIN:
        dst->subr_flags = 0;  // no mark: a former SUBR's flags would read as one
        dst->car = src->car;
        dst->cdr = src->cdr;
        break;
    case SYMBOL:
        dst->car = src->car;
        dst->cdr = src->cdr;
        break;
    case STRING:
        std::memset(dst->text, 0, sizeof dst->text);
        std::memcpy(dst->text, src->text, strnlen(src->text, 8));
        break;
    case FIXNUM: dst->car = nullptr; dst->fix = src->fix; break;
    case FLOAT: dst->car = nullptr; dst->flo = src->flo; break;
    default:  // SUBR, FSUBR, STREAM: the first field
        dst->car = src->car;
        dst->subr_flags = src->subr_flags;
        break;
    }
}

uint32_t cells_replaced = 0;

// Identifiers are leaves: their values and properties are not searched.
int c_occurs(Cell *target, Cell *x) {
    if (target == NIL) return 0;
    std::vector<Cell *> todo{x};
    while (!todo.empty()) {
        Cell *p = todo.back();
        todo.pop_back();
        while (p != NIL && !is_identifier(p)) {
            if (p == target) return 1;
            if (p->type != PAIR) break;
            todo.push_back(p->car);
            p = p->cdr;
        }
    }
    return 0;
}

namespace {
// A chunk chain source is copied so that it stays owned by its own head.
Cell *copy_chain_tail(Cell *src) {
    Cell *head = NIL, **tail = &head;
    for (Cell *n = src; n != NIL; n = n->cdr) {
        Cell *node = c_chainnode(c_chunk(n->car->text));
        *tail = node;
        tail = &node->cdr;
    }
    return head;
}
}  // namespace

Cell *c_replace(Cell *a, Cell *b) {
    if (a == NIL || b == NIL) fatal_error("can't replace cell with NIL in c_replace");
    if (a == b) return a;
    // a's property list is data of its own: a cycle through it is not searched
    if (c_occurs(a, b) || CellReach(b, false).has(a)) lisp_error("circular structure in c_replace", c_cons(a, b));
    if (b->type > CHAIN) fatal_error("unknown Cell type passed to c_copycell");
    // Moving into a constant would change t, pname, unbound or a defconstant.
    if (a->type == CONSTANT) lisp_error("cannot move into a constant", a);
    // Saving a's old contents copies from a: refused before any cell is taken.
    if (a->type > CHAIN) fatal_error("unknown Cell type passed to c_copycell");
    Cell *fresh_chain = b->type == CHAIN ? copy_chain_tail(b) : NIL;
    Cell *saved = c_newcell();
    c_copycell(saved, a);
    uint8_t old_type = a->type;
    bool counted = a->count > 0 || a->fields_counted;
    if (fresh_chain != NIL) {
        // a takes the copied first node's contents; the node itself is freed.
        c_copycell(a, fresh_chain);
        fresh_chain->type = STRING;  // free just the node cell, not the chain
        c_free(fresh_chain);
    } else {
        c_copycell(a, b);
    }
    if (a->type == SYMBOL || (counted && a->type == PAIR)) {
        c_protect(a->car);
        c_protect(a->cdr);
    }
    if (old_type == SYMBOL || (counted && old_type == PAIR)) {
        c_release(saved->car);
        c_release(saved->cdr);
    }
    if (saved->type == PAIR || saved->type == SYMBOL) saved->type = FIXNUM;  // fields already given back
    c_free(saved);
    cells_replaced++;
    pair_marks_forget();
    return a;
}
