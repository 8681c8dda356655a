// Start-up of the interpreter for unit tests, once per test binary, and
// helpers that read Lisp text and check the audit.
#pragma once
#include <string>
#include "cells/cells.h"

void start_interpreter_once();
Cell *read_text(const std::string &text);  // temp: the first expression of text
std::string printed(Cell *x);              // readable form
// Fails the current test when the audit finds a count mismatch or a pool error.
void expect_audit_clean();
