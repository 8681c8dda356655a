// Private to the symbols module: the built-ins of slots and oblist primitives
// and the symbols the module holds.
#pragma once
#include "cells/cells.h"

extern Cell *sym_star, *sym_slot_not_found, *sym_class, *sym_super_classes;

Cell *subr__match(Cell *args);
Cell *subr_outsym(Cell *args);
Cell *subr_addsym(Cell *args);
Cell *subr_rdpsym(Cell *args);
Cell *subr_inpsym(Cell *args);
Cell *subr_slot(Cell *args);
