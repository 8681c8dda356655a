// The interpreter's one pseudo-random generator: a 32-bit linear
// congruential state, 1 at start-up, changed only by random and seed.
#include "numbers/builtins.h"
#include "numbers/numeric.h"

using namespace numeric;

namespace {
uint32_t random_state = 1;

// Bits 16..30 of the next state: 0..32767.
int32_t draw() {
    random_state = random_state * 22695477u + 1u;
    return (int32_t)((random_state >> 16) & 0x7fffu);
}
}  // namespace

// (random n) is a draw modulo n, truncating, so a negative n gives 0..|n|-1.
// (random 0) has no result: it is reported and draws nothing.
Cell *subr_random(Cell *args) {
    int32_t n = args == NIL ? 32000 : int_reading(arg1(args));
    if (n == 0) lisp_error("Attempt to divide by zero in RANDOM", args);
    return c_fixnum((int16_t)(draw() % n));
}

// The argument truncated to 32 bits, as a float, is both the result and,
// in its low 16 bits taken unsigned, the new state.
Cell *subr_seed(Cell *args) {
    float f = (float)wrap32(std::trunc((double)cflor(arg1(args))));
    random_state = (uint16_t)(uint64_t)(int64_t)f;
    return c_float(f);
}
