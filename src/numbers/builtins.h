// The built-ins of the numbers-and-strings module, for its registration
// table. Each takes its argument list borrowed and returns a temp, or a held
// cell where noted; all are !.
#pragma once
#include "cells/cells.h"

// ---------------------------------------------------------------- lists, strings, logic
Cell *subr_length(Cell *args);     // temp fixnum; !
Cell *subr_string_less(Cell *args);// t or NIL; !

// ---------------------------------------------------------------- arithmetic
Cell *subr_add(Cell *args);        // temp; !
Cell *subr_subtract(Cell *args);   // temp; !
Cell *subr_multiply(Cell *args);   // temp; !
Cell *subr_divide(Cell *args);     // temp; !
Cell *subr_rem(Cell *args);        // temp; !
Cell *subr_floor(Cell *args);      // temp, or the held argument itself when not a float; !
Cell *subr_abs(Cell *args);        // temp; !
Cell *subr_float(Cell *args);      // temp; !

// ---------------------------------------------------------------- comparison
Cell *subr_zerop(Cell *args);      // t or NIL; !
Cell *subr_greater(Cell *args);    // t or NIL; !
Cell *subr_less(Cell *args);       // t or NIL; !

// ---------------------------------------------------------------- mathematical functions
Cell *subr_log(Cell *args);        // temp float; !
Cell *subr_log10(Cell *args);      // temp float; !
Cell *subr_exp(Cell *args);        // temp float; !
Cell *subr_sin(Cell *args);        // temp float; !
Cell *subr_cos(Cell *args);        // temp float; !
Cell *subr_asin(Cell *args);       // temp float; !
Cell *subr_acos(Cell *args);       // temp float; !

// ---------------------------------------------------------------- random numbers
Cell *subr_random(Cell *args);     // temp fixnum; !
Cell *subr_seed(Cell *args);       // temp float; !
