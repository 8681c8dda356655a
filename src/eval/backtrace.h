// Where the last error happened: the calls an error report's unwind
// abandoned, innermost first, kept as text so that nothing stays counted.
#pragma once
#include "cells/cells.h"

// The form being run from a loaded file: its file and the line it began on
// (nested loads stack; the console has none).
struct LoadPosition {
    const char *file;
    int line;
    const LoadPosition *below;
    static const LoadPosition *top;
    LoadPosition(const char *f, int l) : file(f), line(l), below(top) { top = this; }
    ~LoadPosition() { top = below; }
    LoadPosition(const LoadPosition &) = delete;
    LoadPosition &operator=(const LoadPosition &) = delete;
};

// Records one abandoned call of fn with n argument values, when the unwind
// that abandons it is an error's; never raises. Called only on the unwind
// path of a call, so a call that returns costs nothing.
void backtrace_record(Cell *fn, Cell *const *values, int n);
// The same with the arguments as a list.
void backtrace_record_list(Cell *fn, Cell *args);
// Writes the recorded calls, one a line, to s; false when there are none.
bool backtrace_write(class Stream *s);

void init_backtrace();  // registers backtrace, after the specified built-ins
