// Property lists: (key . value) entries, newest first, keys by identity.
#include "cells/cells.h"
#include "symbols/symbols.h"

namespace {
// Only identifiers have a property list; any other cell reads as having none.
bool has_plist(Cell *x) { return is_identifier(x); }
}  // namespace

Cell *put_property(Cell *object, Cell *key, Cell *value) {
    if (!has_plist(object)) return value;
    c_protect(value);
    for (Cell *p = object->cdr; p != NIL; p = p->cdr) {
        Cell *entry = p->car;
        if (entry->car == key) {
            Cell *old = entry->cdr;
            entry->cdr = value;
            c_release(old);
            return value;
        }
    }
    // The old list's reference moves from the object to the new list pair.
    Cell *entry = c_cons(key, value);
    Cell *pair = c_cons(entry, object->cdr);
    pair->count = 1;
    c_protect(entry);
    object->cdr = pair;
    c_unprotect(value);
    return value;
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
        if (prev == NIL) object->cdr = p->cdr;
        else prev->cdr = p->cdr;
        p->cdr = NIL;
        Cell *value = c_protect(p->car->cdr);
        c_release(p);
        c_unprotect(value);
        return value;
    }
    return NIL;
}
