// Objects and slots: properties looked up on an identifier and inherited
// depth first, left to right, through its super-classes.
#include <cstdint>
#include <unordered_map>
#include "cells/cells.h"
#include "cells/report.h"
#include "symbols/objects.h"
#include "symbols/symbols.h"
#include "cells/report.h"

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

// A depth-first, left-to-right search through the super-classes. A class
// searched to the end without finding the slot gives nothing the second time
// either, so it is searched once however many paths lead to it (a diamond of
// super-classes costs its size); a class met again while it is still being
// searched means the super-classes lead back onto the path, which would
// search forever, and is reported.
class SlotSearch {
public:
    SlotSearch(Cell *name, Cell *holder) : name(name) { state[holder] = ON_PATH; }

    Cell *in_list(Cell *list) {
        for (; list != NIL; list = CDR(list)) {
            break_check();
            Cell *r = in_object(CAR(list));
            if (r != sym_slot_not_found) return r;
        }
        return sym_slot_not_found;
    }

private:
    enum State : uint8_t { ON_PATH, SEARCHED };
    Cell *name;
    std::unordered_map<Cell *, State> state;

    Cell *in_object(Cell *object) {
        if (object == NIL) return sym_slot_not_found;
        if (!is_identifier(object)) return sym_slot_not_found;  // no property list to search
        auto it = state.find(object);
        if (it != state.end()) {
            if (it->second == ON_PATH) lisp_error("circular super-classes in slot search", object);
            return sym_slot_not_found;  // searched already, in vain
        }
        stack_check();
        Cell *v = get_property(object, name);
        if (v != NIL) return v;
        state[object] = ON_PATH;
        Cell *r = in_list(get_property(object, sym_super_classes));
        state[object] = SEARCHED;
        return r;
    }
};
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
        SlotSearch search(name, holder);
        value = search.in_list(get_property(type, sym_super_classes));
    }
    if (value == sym_slot_not_found) lisp_error("cannot find slot for object (slot)", c_cons(object, name));
    return value;
}
