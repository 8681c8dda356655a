// Opening and closing graphics mode, the conversion factors fixed at
// opening, and saving the screen as a PNG.
#include <string>

#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/graphics_state.h"
#include "graphics/input.h"
#include "graphics/screen.h"
#include "printer/printer.h"

namespace {
// Our screen layer has its drivers built in: registering one cannot fail.
// The checks stay so that a layer that could fail is reported properly.
int register_driver(const char *) { return 0; }

// a, W, H and s from the open screen.
void fix_factors() {
    int xasp = 0, yasp = 0;
    screen_aspect_ratio(xasp, yasp);
    if (yasp != 0) gfx.a = (float)xasp / (float)yasp;
    gfx.W = low16((float)(screen_max_x() + 1) * gfx.a);
    gfx.H = (int16_t)(screen_max_y() + 1);
    if (gfx.W <= 0 || gfx.H <= 0) return;  // no usable screen: keep s
    int16_t s = (gfx.H / gfx.W > 1) ? (int16_t)(FIELD_HEIGHT / gfx.H) : (int16_t)(FIELD_WIDTH / gfx.W);
    gfx.s = s > 0 ? s : 1;  // a screen wider than the field still divides by 1
}

void open_screen(int driver, int mode) {
    if (register_driver("CGA") < 0) fatal_error("CGA registerbgidriver failed");
    if (register_driver("EGAVGA") < 0) fatal_error("EGAVGA registerbgidriver failed");
    int rc = display_graphics_open(driver, mode);
    int code = screen_result();  // read, so that no later call sees it
    if (rc != 0 && code == 0) code = rc;
    if (rc != 0 || code != 0) {
        if (screen_is_open()) display_graphics_close();
        lisp_error("graphics initialisation failed", c_fixnum((int16_t)code));
    }
}
}  // namespace

bool graphics_is_open() { return gfx.open == 1; }

void graphics_close_if_open() {
    if (gfx.open) display_graphics_close();
    gfx.open = 0;
    input_terminal_restore();
}

// (graphopen) or (graphopen driver mode): the arguments are read even when
// graphics mode is open already, and then unused.
Cell *subr_graphopen(Cell *args) {
    int driver = 0, mode = 0;
    if (args != NIL) {
        driver = cir(arg1(args));
        mode = cir(arg2(args));
    }
    if (!gfx.open || !screen_is_open()) open_screen(driver, mode);
    fix_factors();
    gfx.open = 1;
    drawn();
    return fix_pair(FIELD_WIDTH, FIELD_HEIGHT);
}

Cell *subr_graphclose(Cell *) {
    graphics_close_if_open();
    return &t_cell;
}

// (graphsave "file.png"): the screen as it is now, as an RGB PNG.
Cell *subr_graphsave(Cell *args) {
    Cell *name = arg1(args);
    std::string path;
    if (!c_text(path, name) || path.empty()) lisp_error("graphsave: not a file name", name);
    if (path.find('\0') != std::string::npos) lisp_error("graphsave: NUL in file name", name);
    require_open("graphsave", args);
    if (!screen_save_png(path.c_str())) lisp_error("graphsave: cannot write", name);
    return &t_cell;
}
