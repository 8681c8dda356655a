// Write mode, text, clearing, colour and polygon fills, in field units.
#include <string>
#include <vector>

#include "graphics/graphics_state.h"
#include "graphics/screen.h"
#include "printer/printer.h"

constexpr int MAX_FILL_POINTS = 10;  // the rest of a longer list is ignored

// (mode 3) draws lines by exclusive-or; any other integer copies.
Cell *subr_mode(Cell *args) {
    int16_t n = cir(arg1(args));
    require_open("mode", args);
    screen_set_write_mode(n == 3 ? SCREEN_XOR : SCREEN_COPY);
    return NIL;
}

// (textxy x y text): the text's top-left corner 3 pixels right of and below
// the position; the result is its size with a 3-pixel margin all round, in
// field units.  A third argument that is not text draws nothing: NIL.
Cell *subr_textxy(Cell *args) {
    std::string text;
    if (!c_text(text, arg3(args))) return NIL;
    int16_t px = pixel_x_of(cir(arg1(args)));
    int16_t py = pixel_y_of(cir(arg2(args)));
    require_open("textxy", args);
    int th = screen_text_height(text.c_str());
    int tw = screen_text_width(text.c_str());
    screen_text(px + 3, py + 3, text.c_str());
    drawn();
    return fix_pair(low16((float)(tw + 6) * gfx.a * (float)gfx.s), (int16_t)((th + 6) * gfx.s));
}

Cell *subr_clear(Cell *args) {
    require_open("clear", args);
    screen_clear();
    drawn();
    return NIL;
}

// (colour c): the colour in force before.
Cell *subr_colour(Cell *args) {
    int16_t c = cir(arg1(args));
    require_open("colour", args);
    int16_t old = (int16_t)screen_colour();
    screen_set_colour(c);
    return c_fixnum(old);
}

// (fillarea ((x . y) ...)): at most the first ten points; t when the screen
// reports no failure.
Cell *subr_fillarea(Cell *args) {
    std::vector<ScreenPoint> points;
    for (Cell *list = arg1(args); list != NIL && (int)points.size() < MAX_FILL_POINTS; list = CDR(list)) {
        Cell *point = CAR(list);
        int16_t x = cir(CAR(point));
        int16_t y = cir(CDR(point));
        points.push_back({pixel_x_of(x), pixel_y_of(y)});
    }
    require_open("fillarea", args);
    screen_fill_poly(points);
    drawn();
    return truth(screen_result() == 0);
}

// (fillstyle pattern colour): NIL for a pattern outside 0 to 11, which keeps
// the previous style.
Cell *subr_fillstyle(Cell *args) {
    int16_t pattern = cir(arg1(args));
    int16_t colour = cir(arg2(args));
    if (pattern >= 0 && pattern < SCREEN_PATTERNS) require_open("fillstyle", args);
    else if (!graphics_ready()) return NIL;  // refused whether open or not
    screen_set_fill_style(pattern, colour);
    return truth(screen_result() != SCREEN_ERROR);
}
