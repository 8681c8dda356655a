// Showing the screen: an SDL window with square pixels at an integer zoom,
// or an off-screen canvas when there is no display to show it on.
#pragma once

#include <cstdint>
#include <vector>

// ---- Graphics mode ----------------------------------------------------------------
// Opens the screen (screen_init) and then the display.  Returns the screen's
// result code; the display is opened only when that is 0.
int display_graphics_open(int &driver, int &mode);
// Closes the display, then the screen.  Harmless when already closed.
void display_graphics_close();

// ---- The display ------------------------------------------------------------------
// Shows the open screen in a window titled "Quorvex", or keeps it off screen
// when LISPGRAPHICS=offscreen, when neither DISPLAY nor WAYLAND_DISPLAY is set,
// or when the window cannot be made.  Returns true when a window is showing.
bool display_open();
void display_close();
bool display_has_window();

// Repaints if the screen changed and the last repaint is at least a frame
// (about 1/60 s) old.  Call after drawing.
void display_present_if_due();
// Handles the window's events and repaints whatever changed.  Call whenever
// the interpreter waits for input, so the window never looks frozen.
void display_pump();
// Waits up to timeout_ms (negative: for ever) until fd is readable, keeping
// the window alive meanwhile.  Returns true when fd became readable.
bool display_wait_readable(int fd, int timeout_ms);

// True once after the window's close button was pressed; the window stays
// open until the caller closes graphics.
bool display_close_requested();

// Maps a window position to the screen pixel shown there, clamped to the screen.
void display_window_to_screen(int wx, int wy, int &px, int &py);
// The window's SDL id (0 without a window), for tools that drive it.
uint32_t display_window_id();
// Repaints now and reads back what the window shows, one RGB triple per
// screen pixel.  False without a window.
bool display_snapshot(std::vector<uint8_t> &rgb);
