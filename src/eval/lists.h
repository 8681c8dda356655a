// List utilities the evaluator's built-ins and the modules above share.
#pragma once
#include "cells/cells.h"

Cell *reverse_list(Cell *list);       // temp; ! improper lists
Cell *append2(Cell *a, Cell *b);      // temp; shares b; !
