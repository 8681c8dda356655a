// System services: time, processes, environment, directories, files and
// number/text conversions, and the choice of the start-up file.
#pragma once
#include <string>
#include "cells/cells.h"

// Fixes the time zone and the difference-time mark, registers the built-ins
// (catch and throw among them) and the keywords :direction :input :output,
// and returns the start-up file name: LISPINIT, else "init.lsp". !
std::string init_system();
