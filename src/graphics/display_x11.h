// The X server's refusals while the window is open (display.cpp only).
#pragma once

// Before the window library starts: a request the X server refuses
// (the window destroyed by another program rather than closed through its
// close button) is noted instead of ending the process, which is what the
// X library does by default.
void display_x11_guard();
// True once after such a refusal: the window is to be taken as closed.
bool display_x11_window_lost();
