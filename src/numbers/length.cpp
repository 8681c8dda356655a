// length of lists, strings and symbol names.
#include "cells/report.h"
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

namespace {
// Pairs along the second fields; a dotted end is reported with its value.
// ! "not PAIR for CDR", "user break". Beyond 32767 pairs the count wraps like every fixnum.
int16_t list_length(Cell *list) {
    int16_t n = 0;
    for (Cell *p = list; p != NIL; p = CDR(p)) {
        break_check();  // a long list is stopped by the break key
        n = wrap16(n + 1);
    }
    return n;
}
}  // namespace

// Anything that is neither a list, a string nor a name has length 0.
Cell *subr_length(Cell *args) {
    Cell *x = arg1(args);
    if (x == NIL) return c_fixnum(0);
    if (is_pair(x)) return c_fixnum(list_length(x));
    int16_t n = c_textlen(x);
    return c_fixnum(n < 0 ? 0 : n);
}
