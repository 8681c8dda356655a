// Objects and slots: properties looked up on an identifier and inherited
// depth first, left to right, through its super-classes.
#include <vector>
#include "cells/cells.h"
#include "printer/printer.h"
#include "symbols/objects.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

namespace {
Cell *type_symbol(Cell *x) {
    switch (x->type) {
    case PAIR: return intern_cstring("cons");
    case SYMBOL:
    case CONSTANT: return x;
    case FIXNUM: return intern_cstring("fixnum");
    case SUBR: return intern_cstring("subr");
    case FSUBR: return intern_cstring("fsubr");
    case STRING:
    case CHAIN: return intern_cstring("string");
    case STREAM: return intern_cstring("stream");
    case FLOAT: return intern_cstring("float");
    default: return NIL;
    }
}

// The objects being searched, outermost first: meeting one again means the
// super-classes lead back onto the path, which would search forever.
std::vector<Cell *> path;

Cell *find_slot_in_object(Cell *object, Cell *name);

Cell *find_slot_in_list(Cell *list, Cell *name) {
    for (; list != NIL; list = CDR(list)) {
        Cell *r = find_slot_in_object(CAR(list), name);
        if (r != sym_slot_not_found) return r;
    }
    return sym_slot_not_found;
}

Cell *find_slot_in_object(Cell *object, Cell *name) {
    if (object == NIL) return sym_slot_not_found;
    if (!is_identifier(object)) return sym_slot_not_found;  // no property list to search
    for (Cell *o : path)
        if (o == object) lisp_error("circular super-classes in slot search", object);
    stack_check();
    Cell *v = get_property(object, name);
    if (v != NIL) return v;
    path.push_back(object);
    Cell *r = find_slot_in_list(get_property(object, sym_super_classes), name);
    path.pop_back();
    return r;
}
}  // namespace

Cell *subr_slot(Cell *args) {
    Cell *object = arg1(args), *name = arg2(args);
    Cell *type = type_symbol(object);
    if (name == sym_class) {
        if (!is_identifier(object)) return type;
        if (get_property(object, sym_class) == NIL) return intern_cstring("symbol");
    }
    Cell *holder = is_identifier(object) ? object : type;
    Cell *value = get_property(holder, name);
    if (value == NIL) {
        path.clear();
        path.push_back(holder);
        value = find_slot_in_list(get_property(type, sym_super_classes), name);
        path.clear();
    }
    if (value == sym_slot_not_found) lisp_error("cannot find slot for object (slot)", c_cons(object, name));
    return value;
}
