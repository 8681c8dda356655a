// The terminal read for the line editor (console.cpp only): one character at
// a time, decoded from UTF-8 with every other byte kept (console_text.h),
// the window kept alive meanwhile, and the prompt drawn again when the
// interpreter was stopped (Ctrl-Z) and continued.
#pragma once
#include <cstdio>

// Installs the handler that notes a continue after a stop.
void editor_keys_start();
// The editor's character source; EOF at the end of input, after Ctrl-C, or
// when the window's close button was pressed as a break.
int editor_getc(FILE *);
// Before each line: a stop noted earlier needs no redrawing of this one.
void editor_keys_new_line();
// True once after the close button ended a line as a break; the characters
// read ahead are dropped with it (as after Ctrl-C, see editor_keys_drop).
bool editor_keys_take_window_break();
void editor_keys_drop();
