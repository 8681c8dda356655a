// The window's close button, and keeping the window alive while the console
// waits. Closing the window is a break for whatever runs, so no program is
// left running without its window or waiting for events that cannot come.
#include <poll.h>

#include <cstdlib>

#include "eval/eval.h"
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/graphics_state.h"
#include "graphics/input.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

namespace {
constexpr int kSliceMs = 50;  // the longest wait between looks at the break

// Graphics mode ends; true when that is a break (a program runs or waits).
bool close_button_pressed() {
    graphics_close_if_open();
    if (console_reading_entry) return false;
    break_requested = 1;  // as the break key requests one
    return true;
}

bool script_is_running() {
    Cell *flag = intern_cstring("*exit-on-fatal*");  // set by the command line's script runner
    return flag->car != &unbound_cell && flag->car != NIL;
}

// A script whose window is closed ends as one stopped by the break key would.
[[noreturn]] void end_script() {
    error_header("user break");
    print_for_report(std_err(), NIL);
    std_err()->write("\n");
    for (size_t tries = 0; tries <= streams_count(); tries++) {
        try {
            streams_flush_all();
            break;
        } catch (const Unwind &) {
        }
    }
    std::exit(130);
}
}  // namespace

void graphics_close_break() {
    take_break();
    if (script_is_running()) end_script();
    report_user_break();
}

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
