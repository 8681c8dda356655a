// String text, structural equality and the two shared list helpers.
#include <cstring>
#include "cells/cells.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

std::string string_text(Cell *s) {
    std::string out;
    if (s->type == STRING) {
        out.assign(s->text, strnlen(s->text, 8));
    } else {
        for (Cell *n = s; n != NIL && n->type == CHAIN; n = n->cdr)
            out.append(n->car->text, strnlen(n->car->text, 8));
    }
    return out;
}

bool c_text(std::string &out, Cell *x) {
    if (is_identifier(x) || x == NIL) {
        out = pname_text(x);
        return true;
    }
    if (x->type == STRING || x->type == CHAIN) {
        out = string_text(x);
        return true;
    }
    return false;
}

int16_t c_textlen(Cell *x) {
    if (is_identifier(x)) {
        Cell *name = get_property(x, &pname_cell);
        return is_string(name) ? (int16_t)string_text(name).size() : -1;
    }
    if (is_string(x)) return (int16_t)string_text(x).size();
    return -1;
}

Cell *c_eq(Cell *a, Cell *b) { return truth(a == b); }

namespace {
bool same_chunk(Cell *a, Cell *b) { return strncmp(a->text, b->text, 8) == 0; }

bool equal_atoms(Cell *a, Cell *b) {
    switch (a->type) {
    case SYMBOL:
    case CONSTANT: return a == b;
    case FIXNUM: return a->fix == b->fix;
    case SUBR:
    case FSUBR: return a->fn == b->fn;
    case STREAM: return a->stream == b->stream;
    case STRING: return same_chunk(a, b);
    case CHAIN:
        while (a != NIL && b != NIL) {
            if (!same_chunk(a->car, b->car)) return false;
            a = a->cdr;
            b = b->cdr;
        }
        return a == b;
    default: return false;  // floats and pointers are never equal
    }
}
}  // namespace

// Recursion on first fields, iteration along second fields.
bool equal_cells(Cell *a, Cell *b) {
    for (;;) {
        if (a == NIL || b == NIL) return a == b;
        if (a->type != b->type) return false;
        if (a->type != PAIR) return equal_atoms(a, b);
        stack_check();
        if (!equal_cells(a->car, b->car)) return false;
        a = a->cdr;
        b = b->cdr;
    }
}

Cell *c_equal(Cell *a, Cell *b) { return truth(equal_cells(a, b)); }

Cell *c_nth(int16_t n, Cell *list) {
    Cell *p = list;
    for (int i = 0; i < n && p != NIL; i++) p = CDR(p);
    return p == NIL ? NIL : CAR(p);
}

Cell *c_member(Cell *v, Cell *list) {
    for (Cell *p = list; p != NIL; p = CDR(p))
        if (equal_cells(v, CAR(p))) return p;
    return NIL;
}
