// The reference-count audit: walks every root and checks that each cell's
// count equals the counted references to it, that the free list and the
// counters agree with the pool, and lists cells in use that no root reaches.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>
#include "cells/cells.h"
#include "eval/reserved.h"
#include "printer/printer.h"
#include "toplevel/toplevel.h"

namespace {

bool is_static_constant(Cell *c) {
    return c == &nil_cell || c == &t_cell || c == &pname_cell || c == &unbound_cell;
}

// The counted references a cell in use holds to others.
template <class F> void counted_fields(Cell *c, F f) {
    if (c->type == PAIR && (c->count > 0 || c->fields_counted)) {
        f(c->car);
        f(c->cdr);
    } else if (c->type == SYMBOL || c->type == CONSTANT) {
        f(c->car);
        f(c->cdr);
    }
}

// Finds a cell's position among all the cells of the pool without hashing:
// the pool is a few contiguous runs (the static block and the slabs), so an
// address is found by a binary search over the runs.
class CellIndex {
    struct Run {
        uintptr_t begin, end;  // [begin, end) in bytes
        size_t first;          // the position of the run's first cell
    };
    std::vector<Run> runs;

  public:
    explicit CellIndex(const std::vector<Cell *> &cells) {
        for (size_t i = 0; i < cells.size(); i++) {
            uintptr_t a = reinterpret_cast<uintptr_t>(cells[i]);
            if (!runs.empty() && runs.back().end == a)
                runs.back().end += sizeof(Cell);
            else
                runs.push_back({a, a + sizeof(Cell), i});
        }
        std::sort(runs.begin(), runs.end(), [](const Run &x, const Run &y) { return x.begin < y.begin; });
    }
    // The position of x, or -1 for a cell outside the pool. x is borrowed.
    int64_t find(const Cell *x) const {
        uintptr_t a = reinterpret_cast<uintptr_t>(x);
        auto it = std::upper_bound(runs.begin(), runs.end(), a,
                                   [](uintptr_t v, const Run &run) { return v < run.begin; });
        if (it == runs.begin()) return -1;
        --it;
        if (a >= it->end || (a - it->begin) % sizeof(Cell) != 0) return -1;
        return (int64_t)(it->first + (a - it->begin) / sizeof(Cell));
    }
};
}  // namespace


AuditResult audit_cells(const std::vector<Cell *> &recount) {
    AuditResult r;
    char line[200];
    // Every cell of the pool, and which of them are free or owned by a chain.
    std::vector<Cell *> cells;
    for (int i = 0; i < STATIC_CELLS; i++) cells.push_back(pool_static_cell(i));
    for (size_t i = 0; i < pool_grown_count(); i++) cells.push_back(pool_grown_cell(i));
    if ((int64_t)cells.size() != pool.total) {
        r.pool_errors++;
        r.report += "pool total disagrees with the cells obtained\n";
    }
    const CellIndex index(cells);
    const size_t n = cells.size();
    std::vector<char> is_free(n, 0), owned(n, 0), seen(n, 0);
    size_t free_seen = 0, free_not_blank = 0;
    for (Cell *p = pool_free_head(); p != NIL && free_seen <= n; p = p->cdr) {
        int64_t i = index.find(p);
        if (i >= 0) is_free[i] = 1;
        if (p->type != FREE_TYPE || p->count != 0 || p->fields_counted) free_not_blank++;  // c_newcell relies on all three
        free_seen++;
    }
    if (free_not_blank) {
        r.pool_errors++;
        r.report += "a free cell that is not a pair at count 0\n";
    }
#ifdef QUORVEX_AUDIT
    const int64_t reserved = pool_reserved;
#else
    const int64_t reserved = 0;
#endif
    if ((int64_t)free_seen != pool.free + reserved) {
        r.pool_errors++;
        r.report += "free list length disagrees with the free count\n";
    }
    if (pool.lowest_watermark > pool.free) {
        r.pool_errors++;
        r.report += "lowest watermark above the free count\n";
    }
    auto mark_owned = [&](Cell *x) {
        int64_t i = index.find(x);
        if (i >= 0) owned[i] = 1;
    };
    for (size_t i = 0; i < n; i++)
        if (!is_free[i] && cells[i]->type == CHAIN)
            for (Cell *c = cells[i]; c != NIL; c = c->cdr) {
                if (c != cells[i]) mark_owned(c);
                mark_owned(c->car);
            }
    auto live = [&](size_t i) { return !is_free[i] && !owned[i]; };
    // Expected counts: references to cells outside the pool (the static
    // constants) are not checked.
    std::vector<int64_t> expected(n, 0);
    auto add = [&](Cell *x) {
        int64_t i = x != NIL ? index.find(x) : -1;
        if (i >= 0) expected[i]++;
    };
    for (Cell **slot : registered_roots()) add(*slot);
#ifdef QUORVEX_AUDIT
    for (GuardLink *g = GuardLink::top; g; g = g->below) add(*g->slot);
    for (StackRoots *s = StackRoots::top; s; s = s->below) s->each(add);
#endif
    add(thrown_value);
    for (Cell *s : {&t_cell, &pname_cell, &unbound_cell, &nil_cell}) counted_fields(s, add);
    for (size_t i = 0; i < n; i++)
        if (live(i)) counted_fields(cells[i], add);
    for (Cell *c : recount) {
        int64_t i = index.find(c);
        if (i >= 0 && live(i) && c->type != CONSTANT) c->count = (int32_t)expected[i];
    }
    for (size_t i = 0; i < n; i++) {
        Cell *c = cells[i];
        if (!live(i) || c->type == CONSTANT) continue;
        if (expected[i] != c->count) {
            if (r.mismatches++ < 20) {
                snprintf(line, sizeof line, "count %d, expected %lld: ", c->count, (long long)expected[i]);
                r.report += line + print_to_string(c, READABLE).substr(0, 120) + "\n";
            }
        }
    }
    // Reachability from the roots, for the list of leaks.
    std::vector<Cell *> todo;
    auto visit = [&](Cell *x) {
        if (x == NIL || is_static_constant(x)) return;
        int64_t i = index.find(x);
        if (i >= 0 && !seen[i]) {
            seen[i] = 1;
            todo.push_back(x);
        }
    };
    for (Cell **slot : registered_roots()) visit(*slot);
#ifdef QUORVEX_AUDIT
    for (GuardLink *g = GuardLink::top; g; g = g->below) visit(*g->slot);
    for (StackRoots *s = StackRoots::top; s; s = s->below) s->each(visit);
#endif
    visit(thrown_value);
    for (Cell *s : {&t_cell, &pname_cell, &unbound_cell, &nil_cell}) {
        visit(s->car);
        visit(s->cdr);
    }
    while (!todo.empty()) {
        Cell *c = todo.back();
        todo.pop_back();
        if (c->type == PAIR || c->type == SYMBOL || c->type == CONSTANT) {
            visit(c->car);
            visit(c->cdr);
        }
    }
    for (size_t i = 0; i < n; i++) {
        if (!live(i) || seen[i]) continue;
        if (r.leaks++ < 20) {
            snprintf(line, sizeof line, "unreachable cell, count %d: ", cells[i]->count);
            r.report += line + print_to_string(cells[i], READABLE).substr(0, 120) + "\n";
        }
    }
    return r;
}
