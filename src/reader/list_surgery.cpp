// List surgery for scripts: rplaca, rplacd, nconc and delete change pairs in
// place; sort gives a new list. No change may make a cycle: reference
// counts can never reclaim one, and every walk of it would go round for
// ever, so a change that would make one is refused before anything changes.
#include <algorithm>
#include <vector>
#include "cells/reach.h"
#include "eval/eval.h"
#include "eval/lists.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"

namespace {
// The cells a value reaches, through symbols' values and property lists:
// a change that would reach back to the cell it changes is refused.
struct Reach : CellReach {
    explicit Reach(Cell *x) : CellReach(x, true) {}
};

// Stores v in a field of pair: a pair whose fields are counted counts the new
// value first and then gives back the old one; a temporary pair counts neither.
void store(Cell *pair, Cell *Cell::*field, Cell *v) {
    if (pair->count > 0 || pair->fields_counted) {
        c_protect(v);
        Cell *old = pair->*field;
        pair->*field = v;
        c_release(old);
    } else {
        pair->*field = v;
    }
    cells_replaced++;  // walks over running code look for their place again
    pair_marks_forget();
}

Cell *pair_arg(Cell *x, const char *msg) {
    if (x->type != PAIR || on_interpreter_stack(x)) lisp_error(msg, x);
    return x;
}

// (rplaca x v) and (rplacd x v): x with its car (cdr) now v; refused when x
// can be reached from v.
Cell *replace_field(Cell *args, Cell *Cell::*field, const char *not_pair, const char *circular) {
    Cell *x = pair_arg(arg1(args), not_pair);
    Cell *v = arg2(args);
    if (v == x || Reach(v).has(x)) lisp_error(circular, c_cons(x, v));
    store(x, field, v);
    return x;
}

Cell *subr_rplaca(Cell *args) {
    return replace_field(args, &Cell::car, "rplaca: not a pair", "rplaca: circular structure");
}
Cell *subr_rplacd(Cell *args) {
    return replace_field(args, &Cell::cdr, "rplacd: not a pair", "rplacd: circular structure");
}

Cell *last_pair(Cell *l) {
    while (l->cdr->type == PAIR) l = l->cdr;
    return l;
}

// (nconc l1 l2 ...): each list's last pair takes the next list as its cdr;
// the value is the first list that is not NIL (the last argument may be any
// object). Joining makes a cycle exactly when a list's last pair can be
// reached from a later list, so that is refused before anything is joined.
Cell *subr_nconc(Cell *args) {
    std::vector<Cell *> lists, lasts;
    for (Cell *p = args; p != NIL; p = CDR(p)) {
        Cell *l = CAR(p);
        if (l == NIL) continue;
        if (l->type != PAIR) {
            if (CDR(p) != NIL) lisp_error("nconc: not a list", l);
        } else if (on_interpreter_stack(l)) {
            lisp_error("nconc: not a list", l);
        }
        lists.push_back(l);
        lasts.push_back(l->type == PAIR ? last_pair(l) : NIL);
    }
    for (size_t j = 1; j < lists.size(); j++) {
        Reach later(lists[j]);
        for (size_t i = 0; i < j; i++)
            if (later.has(lasts[i])) lisp_error("nconc: circular structure", lists[j]);
    }
    for (size_t i = 0; i + 1 < lists.size(); i++) store(lasts[i], &Cell::cdr, lists[i + 1]);
    return lists.empty() ? NIL : lists[0];
}

// (delete item list): list without the elements equal to item, the pairs
// that hold them cut out in place; the value is the first pair kept.
Cell *subr_delete(Cell *args) {
    Cell *item = arg1(args);
    Cell *head = arg2(args);
    if (head != NIL && head->type != PAIR) lisp_error("delete: not a list", head);
    while (head->type == PAIR && equal_cells(item, head->car)) head = head->cdr;
    if (head->type != PAIR) return head;
    for (Cell *prev = head; prev->cdr->type == PAIR;) {
        Cell *p = prev->cdr;
        if (equal_cells(item, p->car)) store(prev, &Cell::cdr, p->cdr);
        else prev = p;
    }
    return head;
}

// Whether the predicate puts a before b: (pred a b) is not NIL. !
bool before(Cell *pred, Cell *a, Cell *b) {
    Cell *cells[2];
    c_newcells(cells, 2);
    cells[1]->car = b;
    cells[0]->car = a;
    cells[0]->cdr = cells[1];
    Protected call(cells[0]);
    Protected r(apply(pred, call));
    return r.get() != NIL;
}

// A stable merge sort, bottom up: runs of width 1, 2, 4 ... are merged; of
// two elements the predicate does not order, the earlier stays first.
void merge_sort(std::vector<Cell *> &v, Cell *pred) {
    std::vector<Cell *> out(v.size());
    for (size_t width = 1; width < v.size(); width *= 2) {
        for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
            size_t mid = std::min(lo + width, v.size()), hi = std::min(lo + 2 * width, v.size());
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) out[k++] = before(pred, v[j], v[i]) ? v[j++] : v[i++];
            while (i < mid) out[k++] = v[i++];
            while (j < hi) out[k++] = v[j++];
        }
        v.swap(out);
    }
}

// (sort list predicate): a new list of the elements in the predicate's
// order; the list itself is not changed. The elements are kept while the
// predicate runs, whatever it does to the list.
Cell *subr_sort(Cell *args) {
    Cell *list = arg1(args);
    Cell *pred = arg2(args);
    Protected kept(NIL);
    std::vector<Cell *> v;
    for (Cell *p = list; p != NIL; p = p->cdr) {
        if (p->type != PAIR) lisp_error("sort: not a list", list);
        v.push_back(p->car);
    }
    kept.reset(reverse_list(list));  // counts every element
    merge_sort(v, pred);
    Protected out(NIL);
    for (size_t k = v.size(); k-- > 0;) out.reset(c_cons(v[k], out));
    kept.drop();
    return out.give();
}

const BuiltinEntry list_surgery_table[] = {
    {"rplaca", K_SUBR, subr_rplaca},
    {"rplacd", K_SUBR, subr_rplacd},
    {"nconc", K_SUBR, subr_nconc},
    {"delete", K_SUBR, subr_delete},
    {"sort", K_SUBR, subr_sort},
};
}  // namespace

void init_list_surgery() { register_builtins(list_surgery_table); }
