// Readings and results shared by the numeric built-ins of this folder: 16-bit
// wrap-around, and float-to-fixnum conversion that is defined for every float.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include "cells/cells.h"
#include "cells/fixnum.h"
#include "printer/printer.h"

namespace numeric {
inline bool is_float(Cell *x) { return x->type == FLOAT; }  // x borrowed, never NIL-checked: NIL is a constant


// An integral value reduced modulo 2^32 and read as a signed 32-bit integer;
// NaN and the infinities, which have no integer value, give 0.
inline int32_t wrap32(double integral) {
    if (!std::isfinite(integral)) return 0;
    double m = std::fmod(integral, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return (int32_t)(uint32_t)m;
}

// The integer reading of a float: truncated toward zero, low 16 bits.
inline int16_t int_of_float(float f) { return wrap16(wrap32(std::trunc((double)f))); }

// The integer reading of a number, as cir gives it but defined also for an
// infinite float. ! fatal "nil passed to fixp", "non-integer passed to cir"
inline int16_t int_reading(Cell *x) {
    if (x != NIL && x->type == FLOAT) return int_of_float(x->flo);
    return cir(x);
}

// A new float rounded to single precision; every NaN is the one quiet NaN, so
// that it prints the same whatever operation made it. temp; !
inline Cell *new_float(double v) {
    if (std::isnan(v)) return c_float(std::numeric_limits<float>::quiet_NaN());
    return c_float((float)v);
}
// The common call of a two-argument built-in: exactly two fixnums. Gives
// op's result, or nullptr for any other argument list, which then takes the
// general path (and its reports). temp or held, as op gives it; !
template <class Op>
[[gnu::always_inline]] inline Cell *two_fixnums(Cell *args, Op op) {
    if (args->type != PAIR) return nullptr;
    Cell *rest = args->cdr;
    if (rest->type != PAIR || rest->cdr != NIL) return nullptr;
    Cell *x = args->car, *y = rest->car;
    if (x->type != FIXNUM || y->type != FIXNUM) return nullptr;
    return op(x->fix, y->fix);
}
}  // namespace numeric
