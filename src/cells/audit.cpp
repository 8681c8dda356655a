// The reference-count audit: walks every root and checks that each cell's
// count equals the counted references to it, that the free list and the
// counters agree with the pool, and lists cells in use that no root reaches.
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "cells/cells.h"
#include "printer/printer.h"

#ifdef QUORVEX_AUDIT
GuardLink *GuardLink::top = nullptr;
#endif

namespace {
std::vector<Cell **> roots;

bool is_static_constant(Cell *c) {
    return c == &nil_cell || c == &t_cell || c == &pname_cell || c == &unbound_cell;
}

// The counted references a cell in use holds to others.
template <class F> void counted_fields(Cell *c, F f) {
    if (c->type == PAIR && c->count > 0) {
        f(c->car);
        f(c->cdr);
    } else if (c->type == SYMBOL || c->type == CONSTANT) {
        f(c->car);
        f(c->cdr);
    }
}
}  // namespace

void register_root(Cell **slot) { roots.push_back(slot); }

AuditResult audit_cells() {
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
    std::unordered_set<Cell *> free_set, owned;
    size_t free_seen = 0;
    for (Cell *p = pool_free_head(); p != NIL && free_seen <= cells.size(); p = p->cdr) {
        free_set.insert(p);
        free_seen++;
    }
    if ((int64_t)free_seen != pool.free) {
        r.pool_errors++;
        r.report += "free list length disagrees with the free count\n";
    }
    if (pool.lowest_watermark > pool.free) {
        r.pool_errors++;
        r.report += "lowest watermark above the free count\n";
    }
    for (Cell *c : cells)
        if (!free_set.count(c) && c->type == CHAIN)
            for (Cell *n = c; n != NIL; n = n->cdr) {
                if (n != c) owned.insert(n);
                owned.insert(n->car);
            }
    // Expected counts.
    std::unordered_map<Cell *, int64_t> expected;
    auto add = [&](Cell *x) {
        if (x != NIL) expected[x]++;
    };
    for (Cell **slot : roots) add(*slot);
#ifdef QUORVEX_AUDIT
    for (GuardLink *g = GuardLink::top; g; g = g->below) add(*g->slot);
#endif
    add(thrown_value);
    for (Cell *s : {&t_cell, &pname_cell, &unbound_cell, &nil_cell}) counted_fields(s, add);
    for (Cell *c : cells)
        if (!free_set.count(c) && !owned.count(c)) counted_fields(c, add);
    for (Cell *c : cells) {
        if (free_set.count(c) || owned.count(c) || c->type == CONSTANT) continue;
        int64_t want = expected.count(c) ? expected[c] : 0;
        if (want != c->count) {
            if (r.mismatches++ < 20) {
                snprintf(line, sizeof line, "count %d, expected %lld: ", c->count, (long long)want);
                r.report += line + print_to_string(c, READABLE).substr(0, 120) + "\n";
            }
        }
    }
    // Reachability from the roots, for the list of leaks.
    std::unordered_set<Cell *> seen;
    std::vector<Cell *> todo;
    auto visit = [&](Cell *x) {
        if (x != NIL && !is_static_constant(x) && seen.insert(x).second) todo.push_back(x);
    };
    for (Cell **slot : roots) visit(*slot);
#ifdef QUORVEX_AUDIT
    for (GuardLink *g = GuardLink::top; g; g = g->below) visit(*g->slot);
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
    for (Cell *c : cells) {
        if (free_set.count(c) || owned.count(c) || seen.count(c)) continue;
        if (r.leaks++ < 20) {
            snprintf(line, sizeof line, "unreachable cell, count %d: ", c->count);
            r.report += line + print_to_string(c, READABLE).substr(0, 120) + "\n";
        }
    }
    return r;
}
