// Symbols, constants and the 257-bucket oblist; values and print names.
#include <cstring>
#include <deque>
#include <vector>
#include "cells/cells.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

Cell *oblist[OBLIST_BUCKETS];

int hash_text(std::string_view text) {
    int16_t h = 0;
    for (size_t i = 0; i < text.size() && i < 7; i++) h ^= (int16_t)(int8_t)text[i];
    return h % 257;
}

namespace {
int chunk_hash(Cell *chunk) { return hash_text(std::string_view(chunk->text, strnlen(chunk->text, 8))); }

// Structural hash; iterates along second fields and keeps first fields on a
// work stack so that no list shape can exhaust the machine stack.
int structural_hash(Cell *x) {
    if (x == NIL) return 0;
    if (x->type == STRING) return chunk_hash(x);
    if (x->type == CHAIN) {
        int h = 55;
        for (Cell *n = x; n != NIL; n = n->cdr) h ^= chunk_hash(n->car);
        return h % 257;
    }
    if (x->type != PAIR) return 1;
    // ((h(car) + h(cdr)) * 2) mod 257 along the spine, combined from the end.
    std::vector<int> cars;
    Cell *p = x;
    for (; p->type == PAIR; p = p->cdr) cars.push_back(structural_hash(p->car));
    int h = structural_hash(p);
    for (size_t i = cars.size(); i-- > 0;) h = ((cars[i] + h) * 2) % 257;
    return h;
}
}  // namespace

int hash_object(Cell *x) { return structural_hash(x); }

int bucket_of(Cell *key) {
    int h = hash_object(key);
    return h < 0 ? h + 257 : h;  // bytes of 0x80 and above hash below zero
}

void make_constant(const char *text, Cell *cell, Cell *value) {
    cell->count = PERMANENT_COUNT;
    cell->type = CONSTANT;
    cell->car = value;
    cell->cdr = c_protect(c_cons(c_cons(&pname_cell, c_chunk(text)), NIL));
}

namespace {
// The symbol and its print-name entry, in three cells already taken.
Cell *symbol_in(Cell **cells, Cell *name) {
    Cell *s = cells[0];
    s->type = SYMBOL;
    s->subr_flags = 0;
    s->car = &unbound_cell;
    s->cdr = NIL;
    put_property_in(cells + 1, s, &pname_cell, name);
    return s;
}

// The old first pair's reference moves from the bucket to the new pair.
void push_on_bucket_in(Cell *pair, int b, Cell *symbol) {
    pair->car = symbol;
    pair->cdr = oblist[b];
    pair->count = 1;
    c_protect(symbol);
    oblist[b] = pair;
}
}  // namespace

Cell *make_symbol(Cell *name) {
    Protected keep(name);  // running out of cells must not lose the name
    Cell *cells[3];
    c_newcells(cells, 3);
    return symbol_in(cells, name);
}

void oblist_add(Cell *symbol) {
    Cell *pair = c_newcell();
    push_on_bucket_in(pair, bucket_of(symbol_name(symbol)), symbol);
}

Cell *oblist_push(Cell *name, Cell *key) {
    int b = bucket_of(key);
    Protected keep(name);
    Cell *cells[4];  // every cell is taken before anything is counted
    c_newcells(cells, 4);
    Cell *s = symbol_in(cells, name);
    push_on_bucket_in(cells[3], b, s);
    return s;
}

namespace {
bool is_nil_name(Cell *name) { return name->type == STRING && strcmp(name->text, "nil") == 0; }
}  // namespace

Cell *intern_in_bucket(Cell *name, Cell *key) {
    if (is_nil_name(name)) return NIL;
    if (is_identifier(name)) return name;
    const bool short_name = name->type == STRING;
    for (Cell *p = oblist[bucket_of(key)]; p != NIL; p = p->cdr) {
        Cell *s = p->car;
        if (!is_identifier(s)) continue;  // `move` may have changed an entry
        Cell *pn = get_property(s, &pname_cell);
        if (short_name && pn != NIL && pn->type == STRING) {
            // equal_cells of two short strings: their text areas are padded with zeros
            if (__builtin_memcmp(pn->text, name->text, 8) == 0) return s;
            continue;
        }
        if (equal_cells(pn, name)) return s;
    }
    return oblist_push(name, key);
}

Cell *intern_cstring(std::string_view text) {
    Protected name(c_string(text));
    return intern_in_bucket(name, name);
}

namespace {
// The slots of the held symbols live for the whole run and are never
// destroyed, so they stay reachable (and registered) until the process ends.
std::deque<Cell *> &held_slots() {
    static auto *slots = new std::deque<Cell *>;
    return *slots;
}
}  // namespace

Cell *held_symbol(const char *name) {
    Cell *s = c_protect(intern_cstring(name));
    held_slots().push_back(s);
    register_root(&held_slots().back());
    return s;
}

void refuse_set_value(Cell *symbol) {
    print_to_stdout(symbol);
    lisp_error(" can't set to a nonidentifier or constant", symbol);
}

Cell *symbol_name(Cell *x) {
    if (!is_identifier(x)) fatal_error("non-symbol passed to symbol-name");
    return get_property(x, &pname_cell);
}

std::string pname_text(Cell *x) {
    if (x == NIL || !is_identifier(x)) fatal_error("nil passed to pname");
    return CSR(get_property(x, &pname_cell));
}

void init_symbol_table() {
    for (auto &b : oblist) {
        b = NIL;
        register_root(&b);
    }
    make_constant("pname", &pname_cell, &pname_cell);
    oblist_add(&pname_cell);
    make_constant("nil", NIL, NIL);
    well_known[WK_UNBOUND] = &unbound_cell;
    make_constant("unbound", &unbound_cell, &unbound_cell);
    oblist_add(&unbound_cell);
    make_constant("t", &t_cell, &t_cell);
    oblist_add(&t_cell);
}
