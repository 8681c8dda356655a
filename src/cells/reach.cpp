// The cells a cell can reach, walked with a work stack, never by recursion.
#include <vector>
#include "cells/reach.h"

CellReach::CellReach(Cell *from, bool through_property_lists) {
    std::vector<Cell *> todo{from};
    while (!todo.empty()) {
        Cell *p = todo.back();
        todo.pop_back();
        while (p != NIL && seen.insert(p).second) {
            if (p->type == SYMBOL) {
                if (through_property_lists) todo.push_back(p->cdr);
                p = p->car;
            } else if (p->type == PAIR) {
                todo.push_back(p->car);
                p = p->cdr;
            } else {
                break;
            }
        }
    }
}
