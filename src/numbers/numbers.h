// Numbers and strings: arithmetic and comparison, mathematical functions,
// random numbers, length, and, or and string<.
#pragma once
#include <string>
#include "cells/cells.h"

// Registers the module's built-ins in their fixed order. !
void init_numbers();

// ---------------------------------------------------------------- texts for scripts
// Registers the string built-ins for scripts, after every other built-in. !
void init_strings_more();
