// Numbers and strings: arithmetic and comparison, mathematical functions,
// random numbers, length, and, or and string<.
#pragma once
#include "cells/cells.h"

void init_numbers();
