// What a cell can reach: the test that keeps a change made in place (move,
// rplaca, rplacd, nconc) from making a cycle, which reference counts can
// never reclaim and which would send every walk of the structure round for
// ever.
#pragma once
#include <unordered_set>
#include "cells/cells.h"

// The cells reachable from `from` through pairs and the values of the
// symbols met (and their property lists when asked), each looked at once.
class CellReach {
public:
    CellReach(Cell *from, bool through_property_lists);
    bool has(Cell *x) const { return seen.count(x) != 0; }

private:
    std::unordered_set<Cell *> seen;
};
