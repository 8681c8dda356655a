// Start-up of the cell store: the free list of the static block and the
// well-known slots of the static constants.
#include "cells/cells.h"

void pool_start();

void init_cells() {
    pool_start();
    well_known[WK_T] = &t_cell;
    well_known[WK_PNAME] = &pname_cell;
}
