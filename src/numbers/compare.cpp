// zerop and the two orderings: floats are compared as floats, two fixnums
// as 16-bit integers. Only the first two arguments take part.
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

Cell *subr_zerop(Cell *args) {
    if (args == NIL) lisp_error("parameter to ZEROP is not a number", NIL);
    return truth(cflor(arg1(args)) == 0.0f);
}

namespace {
// Negative when x < y, positive when x > y, 0 when equal or unordered (NaN).
// ! the reports of cir and cflor, "not PAIR for CAR" for a missing argument
int order(Cell *args) {
    Cell *x = arg1(args);
    Cell *y = arg2(args);
    if (is_float(x) || is_float(y)) {
        float a = cflor(x), b = cflor(y);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    int16_t a = cir(x), b = cir(y);
    return a < b ? -1 : a > b ? 1 : 0;
}
}  // namespace

Cell *subr_greater(Cell *args) {
    if (Cell *r = two_fixnums(args, fix_greater)) return r;
    return truth(order(args) > 0);
}
Cell *subr_less(Cell *args) {
    if (Cell *r = two_fixnums(args, fix_less)) return r;
    return truth(order(args) < 0);
}
