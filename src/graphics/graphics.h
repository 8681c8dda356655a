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
// The window's close button ends graphics mode. Pressed while a program runs
// or waits (anything but the console's loop waiting for the next expression),
// it is also a break, requested as the break key requests one.

// Call before the console waits for a line from descriptor fd: gives the
// terminal back its line mode (keys may have been polled raw), and while a
// window is showing keeps it alive until fd is readable. ! "user break"
void graphics_console_wait(int fd);
// Waits at most ms milliseconds (negative: until a signal arrives) for fd to
// become readable; while a window is showing it is kept alive, and the wait
// ends after a twentieth of a second at most. Gives the terminal back its
// line mode first. 1 when fd is readable, 0 when not yet, -1 when the close
// button was pressed as a break (report it with graphics_close_break).
int graphics_console_poll(int fd, int ms);
// Takes the break the close button requested and reports "user break" (a
// script ends with it, with status 130). !
[[noreturn]] void graphics_close_break();
// After drawing or between polls: a close button pressed meanwhile. !
void graphics_check_close();
