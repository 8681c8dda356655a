// String text, structural equality and the two shared list helpers.
#include <cstring>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>
#include "cells/cells.h"
#include "cells/report.h"

namespace {
// An identifier's print name: the value of its property pname (NIL when it
// has none). Property lists are (key . value) entries, keys by identity.
Cell *print_name(Cell *x) {
    for (Cell *p = x->cdr; p != NIL; p = p->cdr)
        if (p->car->car == &pname_cell) return p->car->cdr;
    return NIL;
}
}  // namespace

std::string string_text(Cell *s) {
    std::string out;
    each_text_chunk(s, [&](const char *p, size_t n) { out.append(p, n); });
    return out;
}

bool c_text(std::string &out, Cell *x) {
    if (is_identifier(x) || x == NIL) {
        if (x == NIL) fatal_error("nil passed to pname");
        out = CSR(print_name(x));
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
        Cell *name = print_name(x);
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

namespace {
// One comparison of two structures. Recursion on first fields, iteration
// along second fields. Shared structure is compared once: a structure met
// against itself only needs each of its shared pairs looked at once, and two
// shared pairs found equal stay equal for the rest of the comparison. Every
// answer is conjunctive (the first unequal part ends it), so what is
// remembered is never contradicted.
class EqualWalk {
public:
    bool equal(Cell *a, Cell *b) {
        for (;;) {
            if (a == b) return a->type == PAIR ? self_equal(a) : a == NIL || equal_atoms(a, a);
            if (a == NIL || b == NIL) return false;
            if (a->type != b->type) return false;
            if (a->type != PAIR) return equal_atoms(a, b);
            stack_check();
            const bool shared = a->count > 1 && b->count > 1;
            if (shared && known_equal.count({a, b})) return true;
            if (!equal(a->car, b->car)) return false;
            remember(a->car, b->car);
            a = a->cdr;
            b = b->cdr;
        }
    }

private:
    struct PairHash {
        size_t operator()(const std::pair<Cell *, Cell *> &p) const {
            return std::hash<Cell *>()(p.first) * 31 + std::hash<Cell *>()(p.second);
        }
    };
    std::unordered_set<std::pair<Cell *, Cell *>, PairHash> known_equal;  // shared pairs found equal
    std::unordered_set<Cell *> self_seen;  // shared pairs of a structure met against itself

    void remember(Cell *a, Cell *b) {
        if (a->type == PAIR && b->type == PAIR && a->count > 1 && b->count > 1) known_equal.insert({a, b});
    }

    // A structure is equal to itself unless a float or a pointer lies in it.
    bool self_equal(Cell *x) {
        std::vector<Cell *> work{x};  // first fields still to look at
        while (!work.empty()) {
            Cell *c = work.back();
            work.pop_back();
            for (; c->type == PAIR; c = c->cdr) {
                break_check();
                if (c->count > 1 && !self_seen.insert(c).second) break;  // looked at already
                Cell *first = c->car;
                if (first->type == PAIR) work.push_back(first);
                else if (first != NIL && !equal_atoms(first, first)) return false;
            }
            if (c->type != PAIR && c != NIL && !equal_atoms(c, c)) return false;
        }
        return true;
    }
};
}  // namespace

bool equal_cells(Cell *a, Cell *b) {
    if (a->type != PAIR || b->type != PAIR) {  // no walk: no memory to set up
        if (a == NIL || b == NIL) return a == b;
        return a->type == b->type && equal_atoms(a, b);
    }
    try {
        EqualWalk walk;
        return walk.equal(a, b);
    } catch (const std::bad_alloc &) {
        fatal_error("no more free memory");
    }
}

Cell *c_equal(Cell *a, Cell *b) { return truth(equal_cells(a, b)); }

Cell *c_nth(int16_t n, Cell *list) {
    Cell *p = list;
    for (int i = 0; i < n && p != NIL; i++) p = CDR(p);
    return p == NIL ? NIL : CAR(p);
}

Cell *c_member(Cell *v, Cell *list) {
    for (Cell *p = list; p != NIL; p = CDR(p)) {
        break_check();  // a long list is stopped by the break key
        if (equal_cells(v, CAR(p))) return p;
    }
    return NIL;
}
