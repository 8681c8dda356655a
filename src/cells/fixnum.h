// Fixnum arithmetic of two 16-bit numbers, defined once for the built-ins
// and for the evaluator, which computes the common calls itself: sums and
// differences wrap in 16 bits; comparisons give t or NIL.
#pragma once
#include <cstdint>
#include "cells/cells.h"

// Two's-complement reduction of an exact integer to 16 bits.
inline int16_t wrap16(int32_t v) { return (int16_t)(uint16_t)(uint32_t)v; }

[[gnu::always_inline]] inline int16_t fix_sum(int16_t a, int16_t b) { return wrap16(a + b); }
[[gnu::always_inline]] inline int16_t fix_difference(int16_t a, int16_t b) { return wrap16(a - b); }
[[gnu::always_inline]] inline Cell *fix_add(int16_t a, int16_t b) { return c_fixnum(fix_sum(a, b)); }              // temp; !
[[gnu::always_inline]] inline Cell *fix_subtract(int16_t a, int16_t b) { return c_fixnum(fix_difference(a, b)); }  // temp; !
// The remainder of a division by b, never 0: the sign of a; -32768 rem -1 is 0.
[[gnu::always_inline]] inline int16_t fix_remainder(int16_t a, int16_t b) { return wrap16((int32_t)a % b); }
// The product when it fits in 16 bits (false: the product is a float's).
[[gnu::always_inline]] inline bool fix_product(int16_t a, int16_t b, int16_t &out) {
    int32_t exact = (int32_t)a * b;
    if (exact < INT16_MIN || exact > INT16_MAX) return false;
    out = (int16_t)exact;
    return true;
}
[[gnu::always_inline]] inline Cell *fix_less(int16_t a, int16_t b) { return truth(a < b); }
[[gnu::always_inline]] inline Cell *fix_greater(int16_t a, int16_t b) { return truth(a > b); }
