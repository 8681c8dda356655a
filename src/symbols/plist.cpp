// Property lists: (key . value) entries, newest first, keys by identity.
#include "cells/cells.h"
#include "symbols/symbols.h"

namespace {
// Only identifiers have a property list; any other cell reads as having none.
bool has_plist(Cell *x) { return is_identifier(x); }
}  // namespace

Cell *put_property(Cell *object, Cell *key, Cell *value) {
    if (!has_plist(object)) return value;
    for (Cell *p = object->cdr; p != NIL; p = p->cdr) {
        Cell *entry = p->car;
        if (entry->car == key) {
            Cell *old = entry->cdr;
            pair_changing(entry);
            entry->cdr = c_protect(value);
            c_release(old);
            if (key == &pname_cell) print_names_changed++;
            return value;
        }
    }
    // Both cells are taken before anything is counted.
    Cell *cells[2];
    c_newcells(cells, 2);
    put_property_in(cells, object, key, value);
    if (key == &pname_cell) print_names_changed++;  // a symbol made here has no index entry yet
    return value;
}

// The old list's reference moves from the object to the new list pair.
void put_property_in(Cell **cells, Cell *object, Cell *key, Cell *value) {
    Cell *entry = cells[0], *pair = cells[1];
    entry->car = key;
    entry->cdr = value;
    pair->car = entry;
    pair->cdr = object->cdr;
    pair->count = 1;
    c_protect(entry);
    object->cdr = pair;
}

Cell *get_property(Cell *object, Cell *key) {
    if (!has_plist(object)) return NIL;
    for (Cell *p = object->cdr; p != NIL; p = p->cdr)
        if (p->car->car == key) return p->car->cdr;
    return NIL;
}

Cell *remove_property(Cell *object, Cell *key) {
    if (!has_plist(object)) return NIL;
    Cell *prev = NIL;
    for (Cell *p = object->cdr; p != NIL; prev = p, p = p->cdr) {
        if (p->car->car != key) continue;
        pair_changing(p);
        if (prev == NIL) object->cdr = p->cdr;
        else {
            pair_changing(prev);
            prev->cdr = p->cdr;
        }
        if (key == &pname_cell) print_names_changed++;
        p->cdr = NIL;
        Cell *value = c_protect(p->car->cdr);
        c_release(p);
        c_unprotect(value);
        return value;
    }
    return NIL;
}
