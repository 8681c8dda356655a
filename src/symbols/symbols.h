// Symbols and objects: the constants, the 257-bucket oblist, values,
// property lists, slots and the oblist primitives with pattern matching.
#pragma once
#include <string_view>
#include "cells/cells.h"

constexpr int OBLIST_BUCKETS = 257;
extern Cell *oblist[OBLIST_BUCKETS];  // each bucket holds a counted reference

// ---------------------------------------------------------------- start-up
void init_symbol_table();  // the four constants, right after the cell store starts
void init_symbols();       // the module's built-ins and held symbols

// ---------------------------------------------------------------- hashing
int hash_text(std::string_view text);  // first 7 characters; may be negative
int hash_object(Cell *x);              // the result of `hash`; may be negative
int bucket_of(Cell *key);              // hash_object mapped into 0..256
// Raised by every change of the oblist's buckets other than pushing a new
// symbol, and by every change of a print name, so the index that makes
// interning one look-up builds itself again.
extern uint32_t oblist_edits;
extern uint32_t print_names_changed;

// ---------------------------------------------------------------- interning
void make_constant(const char *text, Cell *cell, Cell *value);
Cell *make_symbol(Cell *name);              // temp; keeps name; !
void oblist_add(Cell *symbol);              // keeps symbol; !
Cell *oblist_push(Cell *name, Cell *key);   // held by its bucket; keeps name; !
Cell *intern_in_bucket(Cell *name, Cell *key);  // held or NIL; !
Cell *intern_cstring(std::string_view text);    // held or NIL; !
// intern_cstring of the text of text, a STRING: a name that is found is not
// copied, but the copy's cell is counted as taken and given back, as making
// and freeing it would count it. held or NIL; !
Cell *intern_chunk(Cell *text);
// A symbol interned once and held for the whole run (module variables).
Cell *held_symbol(const char *name);  // held for the whole run; !

// ---------------------------------------------------------------- values
// Whether a byte may stand in a symbol's name: 0 for a delimiter (blanks,
// line ends, quotes, parentheses, ';', '`'); end of input counts as 1. The
// reader splits names there and the printer escapes those bytes.
inline int is_constituent(int c) {
    switch (c) {
    case 9: case 10: case 12: case 13: case 32: case 34: case 39: case 40: case 41: case 59: case 96:
        return 0;
    default: return 1;
    }
}

// Stores the new value, then releases the old; refuses constants and
// non-symbols (writes the object to standard output first). !
[[noreturn]] void refuse_set_value(Cell *symbol);  // writes it, then the report
[[gnu::always_inline]] inline void set_value(Cell *symbol, Cell *value) {  // keeps value
    if (symbol->type != SYMBOL) refuse_set_value(symbol);
    c_protect(value);
    Cell *old = symbol->car;
    symbol->car = value;
    c_release(old);
}
Cell *symbol_name(Cell *x);   // held print-name string; ! fatal for non-identifiers
std::string pname_text(Cell *x);  // ! "nil passed to pname", " not STRING for CSR"

// ---------------------------------------------------------------- properties
Cell *put_property(Cell *object, Cell *key, Cell *value);  // held value; keeps key, value; !
// A new first entry (key . value) made of two cells the caller has taken
// (c_newcells); for an identifier known to have no entry under key. keeps key, value
void put_property_in(Cell **cells, Cell *object, Cell *key, Cell *value);
Cell *get_property(Cell *object, Cell *key);                // held or NIL
Cell *remove_property(Cell *object, Cell *key);             // temp or held value, or NIL

// ---------------------------------------------------------------- registration
// K_READER: a SUBR that only reads its argument list (SUBR_READS_ARGUMENTS).
enum BuiltinKind { K_SUBR, K_FSUBR, K_READER };
struct BuiltinEntry {
    const char *name;
    BuiltinKind kind;
    Builtin fn;
};
// Interns each name of a module's table and gives it a new SUBR or FSUBR
// cell. Its number (<subr:N>) is the place of its name in builtin_names
// (builtin_names.cpp), not the order of registration; the order of
// registration fixes only where each new symbol stands in its oblist bucket. !
void register_builtin_table(const BuiltinEntry *table, size_t count);
template <size_t N> void register_builtins(const BuiltinEntry (&table)[N]) { register_builtin_table(table, N); }
// Once every module has registered: a name registered that is not listed,
// registered twice, or listed and never registered is written to standard
// error and the interpreter stops (abort).
void check_builtin_registrations();
// A symbol that is its own value (:verbose, :print, *timeout* …).
void register_self_valued(const char *name);
void register_value(const char *name, Cell *value);  // keeps value
// The registered built-in with this function and its number, or nullptr.
const BuiltinEntry *builtin_by_fn(Builtin f, int *index);

// ---------------------------------------------------------------- matching
Cell *match(Cell *pattern, Cell *datum);  // t or NIL; !
Cell *oblist_find(Cell *x);               // held symbol or NIL; !
