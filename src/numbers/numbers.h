// Numbers and strings: arithmetic and comparison, mathematical functions,
// random numbers, length, and, or and string<.
#pragma once
#include "cells/cells.h"

// Registers the module's built-ins in their fixed order. !
void init_numbers();
