// The marks the evaluator keeps in pairs' flags bytes, and the list of the
// cells that carry them, so that a change to any of them clears them all.
#include <cstddef>
#include "cells/cells.h"

namespace {
constexpr size_t MARKED_CELLS = 4096;
Cell *marked[MARKED_CELLS];  // may hold cells freed and taken again since
size_t marked_count = 0;
}  // namespace

void pair_marks_remember(Cell *const *cells, int n) {
    if (marked_count + n > MARKED_CELLS) pair_marks_forget();
    for (int i = 0; i < n; i++) marked[marked_count++] = cells[i];
}

void pair_marks_forget() {
    // A cell freed since carries no mark; one taken again as a pair has no
    // other use for the byte, one taken as another type keeps its own.
    for (size_t i = 0; i < marked_count; i++)
        if (marked[i]->type == PAIR) marked[i]->subr_flags = 0;
    marked_count = 0;
}
