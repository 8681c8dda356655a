// (line x1 y1 x2 y2): integers go straight to the screen, which clips them;
// floats are clipped to the field first and drawn only if both ends land
// inside it.
#include <cmath>

#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "printer/printer.h"

namespace {

struct Course {
    bool vertical;  // ends closer than 1e-10 in x: no slope
    float m, b;     // y = m x + b otherwise
};

// Moves one end onto the field's edge along the line's course.  The tests
// are strict: an end exactly on x = 6400 or y = 4800 stays where it is.
// A vertical line keeps its x: outside the field in x it is not drawn at all.
void clip_end(float &x, float &y, const Course &c) {
    if (!c.vertical) {
        if (x < 0) {
            x = 0;
            y = x * c.m + c.b;
        }
        if (x > FIELD_WIDTH) {
            x = FIELD_WIDTH - 1;
            y = x * c.m + c.b;
        }
    }
    if (y > FIELD_HEIGHT) {
        y = FIELD_HEIGHT - 1;
        if (!c.vertical) x = c.m == 0 ? FIELD_WIDTH : (y - c.b) / c.m;
    }
    if (y < 0) {
        y = 0;
        if (!c.vertical) x = c.m == 0 ? FIELD_WIDTH : (y - c.b) / c.m;
    }
}

bool inside(float x, float y) { return x >= 0 && x < FIELD_WIDTH && y >= 0 && y < FIELD_HEIGHT; }

void float_line(float x1, float y1, float x2, float y2, Cell *args) {
    Course c{std::fabs(x2 - x1) < 1e-10f, 0, 0};
    if (!c.vertical) {
        c.m = (y2 - y1) / (x2 - x1);
        c.b = y1 - c.m * x1;
    }
    clip_end(x1, y1, c);
    clip_end(x1, y1, c);
    clip_end(x2, y2, c);
    clip_end(x2, y2, c);
    if (!inside(x1, y1) || !inside(x2, y2)) return;  // nothing of it in the field
    require_open("line", args);
    screen_line(pixel_x_of_float(x1), pixel_y_of_float(y1), pixel_x_of_float(x2), pixel_y_of_float(y2));
    drawn();
}

void integer_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Cell *args) {
    require_open("line", args);
    screen_line(pixel_x_of(x1), pixel_y_of(y1), pixel_x_of(x2), pixel_y_of(y2));
    drawn();
}
}  // namespace

Cell *subr_line(Cell *args) {
    Cell *v[4];
    Cell *rest = args;
    bool any_float = false;
    for (Cell *&x : v) {
        x = CAR(rest);
        rest = rest_of(rest);
        any_float |= x->type == FLOAT;
    }
    if (any_float) {
        float f[4];
        for (int i = 0; i < 4; i++) f[i] = cflor(v[i]);  // in order: the first bad one is reported
        float_line(f[0], f[1], f[2], f[3], args);
    } else {
        int16_t n[4];
        for (int i = 0; i < 4; i++) n[i] = cir(v[i]);
        integer_line(n[0], n[1], n[2], n[3], args);
    }
    return &t_cell;
}
