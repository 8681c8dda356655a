// The Lisp faces of symbols and property lists, and the module's table.
#include <cstdio>
#include "cells/cells.h"
#include "cells/report.h"
#include "symbols/symbols.h"
#include "symbols/objects.h"

namespace {
// Holds the number of the next generated name; 16 bits wide, so it stays in the range of a fixnum
// made here.
int16_t gensym_counter = 1;

Cell *subr_set(Cell *args) {
    // A constant or a non-symbol is refused inside set_value, before the old value is touched.
    set_value(arg1(args), arg2(args));
    return arg2(args);
}

Cell *subr_hash(Cell *args) { return c_fixnum((int16_t)hash_object(arg1(args))); }

Cell *subr_boundp(Cell *args) {
    Cell *x = arg1(args);
    if (!is_identifier(x)) lisp_error("cannot take value of", x);
    // Only the unbound marker counts as unbound; a symbol whose value is NIL is bound.
    return truth(x->car != &unbound_cell);
}

// Consing at the front reverses the walk, so symbols of the last bucket come first.
Cell *subr_oblist(Cell *args) {
    Protected result(NIL);
    for (auto &bucket : oblist)
        for (Cell *p = bucket; p != NIL; p = p->cdr) result.reset(c_cons(p->car, result));
    return result.give();
}

// Entries (a . 1) (b . 2) come out as the flat list (b 2 a 1), oldest entry first.
Cell *subr_symbol_plist(Cell *args) {
    if (args == NIL) return NIL;
    Cell *x = arg1(args);
    if (!is_identifier(x)) return NIL;
    Protected result(NIL);
    for (Cell *p = x->cdr; p != NIL; p = p->cdr) {
        // The value goes on before its key, so that the key ends up in front of it.
        result.reset(c_cons(p->car->cdr, result));
        result.reset(c_cons(p->car->car, result));
    }
    return result.give();
}

Cell *subr_symbol_name(Cell *args) { return symbol_name(arg1(args)); }

Cell *subr_symbol_value(Cell *args) {
    Cell *x = arg1(args);
    if (!is_identifier(x) || x->car == &unbound_cell) lisp_error(":value: cannot value non-symbol", x);
    return x->car;
}

Cell *subr_put(Cell *args) { return put_property(arg1(args), arg2(args), arg3(args)); }
Cell *subr_get(Cell *args) { return get_property(arg1(args), arg2(args)); }

Cell *subr_intern(Cell *args) {
    Cell *text = arg1(args);
    CSR(text);  // reports anything but a STRING
    return intern_chunk(text);
}

Cell *subr_remprop(Cell *args) { return remove_property(arg1(args), arg2(args)); }

Cell *subr_gensym(Cell *args) {
    // An argument restarts the numbering: 5 gives G5 and leaves 6 for the next call.
    if (args != NIL) gensym_counter = cir(arg1(args));
    char name[16];
    snprintf(name, sizeof name, "G%d", gensym_counter);
    // The sum is an int, so 32767 becomes 32768 and then wraps to -32768; the longest name,
    // G-32768, fits the buffer.
    gensym_counter = (int16_t)(uint16_t)(gensym_counter + 1);
    return make_symbol(c_chunk(name));
}

// Each name here must also stand in builtin_names, or check_builtin_registrations stops the
// interpreter.
const BuiltinEntry symbol_table[] = {
    {"set", K_SUBR, subr_set},
    {"hash", K_SUBR, subr_hash},
    {"boundp", K_SUBR, subr_boundp},
    {"oblist", K_SUBR, subr_oblist},
    {"symbol-plist", K_SUBR, subr_symbol_plist},
    {"symbol-name", K_SUBR, subr_symbol_name},
    {"symbol-value", K_SUBR, subr_symbol_value},
    {"put", K_READER, subr_put},
    {"get", K_READER, subr_get},
    {"intern", K_SUBR, subr_intern},
    {"remprop", K_SUBR, subr_remprop},
    {"gensym", K_SUBR, subr_gensym},
    {"_match", K_SUBR, subr__match},
    {"outsym", K_SUBR, subr_outsym},
    {"addsym", K_SUBR, subr_addsym},
    {"rdpsym", K_SUBR, subr_rdpsym},
    {"inpsym", K_SUBR, subr_inpsym},
    {"slot", K_SUBR, subr_slot},
};
}  // namespace


// Compared by pointer: match and the slot search depend on init_symbols having set them.
Cell *sym_star, *sym_slot_not_found, *sym_class, *sym_super_classes;

void init_symbols() {
    register_builtins(symbol_table);
    sym_star = held_symbol("*");
    sym_slot_not_found = held_symbol("slot-not-found");
    sym_class = held_symbol("class");
    sym_super_classes = held_symbol("super-classes");
}
