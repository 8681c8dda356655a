// floor, abs and float: changing a number's kind or dropping its fraction.
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

// Only a float is floored; anything else comes back itself, unchecked.
Cell *subr_floor(Cell *args) {
    Cell *x = arg1(args);
    if (!is_float(x)) return x;
    return c_fixnum(wrap16(wrap32(std::floor((double)x->flo))));
}

// A float loses its fraction first: (abs -2.5) is 2.0. The absolute value of
// -32768 is -32768, in either kind.
Cell *subr_abs(Cell *args) {
    Cell *x = arg1(args);
    int16_t v = int_reading(x);
    int16_t a = v < 0 ? wrap16(-(int32_t)v) : v;
    return is_float(x) ? new_float(a) : c_fixnum(a);
}

Cell *subr_float(Cell *args) { return new_float(cflor(arg1(args))); }
