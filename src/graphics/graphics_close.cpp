// The window's close button, and keeping the window alive while the console
// waits. Closing the window is a break for whatever runs, so no program is
// left running without its window or waiting for events that cannot come.
#include <poll.h>

#include "cells/report.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/graphics_state.h"
#include "graphics/input.h"

namespace {
constexpr int kSliceMs = 50;  // the longest wait between looks at the break

// Graphics mode ends; true when that is a break (a program runs or waits).
bool close_button_pressed() {
    graphics_close_if_open();
    if (breaks_held) return false;  // the console's loop is reading its next form
    break_raised();  // as the break key requests one
    return true;
}
}  // namespace

void graphics_close_break() { report_pending_break(); }

void graphics_check_close() {
    if (display_close_requested() && close_button_pressed()) graphics_close_break();
}

int graphics_console_poll(int fd, int ms) {
    input_terminal_restore();
    if (!gfx.open || !display_has_window()) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, ms) > 0 ? 1 : 0;
    }
    bool ready = display_wait_readable(fd, ms < 0 || ms > kSliceMs ? kSliceMs : ms);
    if (display_close_requested() && close_button_pressed()) return -1;
    return ready ? 1 : 0;
}

void graphics_console_wait(int fd) {
    input_terminal_restore();
    while (gfx.open && display_has_window()) {
        int r = graphics_console_poll(fd, -1);
        if (r > 0) return;
        if (r < 0) graphics_close_break();
    }
}
