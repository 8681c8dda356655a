// Oblist primitives and pattern matching: symbols found, hidden and removed
// by name, and the wildcard `*` matching any datum.
#include "cells/cells.h"
#include "symbols/objects.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

Cell *match(Cell *pattern, Cell *datum) {
    for (;;) {
        if (pattern == sym_star) return &t_cell;
        if (equal_cells(pattern, datum)) return &t_cell;
        if (pattern->type != PAIR || datum->type != PAIR) return NIL;
        stack_check();
        if (match(pattern->car, datum->car) == NIL) return NIL;
        pattern = pattern->cdr;
        datum = datum->cdr;
    }
}

namespace {
// The bucket pair holding the first symbol whose print name x matches.
Cell *find_entry(Cell *x, Cell **prev_out) {
    if (is_identifier(x)) x = symbol_name(x);
    Cell *prev = NIL;
    for (Cell *p = oblist[bucket_of(x)]; p != NIL; prev = p, p = p->cdr) {
        Cell *s = p->car;
        if (!is_identifier(s)) continue;  // an entry `move` turned into something else
        if (match(x, get_property(s, &pname_cell)) != NIL) {
            if (prev_out) *prev_out = prev;
            return p;
        }
    }
    return NIL;
}
}  // namespace

Cell *oblist_find(Cell *x) {
    Cell *entry = find_entry(x, nullptr);
    return entry == NIL ? NIL : entry->car;
}

Cell *subr__match(Cell *args) { return match(arg1(args), arg2(args)); }

Cell *subr_addsym(Cell *args) {
    Cell *name = arg1(args);
    return intern_in_bucket(name, has_arg2(args) ? arg2(args) : name);
}

Cell *subr_outsym(Cell *args) {
    Cell *name = arg1(args);
    return oblist_push(name, has_arg2(args) ? arg2(args) : name);
}

Cell *subr_rdpsym(Cell *args) { return oblist_find(arg1(args)); }

Cell *subr_inpsym(Cell *args) {
    Cell *x = arg1(args);
    Cell *prev = NIL;
    Cell *entry = find_entry(x, &prev);
    if (entry == NIL) return NIL;
    Cell *lookup = is_identifier(x) ? symbol_name(x) : x;
    int b = bucket_of(lookup);
    if (prev == NIL) oblist[b] = entry->cdr;
    else prev->cdr = entry->cdr;
    entry->cdr = NIL;
    Cell *name = c_protect(get_property(entry->car, &pname_cell));
    c_release(entry);
    c_unprotect(name);
    return name;
}
