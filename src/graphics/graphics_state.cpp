// The graphics module's state, its field-unit conversions, and the checks
// and result builders the built-ins share.
#include "graphics/graphics_state.h"

#include <cmath>

#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/screen.h"
#include "printer/printer.h"

// Converts between field units and pixels with the factors in gfx, which graphopen sets, guards
// the built-ins against a closed screen, and builds their list results. A built-in calls
// require_open before it touches the screen and drawn once it has painted; either can end in an
// error report.
GraphicsState gfx;

int16_t low16(double v) {
    double t = std::trunc(v);
    if (!(t > -2147483648.0 && t < 2147483648.0)) return 0;  // NaN or beyond 32 bits
    return (int16_t)(uint16_t)(uint32_t)(int32_t)t;
}

int16_t pixel_x_of(int16_t x) { return low16((float)(int16_t)(x / gfx.s) / gfx.a); }
// The field's origin is at the bottom while pixel rows count from the top: with H = 480 and s =
// 10, y = 100 gives row 470.
int16_t pixel_y_of(int16_t y) { return (int16_t)(gfx.H - (int16_t)(y / gfx.s)); }
int16_t pixel_x_of_float(float x) { return low16(x / (float)gfx.s / gfx.a); }
int16_t pixel_y_of_float(float y) { return low16((float)gfx.H - y / (float)gfx.s); }
int16_t field_x_of(int px) { return low16((float)px * gfx.a * (float)gfx.s); }
int16_t field_y_of(int py) { return (int16_t)((gfx.H - py) * gfx.s); }

bool graphics_ready() { return gfx.open && screen_is_open(); }

void require_open(const char *who, Cell *args) {
    if (graphics_ready()) return;
    std::string msg = std::string(who) + ": graphics mode is closed";
    lisp_error(msg.c_str(), args);
}

void drawn() {
    display_present_if_due();
    graphics_check_close();
}

Cell *fix_pair(int16_t car, int16_t cdr) {
    Protected pair(NIL);
    {
        Protected a(c_fixnum(car));
        Protected d(c_fixnum(cdr));
        pair.reset(c_cons(a, d));
    }
    return pair.give();
}

Cell *fix_list(const int16_t *v, int n, Cell *head) {
    Protected list(NIL);
    // Back to front, so each cons lands before the values already linked; n = 0 without a head
    // gives NIL.
    for (int i = n - 1; i >= 0; i--) {
        Protected x(c_fixnum(v[i]));
        list.reset(c_cons(x, list));
    }
    if (head) list.reset(c_cons(head, list));
    return list.give();
}
