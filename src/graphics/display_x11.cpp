// A refusal from the X server is noted, not fatal; see display_x11.h. The
// handler goes in before the window library starts, which keeps whatever
// handler it finds and puts that one back when it stops: so ours stays in
// force to the last request, the window's own destruction included.
#include "graphics/display_x11.h"

#include <dlfcn.h>

namespace {
// The X library's handler types, with its structures left opaque.
using ErrorHandler = int (*)(void *display, void *error);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

volatile bool refused = false;

int on_refusal(void *, void *) {
    refused = true;
    return 0;
}
}  // namespace

void display_x11_guard() {
    static void *xlib = dlopen("libX11.so.6", RTLD_LAZY);  // kept: the handler lives in it
    refused = false;
    if (!xlib) return;  // no X library: the window runs on something else
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) set(on_refusal);
}

bool display_x11_window_lost() {
    bool was = refused;
    refused = false;
    return was;
}
