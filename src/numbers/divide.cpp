// Quotients and remainders. An exact zero divisor is reported rather than
// divided by; a float zero divisor in / gives the IEEE infinity or NaN.
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

namespace {
// ! always, with the borrowed argument list as the offending object
[[noreturn]] void quotient_by_zero(Cell *args) { lisp_error("Attempt to divide by zero in QUOTIENT", args); }

// The fixnum 0 (x borrowed).
bool exact_zero(Cell *x) { return x != NIL && x->type == FIXNUM && x->fix == 0; }

// Two fixnums: an exact quotient stays a fixnum; -32768 / -1, whose quotient
// has no fixnum, gives the float 32768.0 as an overflowing product does.
// temp; ! (b is never 0)
Cell *fixnum_quotient(int16_t a, int16_t b) {
    int32_t q = (int32_t)a / b;
    if ((int32_t)a % b != 0) return new_float((float)a / (float)b);
    if (q > INT16_MAX) return new_float((double)q);
    return c_fixnum((int16_t)q);
}
}  // namespace

// The reciprocal of one argument (always a float), or the quotient of the
// first two. Arguments are read before the divisor is tested, so a
// non-number is reported as such.
Cell *subr_divide(Cell *args) {
    Cell *x = arg1(args);
    if (!has_arg2(args)) {
        float v = cflor(x);
        if (exact_zero(x)) quotient_by_zero(args);
        return new_float(1.0f / v);
    }
    Cell *y = arg2(args);
    if (is_float(x) || is_float(y)) {
        float a = cflor(x), b = cflor(y);
        if (exact_zero(y)) quotient_by_zero(args);
        return new_float(a / b);
    }
    int16_t a = cir(x), b = cir(y);
    if (b == 0) quotient_by_zero(args);
    return fixnum_quotient(a, b);
}

// The divisor is tested as zerop tests it, so a missing one is reported as
// zerop's missing argument.
Cell *subr_rem(Cell *args) {
    if (subr_zerop(rest_of(args)) != NIL) lisp_error("Attempt to divide by zero in REMAINDER", args);
    Cell *x = arg1(args);
    Cell *y = arg2(args);
    if (is_float(x) || is_float(y)) return new_float(std::fmod(cflor(x), cflor(y)));
    return c_fixnum(fix_remainder(cir(x), cir(y)));
}
