// The numbers-and-strings initialiser: one table in registration order.
#include "numbers/builtins.h"
#include "numbers/numbers.h"
#include "symbols/symbols.h"

namespace {
// A row inserted or moved here shifts the registration position of the rows after it. The special
// forms and and or have no row, as they take unevaluated forms.
const BuiltinEntry numbers_table[] = {
    {"length", K_READER, subr_length},
    {"+", K_READER, subr_add},
    {"-", K_READER, subr_subtract},
    {"rem", K_READER, subr_rem},
    {"floor", K_SUBR, subr_floor},
    {"*", K_READER, subr_multiply},
    {"/", K_SUBR, subr_divide},
    {">", K_READER, subr_greater},
    {"<", K_READER, subr_less},
    {"string<", K_SUBR, subr_string_less},
    {"abs", K_READER, subr_abs},
    {"random", K_SUBR, subr_random},
    {"seed", K_SUBR, subr_seed},
    {"float", K_SUBR, subr_float},
    {"zerop", K_READER, subr_zerop},
    {"log", K_SUBR, subr_log},
    {"log10", K_SUBR, subr_log10},
    {"exp", K_SUBR, subr_exp},
    {"sin", K_SUBR, subr_sin},
    {"cos", K_SUBR, subr_cos},
    {"asin", K_SUBR, subr_asin},
    {"acos", K_SUBR, subr_acos},
};
}  // namespace

// The table has no end marker and no count is passed, so its length has to come from the array
// type; a plain pointer would lose it.
void init_numbers() { register_builtins(numbers_table); }
