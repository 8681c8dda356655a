// Graphics and events: line graphics in field units, event input, the 3D
// view, over our own screen, window and input layer.
#pragma once
#include "cells/cells.h"

// ---------------------------------------------------------------- start-up
// Registers the graphics and event built-ins and the event symbols, and
// hooks graphics_close_if_open into the error reports.
void init_graphics();
// Resets the sine and cosine memos and registers the 3D-view built-ins.
void init_view3d();
// Registers draw-cells, after every other built-in.
void init_draw_cells();

// ---------------------------------------------------------------- graphics mode
// Leaves graphics mode if it is open and gives the terminal back its line
// mode.  Never reports; safe to call from the error reports.
void graphics_close_if_open();
bool graphics_is_open();

// ---------------------------------------------------------------- the console
// Call before the console waits for a line from descriptor fd: gives the
// terminal back its line mode (keys may have been polled raw), and while a
// window is showing keeps it alive until fd is readable.  Never reports.
void graphics_console_wait(int fd);
