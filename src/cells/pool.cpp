// The cell pool: a static block of 3000 cells, grown one cell at a time up to
// the limit start-up sets, with a free list and the counters the prompt shows.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <unistd.h>
#include <vector>
#include "cells/cells.h"
#include "cells/report.h"

// NIL is a constant from the very start: every walk stops at it.
Cell nil_cell = {PERMANENT_COUNT, CONSTANT, 0, 0, {&nil_cell}, &nil_cell};
Cell pname_cell, unbound_cell, t_cell;
Cell *free_head = &nil_cell;
Cell *well_known[23];
PoolCounters pool = {STATIC_CELLS, 0, STATIC_CELLS};
void (*pool_limit_hook)() = nullptr;

namespace {
Cell static_pool[STATIC_CELLS];
// Cells beyond the static block are carved from slabs: each cell is still
// obtained one at a time (the total grows by one per cell), but the heap is
// asked once per slab.
constexpr size_t SLAB = 4096;
std::vector<Cell *> slabs;
size_t grown_cells = 0;  // cells handed out from the slabs
Cell *slab_next = nullptr, *slab_end = nullptr;  // the rest of the newest slab
int64_t cell_limit = -1;

int64_t default_limit() {
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 1 << 24;
    return (int64_t)pages * size / 4 / (int64_t)sizeof(Cell);
}

void push_free(Cell *c) {
    pool.free++;
    blank_header(c);
    c->car = NIL;
    c->cdr = free_head;
    free_head = c;
}
}  // namespace

int64_t pool_cell_limit() {
    if (cell_limit < 0) cell_limit = default_limit();
    return cell_limit;
}
void pool_set_cell_limit(int64_t n) { cell_limit = std::min<int64_t>(n, INT32_MAX); }
uint64_t pool_bytes_left() {
    int64_t left = pool_cell_limit() - pool.total;
    return left > 0 ? (uint64_t)left * sizeof(Cell) : 0;
}
Cell *pool_free_head() { return free_head; }
size_t pool_grown_count() { return grown_cells; }
Cell *pool_grown_cell(size_t i) { return &slabs[i / SLAB][i % SLAB]; }
Cell *pool_static_cell(size_t i) { return &static_pool[i]; }

#ifdef QUORVEX_AUDIT
int32_t pool_reserved = 0;
#endif

// One more cell from the heap (the free count says the free list is empty,
// though it may hold reserved cells).
Cell *c_newcell_grow() {
    if (pool.total >= pool_cell_limit()) {
        if (pool_limit_hook) pool_limit_hook();
        fatal_error("no more free memory");
    }
    if (slab_next == slab_end) {
        Cell *slab = new (std::nothrow) Cell[SLAB];
        if (!slab) fatal_error("no more free memory");
        try {
            slabs.push_back(slab);
        } catch (const std::bad_alloc &) {
            delete[] slab;
            fatal_error("no more free memory");
        }
        slab_next = slab;
        slab_end = slab + SLAB;
    }
    Cell *c = slab_next++;
    grown_cells++;
    pool.total++;
    c->cdr = NIL;
    c->type = PAIR;
    c->subr_flags = 0;  // no pair mark
    c->fields_counted = 0;
    c->count = 0;
    return c;
}

// The cells to reserve are more than the free count: the ones missing are
// taken from the heap, as c_newcell would take them once the free count is
// 0, and put on the free list to be reserved.
int32_t pool_reserve_grow(int32_t k) {
    if (pool.lowest_watermark > 0) pool.lowest_watermark = 0;
    while (pool.free < k) push_free(c_newcell_grow());
    return pool.free;
}

void c_free_chain(Cell *c) {
    while (c != NIL && c->type == CHAIN) {
        Cell *next = c->cdr;
        push_free(c->car);  // the chunk
        push_free(c);
        c = next;
    }
    if (c != NIL) push_free(c);
}

void pool_start() {
    pool.lowest_watermark = STATIC_CELLS;
    for (int i = 0; i < STATIC_CELLS; i++) push_free(&static_pool[i]);
}
