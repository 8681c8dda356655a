// The roots of the cell store: module variables that hold a counted
// reference for the whole run, and (in the audit build) the guards that
// hold one for a while.
#include <vector>
#include "cells/cells.h"

#ifdef QUORVEX_AUDIT
GuardLink *GuardLink::top = nullptr;
#endif

namespace {
std::vector<Cell **> roots;
}  // namespace

void register_root(Cell **slot) { roots.push_back(slot); }
const std::vector<Cell **> &registered_roots() { return roots; }
