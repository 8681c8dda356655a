// Constructors: each returns a new temporary (count 0) and counts nothing.
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>
#include "cells/cells.h"
#include "cells/report.h"

// Fills cells taken from the pool with numbers, text, streams, pointers and built-ins. Text under
// 8 bytes becomes one STRING cell; longer text becomes a list of CHAIN nodes, each holding a
// 7-byte chunk in its car. The slow-path helpers give back what the caller holds when taking a
// cell throws, then pass the exception on. A small table, shared by add_subr_flags and
// subr_flags_of, keeps flags for each built-in function.
Cell *c_float(float v) {
    Cell *c = c_newcell();
    c->type = FLOAT;
    c->car = nullptr;
    c->flo = v;
    return c;
}

Cell *c_chunk(std::string_view text) {
    Cell *c = c_newcell();
    c->type = STRING;
    std::memset(c->text, 0, sizeof c->text);
    // At most 7 bytes are copied, so the eighth stays zero and the chunk can be read as a C
    // string.
    std::memcpy(c->text, text.data(), text.size() < 7 ? text.size() : 7);
    return c;
}

// The cdr is not set here; a caller building a longer chain links it, as c_string does.
Cell *c_chainnode(Cell *chunk) {
    Cell *c = c_newcell();
    c->type = CHAIN;
    c->car = chunk;
    return c;
}

Cell *c_string(std::string_view text) {
    if (text.size() < 8) return c_chunk(text);
    // Build the chain from its end so a report part-way leaves only temporaries.
    Cell *head = NIL;
    // Rounds up: 14 bytes need 2 chunks, 15 need 3.
    size_t n = (text.size() + 6) / 7;
    for (size_t k = n; k-- > 0;) {
        Cell *chunk = c_chunk(text.substr(k * 7, 7));
        Cell *node = c_chainnode(chunk);
        node->cdr = head;
        head = node;
    }
    return head;
}

Cell *c_stream(Stream *s) {
    Cell *c = c_newcell();
    c->type = STREAM;
    c->stream = s;
    return c;
}

Cell *c_pointer(void *p) {
    Cell *c = c_newcell();
    c->type = POINTER;
    c->ptr = p;
    return c;
}

namespace {
constexpr int MAX_READERS = 64;
Builtin readers[MAX_READERS];
uint8_t reader_flags[MAX_READERS];
int reader_count = 0;
}  // namespace

void add_subr_flags(Builtin f, uint8_t flags) {
    for (int i = 0; i < reader_count; i++)
        if (readers[i] == f) {
            // Repeated calls for one function add flags and never clear any.
            reader_flags[i] |= flags;
            return;
        }
    if (reader_count == MAX_READERS) return;  // the built-in just runs the general way
    readers[reader_count] = f;
    reader_flags[reader_count++] = flags;
}

uint8_t subr_flags_of(Builtin f) {
    for (int i = 0; i < reader_count; i++)
        if (readers[i] == f) return reader_flags[i];
    return 0;
}

Cell *c_subr(Builtin f) {
    Cell *c = c_newcell();
    rplcf(c, f, SUBR);
    return c;
}

Cell *c_fsubr(Builtin f) {
    Cell *c = c_newcell();
    rplcf(c, f, FSUBR);
    return c;
}

// The caller gets all n cells or none: on a throw, those already taken go back first.
void c_newcells_slow(Cell **out, int n) {
    int taken = 0;
    try {
        for (; taken < n; taken++) out[taken] = c_newcell();
    } catch (...) {
        while (taken > 0) c_free_cell(out[--taken]);
        throw;
    }
}

void c_give_back_temp(Cell *v) {
    if (v->count == 0 && v->type != CONSTANT) {
        // Counting the temporary first lets the ordinary release free it, along with whatever only
        // it held. A value with a count is left to its owners.
        c_protect(v);
        c_release(v);
    }
}

Cell *c_newcell_for_slow(Cell *v) {
    try {
        return c_newcell();
    } catch (...) {
        c_give_back_temp(v);
        throw;
    }
}

void pool_reserve_for_slow(int32_t k, Cell *v) {
    try {
        pool_reserve(k);
    } catch (...) {
        c_give_back_temp(v);
        throw;
    }
}

#ifdef QUORVEX_AUDIT
int64_t failing_countdown = 0;
namespace {
int64_t failing_period = 0;
}  // namespace

void failing_allocation() {
    // Reloaded first, because fatal_error does not return.
    failing_countdown = failing_period;
    fatal_error("no more free memory");
}

void arm_failing_allocations() {
    static bool armed = false;
    if (armed) return;
    armed = true;
    const char *spec = getenv("QUORVEX_FAIL_AT");
    if (!spec) return;
    char *end = nullptr;
    failing_countdown = strtoll(spec, &end, 10);
    // "100,20" sets the countdown to 100 and each later one to 20; without a comma the period
    // stays 0.
    if (end && *end == ',') failing_period = strtoll(end + 1, nullptr, 10);
}
#endif

// Every cell is taken before any is filled, so running out part-way loses none.
Cell *c_new_text(std::string_view text) {
    if (text.size() < 8) return c_chunk(text);
    size_t chunks = (text.size() + 6) / 7;
    // Keeps 2 * chunks within int for the cast below.
    if (chunks > (size_t)INT32_MAX / 2) fatal_error("no more free memory");
    // The cells of a text of up to 224 bytes are listed on the machine stack.
    Cell *few[64];
    std::vector<Cell *> many;
    Cell **cells = few;
    // 225 bytes make 33 chunks, so 66 cells, and the vector takes over.
    if (2 * chunks > std::size(few)) {
        many.resize(2 * chunks);
        cells = many.data();
    }
    c_newcells(cells, (int)(2 * chunks));
    Cell *head = NIL;
    for (size_t k = chunks; k-- > 0;) {
        Cell *chunk = cells[2 * k], *node = cells[2 * k + 1];
        chunk->type = STRING;
        size_t from = k * 7;
        // For 10 bytes, the second chunk takes bytes 7 to 9 and zeros the rest.
        for (size_t i = 0; i < 8; i++) chunk->text[i] = i < 7 && from + i < text.size() ? text[from + i] : '\0';
        node->type = CHAIN;
        node->car = chunk;
        node->cdr = head;
        head = node;
    }
    return head;
}

