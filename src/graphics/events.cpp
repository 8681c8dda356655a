// (getevent [nowait]): the next mouse or key event, or (*timeout*) when
// nothing is pending and the caller asked not to wait.
#include "graphics/display.h"
#include "graphics/graphics.h"
#include "graphics/graphics_state.h"
#include "graphics/input.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

namespace {

enum EventKind : int16_t {
    EV_NONE = 0, EV_DOWN = 1, EV_UP = 2, EV_MOVE = 3, EV_TIMEOUT = 4, EV_SDOWN = 5,
    EV_KEYS = 100, EV_MIDI = 200, EV_RS232 = 300,
};

struct EventRecord {
    int16_t kind = EV_NONE;
    int16_t count = 0;
    int16_t data[4] = {0, 0, 0, 0};
};

// What the last mouse event reported; the first poll compares with (0, 0, 0).
struct MouseMemory {
    int16_t buttons = 0, x = 0, y = 0;
} last;

constexpr int IDLE_MS = 10;  // between polls while waiting

// A change of the left button, else a movement; nothing when neither.  One
// sample gives the buttons and the position they changed at.
bool mouse_poll(EventRecord &ev) {
    InputPointer p = input_pointer();
    int16_t x = field_x_of(p.x);
    int16_t y = field_y_of(p.y);
    int16_t buttons = (int16_t)p.buttons;
    bool shifted = (input_shift_flags() & (INPUT_RIGHT_SHIFT | INPUT_LEFT_SHIFT)) != 0;
    if ((buttons & 1) != (last.buttons & 1))
        ev.kind = (buttons & 1) ? (shifted ? EV_SDOWN : EV_DOWN) : EV_UP;
    else if (x == last.x && y == last.y)
        return false;
    else
        ev.kind = EV_MOVE;
    ev.count = 3;
    ev.data[0] = buttons;
    ev.data[1] = x;
    ev.data[2] = y;
    last = {buttons, x, y};
    return true;
}

// Further devices (a MIDI interface, a serial port) would report kinds 200
// and 300 here; none is read.
bool auxiliary_poll(EventRecord &) { return false; }

bool key_poll(EventRecord &ev) {
    if (!input_key_waiting()) return false;
    ev.kind = EV_KEYS;
    ev.count = 1;
    ev.data[0] = (int16_t)(input_take_key().code & 0xFF);
    return true;
}

// Between polls: keeps the window alive without spinning, and lets the
// break key end a wait that nothing else would.
void wait_a_little() {
    input_idle(IDLE_MS);
    if (take_break()) lisp_error("user break", NIL);
}

// Keys are taken from the terminal only while getevent polls it; on every
// way out the terminal is given back in the mode the line editor expects.
struct TerminalLent {
    TerminalLent() = default;
    TerminalLent(const TerminalLent &) = delete;
    TerminalLent &operator=(const TerminalLent &) = delete;
    ~TerminalLent() { input_terminal_restore(); }
};

const char *head_name(int16_t kind) {
    switch (kind) {
    case EV_DOWN: return "*down*";
    case EV_UP: return "*up*";
    case EV_MOVE: return "*move*";
    case EV_TIMEOUT: return "*timeout*";
    case EV_SDOWN: return "*sdown*";
    case EV_KEYS: return "*keys*";
    case EV_MIDI: return "*midi*";
    case EV_RS232: return "*rs232*";
    default: return nullptr;
    }
}
}  // namespace

Cell *subr_getevent(Cell *args) {
    int16_t nowait = args != NIL ? cir(arg1(args)) : 0;
    EventRecord ev;
    TerminalLent terminal;
    for (;;) {
        graphics_check_close();  // the window's close button is a break
        if (mouse_poll(ev) || auxiliary_poll(ev) || key_poll(ev)) break;
        if (nowait != 0) {
            ev.kind = EV_TIMEOUT;
            ev.count = 0;
            break;
        }
        wait_a_little();
    }
    const char *name = head_name(ev.kind);
    Cell *head = name ? intern_cstring(name) : NIL;
    return fix_list(ev.data, ev.count, head);
}
