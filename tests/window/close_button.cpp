// Presses a window's close button as a window manager does: sends it the
// WM_DELETE_WINDOW message.  Usage: close_button WINDOW-ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_button WINDOW-ID\n");
        return 2;
    }
    Display *x = XOpenDisplay(nullptr);
    if (!x) {
        std::fprintf(stderr, "close_button: cannot open the display\n");
        return 1;
    }
    Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(x, window, False, NoEventMask, &e);
    XSync(x, False);
    XCloseDisplay(x);
    return sent ? 0 : 1;
}
