// The numbers-and-strings initialiser.
#include "numbers/numbers.h"
#include "symbols/symbols.h"

void init_numbers() {}
