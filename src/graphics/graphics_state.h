// State of the graphics module shared by the drawing, event and 3D-view
// built-ins: the open flag, the field-unit conversion factors, and helpers.
#pragma once
#include <cstdint>
#include "cells/cells.h"

// The drawing field is 6400 x 4800 units, origin at the bottom left.
inline constexpr int FIELD_WIDTH = 6400;
inline constexpr int FIELD_HEIGHT = 4800;

struct GraphicsState {
    int16_t open = 0;  // 1 while graphics mode is open
    int16_t s = 10;    // field units per pixel
    float a = 1.0f;    // x aspect / y aspect of a pixel
    int16_t H = 0;     // pixel rows
    int16_t W = 0;     // pixel columns times a
};
extern GraphicsState gfx;

// Truncates toward zero and keeps the low 16 bits, as a 32-bit conversion
// followed by a 16-bit store would; NaN and values beyond 32 bits give 0.
int16_t low16(double v);

// Field units to pixels: the integer rule and the float rule.
int16_t pixel_x_of(int16_t x);
int16_t pixel_y_of(int16_t y);
int16_t pixel_x_of_float(float x);
int16_t pixel_y_of_float(float y);
// A pointer position in pixels to field units.
int16_t field_x_of(int px);
int16_t field_y_of(int py);

bool graphics_ready();  // the flag is 1 and the screen is open
// Reports "<who>: graphics mode is closed" with args when it is not open. !
void require_open(const char *who, Cell *args);
// After drawing: lets the window repaint when a frame is due; a close
// button pressed meanwhile is a break. !
void drawn();

Cell *fix_pair(int16_t car, int16_t cdr);            // temp; !
// A new list (v0 ... vn-1) of n fixnums, headed by head when one is given.
Cell *fix_list(const int16_t *v, int n, Cell *head = nullptr);  // temp; !

// Built-ins other files of the module call.
Cell *subr_line(Cell *args);      // t; !
Cell *subr_lineview(Cell *args);  // temp or NIL; !
Cell *subr_getevent(Cell *args);  // temp; !
