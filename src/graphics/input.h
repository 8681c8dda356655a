// Pointer and keyboard for the event poll and the break key: the graphics
// window while it is open, otherwise the terminal, otherwise nothing.
#pragma once

#include <cstddef>
#include <vector>

// ---- Pointer ------------------------------------------------------------------
inline constexpr int INPUT_LEFT = 1;    // bits of the button word
inline constexpr int INPUT_RIGHT = 2;
inline constexpr int INPUT_MIDDLE = 4;

struct InputPointer {
    int x, y;     // screen pixels, inside the screen
    int buttons;  // INPUT_LEFT | INPUT_RIGHT | INPUT_MIDDLE
};
// The next pointer sample: the oldest button change not yet read (with the
// position it happened at), else the current state.  So a click shorter than
// one poll still shows as a press and then a release.  Without a window the
// pointer rests at (0, 0) with no button.
InputPointer input_pointer();

// ---- Shift keys and the break key ------------------------------------------------
inline constexpr int INPUT_RIGHT_SHIFT = 1;  // bits of the shift flags
inline constexpr int INPUT_LEFT_SHIFT = 2;
int input_shift_flags();
// True while right Shift is held in the window.  Cheap enough to call on
// every assignment: it looks at the window at most every few milliseconds.
bool input_right_shift_held();

// ---- Keys ---------------------------------------------------------------------
// Keys without a character code, so that programs can steer with them.
enum class InputKey {
    none, up, down, left, right, home, end, page_up, page_down, insert, del,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, other,
};
struct InputKeyPress {
    int code;         // character code 0-255; 0 for keys without one
    InputKey key;     // which key, when code is 0 (else none)
    int scancode;     // the window's scancode, 0 from the terminal
    int keycode;      // the window's key symbol, 0 from the terminal
};
// Enter gives 13, Backspace 8, Escape 27, Tab 9, Ctrl+letter 1-26.
bool input_key_waiting();
// Takes the next key; {0, none, 0, 0} when none is waiting (never blocks).
InputKeyPress input_take_key();
int input_take_char();  // input_take_key().code

// Waits at most ms milliseconds for any input (or a window event), so a
// waiting caller need not spin; returns early when something arrives.
void input_idle(int ms);

// Puts the terminal back as it was before keys were read from it.  Keys are
// read with echo off from the first key poll without a window until this is
// called (or the program exits, normally or by a fatal signal).  Call it
// before reading a line from standard input again.
void input_terminal_restore();

// Turns bytes read from the terminal into keys: escape sequences of the
// cursor, editing and function keys become code 0 with their InputKey, DEL
// becomes Backspace.  An escape sequence cut off at the end counts as Escape
// followed by its bytes.  Appends to out.
void input_decode_terminal(const unsigned char *bytes, size_t n, std::vector<InputKeyPress> &out);

// ---- Test seam ------------------------------------------------------------------
// Injected states take the place of the window and terminal until reset.
void input_inject_pointer(int x, int y, int buttons);
void input_inject_key(int code, InputKey key = InputKey::none);
void input_inject_shift(int flags);
void input_inject_reset();  // back to the real sources, queues emptied

// ---- Fed by the display while its window is open -------------------------------------
void input_feed_pointer(int x, int y, int buttons);
void input_feed_key(InputKeyPress k);
void input_feed_shift(int flags);
void input_window_closed();  // pointer back to rest; keys typed stay queued
