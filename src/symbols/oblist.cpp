// Symbols, constants and the 257-bucket oblist; values and print names.
#include <cstring>
#include <cstdint>
#include <deque>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>
#include "cells/cells.h"
#include "cells/report.h"
#include "symbols/symbols.h"

Cell *oblist[OBLIST_BUCKETS];

int hash_text(std::string_view text) {
    int16_t h = 0;
    for (size_t i = 0; i < text.size() && i < 7; i++) h ^= (int16_t)(int8_t)text[i];
    return h % 257;
}

namespace {
int chunk_hash(Cell *chunk) { return hash_text(std::string_view(chunk->text, strnlen(chunk->text, 8))); }

int atom_hash(Cell *x) {
    if (x == NIL) return 0;
    if (x->type == STRING) return chunk_hash(x);
    if (x->type == CHAIN) {
        int h = 55;
        for (Cell *n = x; n != NIL; n = n->cdr) h ^= chunk_hash(n->car);
        return h % 257;
    }
    return 1;
}

// The hash of a pair is ((h(first) + h(second)) * 2) mod 257 (C's remainder,
// which keeps the sign). Computed without recursion: a work stack of pairs
// still to visit and pairs to combine, and a stack of the hashes found so
// far, first fields before second fields. A pair that more than one
// reference reaches is hashed once and remembered, so shared structure
// costs its size, not the number of paths through it.
class HashWalk {
public:
    int run(Cell *root) {
        visit(root);
        while (!work.empty()) {
            break_check();  // a long walk is stopped by the break key
            uintptr_t w = work.back();
            if ((w & 3) == 0) {  // a pair to visit
                work.pop_back();
                visit(reinterpret_cast<Cell *>(w));
            } else if ((w & 3) == COMBINE) {  // a shared pair to combine and remember
                work.pop_back();
                memo[reinterpret_cast<Cell *>(w & ~uintptr_t(3))] = combine();
            } else {  // a run of unshared pairs to combine, counted above the low bits
                combine();
                if ((w >> 2) == 1) work.pop_back();
                else work.back() = w - 4;
            }
        }
        return hashes.back();
    }

private:
    static constexpr uintptr_t COMBINE = 1, COMBINE_RUN = 3;
    std::vector<uintptr_t> work;  // cells are 8-aligned: the low bits say what to do
    std::vector<int16_t> hashes;
    std::unordered_map<Cell *, int16_t> memo;

    int16_t combine() {
        int second = hashes.back();
        hashes.pop_back();
        int16_t h = (int16_t)(((hashes.back() + second) * 2) % 257);
        hashes.back() = h;
        return h;
    }

    void push_combine(Cell *pair) {
        if (pair->count > 1) work.push_back(reinterpret_cast<uintptr_t>(pair) | COMBINE);
        else if (!work.empty() && (work.back() & 3) == COMBINE_RUN) work.back() += 4;
        else work.push_back(4 | COMBINE_RUN);
    }

    // The hash of x goes on the hash stack now when it is known (an atom, a
    // pair hashed already); otherwise x's parts are scheduled.
    bool known(Cell *x) {
        if (x->type != PAIR) {
            hashes.push_back((int16_t)atom_hash(x));
            return true;
        }
        if (x->count > 1) {
            auto it = memo.find(x);
            if (it != memo.end()) {
                hashes.push_back(it->second);
                return true;
            }
        }
        return false;
    }

    void visit(Cell *x) {
        if (known(x)) return;
        push_combine(x);
        work.push_back(reinterpret_cast<uintptr_t>(x->cdr));  // visited after the first field is done
        if (!known(x->car)) work.push_back(reinterpret_cast<uintptr_t>(x->car));
    }
};

int structural_hash(Cell *x) {
    if (x->type != PAIR) return atom_hash(x);
    try {
        HashWalk walk;
        return walk.run(x);
    } catch (const std::bad_alloc &) {
        fatal_error("no more free memory");
    }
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

uint32_t oblist_edits = 0;
uint32_t print_names_changed = 0;

namespace {
bool is_nil_name(Cell *name) { return name->type == STRING && strcmp(name->text, "nil") == 0; }

// An index beside the oblist, so that interning takes one look-up whatever
// the number of symbols: for each bucket and print name, the first
// identifier of that bucket with that name, as the scan below finds it. The
// buckets and their order stay as they are ((oblist), rdpsym and the
// pattern hook see them). Pushing a symbol keeps the index; any other change
// that could change what the scan finds (an edit of a bucket, a print name
// changed by put or remprop, a cell changed in place by move or list
// surgery) makes it build itself again at the next look-up.
class NameIndex {
public:
    // The index once it is built; until then a short bucket is scanned: the
    // index pays for itself only on long ones, and start-up builds none.
    Cell *find(int bucket, Cell *name) {
        if (!stale()) return find_in_index(bucket, name);
        int n = 0;
        for (Cell *p = oblist[bucket]; p != NIL; p = p->cdr) {
            if (++n > SHORT_BUCKET) return find_in_index(bucket, name);
            Cell *s = p->car;
            if (!is_identifier(s)) continue;
            Cell *pname = get_property(s, &pname_cell);
            if (is_string(pname) && equal_cells(pname, name)) return s;
        }
        return nullptr;
    }
    void pushed(int bucket, Cell *symbol) {  // symbol is now the first of its name in the bucket
        if (stale()) return;  // rebuilt at the next look-up
        Cell *name = get_property(symbol, &pname_cell);
        if (is_string(name)) put(bucket, name, symbol, true);
    }

private:
    static constexpr int SHORT_BUCKET = 24;
    // An open-addressed table of (bucket, print name) -> the first symbol of
    // that name in the bucket: at most half full, probed linearly. An entry
    // keeps the symbol's print-name cell as it was when the entry was made;
    // whatever could change it makes the index stale first.
    struct Entry {
        Cell *symbol = nullptr;  // nullptr: an empty slot
        Cell *name = nullptr;
        uint64_t hash = 0;
        int bucket = 0;
    };
    std::vector<Entry> slots;
    size_t used = 0;
    bool built = false;
    uint32_t at_replaced = 0, at_edits = 0, at_names = 0;

    bool stale() const {
        return !built || at_replaced != cells_replaced || at_edits != oblist_edits ||
               at_names != print_names_changed;
    }
    static uint64_t hash_of(int bucket, Cell *name) {
        uint64_t h = 1469598103934665603ull ^ (uint64_t)bucket;
        each_text_chunk(name, [&](const char *p, size_t n) {
            for (size_t i = 0; i < n; i++) h = (h ^ (uint8_t)p[i]) * 1099511628211ull;
        });
        return h ^ (h >> 29);
    }
    static bool same_text(Cell *a, Cell *b) {
        if (a->type == STRING && b->type == STRING) return strncmp(a->text, b->text, 8) == 0;
        return string_text(a) == string_text(b);
    }
    // The slot of (bucket, name): its entry, or the empty slot where it goes.
    Entry &slot(uint64_t h, int bucket, Cell *name) {
        size_t mask = slots.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            Entry &e = slots[i];
            if (!e.symbol || (e.hash == h && e.bucket == bucket && same_text(e.name, name))) return e;
        }
    }
    // Puts the entry in, over an entry of the same key when replace is set.
    void put(int bucket, Cell *name, Cell *symbol, bool replace) {
        if (2 * (used + 1) > slots.size()) grow();
        uint64_t h = hash_of(bucket, name);
        Entry &e = slot(h, bucket, name);
        if (e.symbol && !replace) return;
        if (!e.symbol) used++;
        e = Entry{symbol, name, h, bucket};
    }
    void grow() {
        std::vector<Entry> old(slots.size() ? 2 * slots.size() : 1024);
        old.swap(slots);
        for (const Entry &e : old)
            if (e.symbol) slot(e.hash, e.bucket, e.name) = e;
    }
    Cell *find_in_index(int bucket, Cell *name) {
        if (stale()) rebuild();
        if (slots.empty()) return nullptr;
        Entry &e = slot(hash_of(bucket, name), bucket, name);
        return e.symbol;
    }
    void rebuild() {
        built = false;
        for (Entry &e : slots) e = Entry{};
        used = 0;
        for (int b = 0; b < OBLIST_BUCKETS; b++) {
            for (Cell *p = oblist[b]; p != NIL; p = p->cdr) {
                Cell *s = p->car;
                if (!is_identifier(s)) continue;  // `move` may have changed an entry
                Cell *name = get_property(s, &pname_cell);
                if (is_string(name)) put(b, name, s, false);  // the first one stays
            }
        }
        built = true;
        at_replaced = cells_replaced;
        at_edits = oblist_edits;
        at_names = print_names_changed;
    }
};
NameIndex name_index;

// The scan the index stands for, for a name that is not a string.
Cell *scan_bucket(int bucket, Cell *name) {
    for (Cell *p = oblist[bucket]; p != NIL; p = p->cdr) {
        Cell *s = p->car;
        if (!is_identifier(s)) continue;
        if (equal_cells(get_property(s, &pname_cell), name)) return s;
    }
    return nullptr;
}
}  // namespace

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
    oblist_edits++;
}

Cell *oblist_push(Cell *name, Cell *key) {
    int b = bucket_of(key);
    Protected keep(name);
    Cell *cells[4];  // every cell is taken before anything is counted
    c_newcells(cells, 4);
    Cell *s = symbol_in(cells, name);
    push_on_bucket_in(cells[3], b, s);
    try {
        name_index.pushed(b, s);
    } catch (const std::bad_alloc &) {
        oblist_edits++;  // the index builds itself again when it can
    }
    return s;
}

namespace {
// The first identifier of bucket b named name, else nullptr. !
Cell *found_in_bucket(int b, Cell *name) {
    try {
        return is_string(name) ? name_index.find(b, name) : scan_bucket(b, name);
    } catch (const std::bad_alloc &) {
        fatal_error("no more free memory");
    }
}
}  // namespace

Cell *intern_in_bucket(Cell *name, Cell *key) {
    if (is_nil_name(name)) return NIL;
    if (is_identifier(name)) return name;
    int b = bucket_of(key);
    if (Cell *s = found_in_bucket(b, name)) return s;
    return oblist_push(name, key);
}

Cell *intern_chunk(Cell *text) {
    Cell *s = is_nil_name(text) ? NIL : found_in_bucket(bucket_of(text), text);
    if (s) {
        pool_touch(1);  // the copy of the name that is not made
        return s;
    }
    Protected name(c_chunk(text->text));
    return oblist_push(name, name);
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
