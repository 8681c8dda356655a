// The evaluator's records on the machine stack.
//
// Cells counted as taken while a call keeps its records (arguments, saved
// bindings) on the machine stack instead of in cells: the counters (the
// prompt, room, the lowest watermark) move as if those cells were taken and
// freed, and a cell comes from the heap at the same moments. An unwind
// gives the reservation back.
#pragma once
#include <functional>
#include "cells/cells.h"

// The counted references a frame of the evaluator keeps in its own records on
// the machine stack; the audit build lists them as roots.
#ifdef QUORVEX_AUDIT
struct StackRoots {
    StackRoots *below;
    static StackRoots *top;
    StackRoots() : below(top) { top = this; }
    virtual ~StackRoots() { top = below; }
    virtual void each(const std::function<void(Cell *)> &f) const = 0;
    StackRoots(const StackRoots &) = delete;
    StackRoots &operator=(const StackRoots &) = delete;
};
#endif

struct ReservedCells {
    int32_t k = 0;
    ReservedCells() = default;
    [[gnu::always_inline]] explicit ReservedCells(int32_t n) { add(n); }
    [[gnu::always_inline]] ~ReservedCells() {
        if (k) pool_unreserve(k);
    }
    ReservedCells(const ReservedCells &) = delete;
    ReservedCells &operator=(const ReservedCells &) = delete;
    [[gnu::always_inline]] void add(int32_t n) {  // ! "no more free memory"
        pool_reserve(n);
        k += n;
    }
    // add, when the count after it is known (a constant): k is then
    // written, not read.
    [[gnu::always_inline]] void add_making(int32_t n, int32_t after) {  // !
        pool_reserve(n);
        k = after;
    }
    [[gnu::always_inline]] void add_for_making(int32_t n, Cell *v, int32_t after) {  // !
        pool_reserve_for(n, v);
        k = after;
    }
    // add, for a caller about to count v, a value nothing counts yet. !
    [[gnu::always_inline]] void add_for(int32_t n, Cell *v) {
        pool_reserve_for(n, v);
        k += n;
    }
    // One of the reserved cells, taken for use. temp
    [[gnu::always_inline]] Cell *take() {
        k--;
        return c_newcell_reserved();
    }
    // give_back, when k is known (n) to the caller.
    [[gnu::always_inline]] void give_back_known(int32_t n) {
        pool_unreserve(n);
        k = 0;
    }
    [[gnu::always_inline]] void give_back() {
        pool_unreserve(k);
        k = 0;
    }
};
