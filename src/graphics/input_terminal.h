// The terminal as a key source when no window is open (input.cpp only).
#pragma once

#include <cstddef>

// Reads whatever bytes are waiting on standard input without blocking, after
// switching the terminal to no echo and no line buffering the first time.
// Returns -1 when standard input is not a terminal.
int terminal_read(unsigned char *buf, size_t max);
// Waits up to ms milliseconds for standard input to become readable.
void terminal_wait(int ms);
void terminal_restore();
