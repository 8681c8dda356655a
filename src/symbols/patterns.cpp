// Oblist primitives and pattern matching: symbols found, hidden and removed
// by name, and the wildcard `*` matching any datum.
#include <new>
#include <unordered_set>
#include <utility>
#include "cells/cells.h"
#include "cells/report.h"
#include "symbols/objects.h"
#include "symbols/symbols.h"
#include "cells/report.h"

namespace {
// One match. A pattern and a datum that are both shared and were found to
// match once match again, so shared structure is matched once (every answer
// is conjunctive: the first mismatch ends the match).
class MatchWalk {
public:
    bool matches(Cell *pattern, Cell *datum) {
        for (;;) {
            if (pattern == sym_star) return true;
            if (equal_cells(pattern, datum)) return true;
            if (pattern->type != PAIR || datum->type != PAIR) return false;
            stack_check();
            if (pattern->count > 1 && datum->count > 1 && matched.count({pattern, datum})) return true;
            Cell *p = pattern->car, *d = datum->car;
            if (!matches(p, d)) return false;
            if (p->type == PAIR && d->type == PAIR && p->count > 1 && d->count > 1) matched.insert({p, d});
            pattern = pattern->cdr;
            datum = datum->cdr;
        }
    }

private:
    struct PairHash {
        size_t operator()(const std::pair<Cell *, Cell *> &p) const {
            return std::hash<Cell *>()(p.first) * 31 + std::hash<Cell *>()(p.second);
        }
    };
    std::unordered_set<std::pair<Cell *, Cell *>, PairHash> matched;
};
}  // namespace

Cell *match(Cell *pattern, Cell *datum) {
    try {
        MatchWalk walk;
        return truth(walk.matches(pattern, datum));
    } catch (const std::bad_alloc &) {
        fatal_error("no more free memory");
    }
}

namespace {
// The bucket pair holding the first symbol whose print name x matches.
Cell *find_entry(Cell *x, Cell **prev_out) {
    if (is_identifier(x)) x = symbol_name(x);
    Cell *prev = NIL;
    for (Cell *p = oblist[bucket_of(x)]; p != NIL; prev = p, p = p->cdr) {
        Cell *s = p->car;
        if (!is_identifier(s)) continue;  // an entry `move` turned into something else
        if (match(x, get_property(s, &pname_cell)) != NIL) {
            if (prev_out) *prev_out = prev;
            return p;
        }
    }
    return NIL;
}
}  // namespace

Cell *oblist_find(Cell *x) {
    Cell *entry = find_entry(x, nullptr);
    return entry == NIL ? NIL : entry->car;
}

Cell *subr__match(Cell *args) { return match(arg1(args), arg2(args)); }

Cell *subr_addsym(Cell *args) {
    Cell *name = arg1(args);
    return intern_in_bucket(name, has_arg2(args) ? arg2(args) : name);
}

Cell *subr_outsym(Cell *args) {
    Cell *name = arg1(args);
    return oblist_push(name, has_arg2(args) ? arg2(args) : name);
}

Cell *subr_rdpsym(Cell *args) { return oblist_find(arg1(args)); }

Cell *subr_inpsym(Cell *args) {
    Cell *x = arg1(args);
    Cell *prev = NIL;
    Cell *entry = find_entry(x, &prev);
    if (entry == NIL) return NIL;
    Cell *lookup = is_identifier(x) ? symbol_name(x) : x;
    int b = bucket_of(lookup);
    pair_changing(entry);
    if (prev == NIL) oblist[b] = entry->cdr;
    else {
        pair_changing(prev);
        prev->cdr = entry->cdr;
    }
    oblist_edits++;
    entry->cdr = NIL;
    Cell *name = c_protect(get_property(entry->car, &pname_cell));
    c_release(entry);
    c_unprotect(name);
    return name;
}
