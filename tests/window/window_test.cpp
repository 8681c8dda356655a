// The graphics window under a real X server: what it shows, and the pointer,
// buttons and keys that xdotool sends it.  Run by run_window_test.sh, which
// starts the X server; skipped unless QUORVEX_WINDOW_TEST is set.
#include <gtest/gtest.h>
#include <png.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "graphics/input.h"
#include "graphics/screen.h"

namespace {

// Both renderings in the comparison test call this, so any difference between them comes from the
// display path and not from the picture. The five star points are joined in an order that makes
// the edges cross, and the star lies over the two diagonals, so the drawing order shows in the
// result.
void draw_scene() {
    screen_set_colour(14);
    screen_line(0, 0, 639, 479);
    screen_line(639, 0, 0, 479);
    screen_set_fill_style(8, 4);
    ScreenPoint star[] = {{320, 40}, {400, 300}, {180, 140}, {460, 140}, {240, 300}};
    screen_fill_poly(star);
    screen_set_colour(10);
    screen_text(20, 20, "Quorvex window test");
}

// Gives the pixels as packed RGB, three bytes each, so 640 by 480 makes 921600 bytes. Either read
// step failing gives an empty vector, so a caller must check the size before comparing two
// results.
std::vector<uint8_t> read_png(const std::string &path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    // libpng's simplified API refuses an image whose version is not set, and wants the rest zeroed
    // beforehand.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE depends on the format, so the format has to be chosen first.
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    return rgb;
}

// Polls with the window alive until cond holds or five seconds pass.
bool eventually(const std::function<bool()> &cond) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        display_pump();
        if (cond()) return true;
        input_idle(10);
    }
    // One last look, so that a condition that came true during the final idle still counts.
    return cond();
}

// Gives 0 when there is no window or when SDL runs on a driver other than X11, so a nonzero result
// means a real X window.
unsigned long x_window() {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be filled in before the
    // query.
    SDL_VERSION(&info.version);
    SDL_Window *win = SDL_GetWindowFromID(display_window_id());
    if (!win || !SDL_GetWindowWMInfo(win, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// The timeout turns a hung xdotool into a nonzero status. A failed ASSERT leaves only this helper;
// the calling test records the failure and runs on.
void xdotool(const std::string &args) {
    std::string cmd = "timeout 10 xdotool " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// What a window manager sends when the title bar's close button is pressed.
void press_close_button(unsigned long window) {
    // A connection of its own, apart from SDL's, so the message arrives from another client as a
    // window manager's would.
    Display *x = XOpenDisplay(nullptr);
    ASSERT_NE(x, nullptr);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &e);
    XFlush(x);
    XCloseDisplay(x);
}

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("QUORVEX_WINDOW_TEST") || !std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs an X server; run tests/window/run_window_test.sh";
    }
    // Runs after a skipped test too, and after tests that have already closed the graphics, so
    // closing must be harmless when nothing is open.
    void TearDown() override {
        display_graphics_close();
        input_inject_reset();
    }
};

TEST_F(Window, ShowsTheSamePictureAsTheOffscreenCanvas) {
    std::string dir = testing::TempDir();
    setenv("LISPGRAPHICS", "offscreen", 1);
    int driver = 0, mode = 0;
    ASSERT_EQ(display_graphics_open(driver, mode), SCREEN_OK);
    ASSERT_FALSE(display_has_window());
    draw_scene();
    ASSERT_TRUE(screen_save_png((dir + "offscreen.png").c_str()));
    display_graphics_close();

    unsetenv("LISPGRAPHICS");
    // Set back to the same values as for the offscreen opening, so both openings make the same
    // request.
    driver = 0, mode = 0;
    ASSERT_EQ(display_graphics_open(driver, mode), SCREEN_OK);
    ASSERT_TRUE(display_has_window());
    draw_scene();
    display_present_if_due();
    ASSERT_TRUE(screen_save_png((dir + "window.png").c_str()));
    std::vector<uint8_t> shown;
    ASSERT_TRUE(display_snapshot(shown));

    std::vector<uint8_t> want = read_png(dir + "offscreen.png");
    // Without this check, two unreadable files would both give empty vectors and compare equal.
    ASSERT_EQ(want.size(), 640u * 480u * 3u);
    EXPECT_EQ(read_png(dir + "window.png"), want);
    EXPECT_EQ(shown, want) << "the window shows something else";
}

// A window opened again soon after one was closed is on the display: the X
// server may refuse the first connection after one it let go of, and the
// window library would then fall back to a driver that shows nothing.
TEST_F(Window, ReopenedWindowIsOnTheDisplay) {
    unsetenv("LISPGRAPHICS");
    for (int i = 0; i < 6; i++) {
        int driver = 9, mode = 2;
        ASSERT_EQ(display_graphics_open(driver, mode), SCREEN_OK);
        ASSERT_TRUE(display_has_window());
        // Having a window is not enough here: under a driver that shows nothing, x_window gives 0.
        EXPECT_NE(x_window(), 0u) << "opening " << i + 1 << " has no window on the display";
        display_graphics_close();
    }
}

TEST_F(Window, PointerButtonsKeysAndCloseButtonArrive) {
    unsetenv("LISPGRAPHICS");
    int driver = 9, mode = 2;
    ASSERT_EQ(display_graphics_open(driver, mode), SCREEN_OK);
    ASSERT_TRUE(display_has_window());
    unsigned long xw = x_window();
    ASSERT_NE(xw, 0u);
    std::string win = std::to_string(xw);
    display_pump();

    xdotool("mousemove --window " + win + " 123 77");
    int px = 0, py = 0;
    // The pointer is reported in screen coordinates, so the expected place is mapped from the
    // window position instead of being taken as 123, 77.
    display_window_to_screen(123, 77, px, py);
    EXPECT_TRUE(eventually([&] {
        InputPointer p = input_pointer();
        return p.x == px && p.y == py && p.buttons == 0;
    })) << "pointer at " << px << "," << py;

    // xdotool has sent both press and release by the time it returns, so the press must still be
    // seen by one poll before the release takes effect.
    xdotool("click 1");
    EXPECT_TRUE(eventually([] { return input_pointer().buttons == INPUT_LEFT; }));
    EXPECT_TRUE(eventually([] { return input_pointer().buttons == 0; }));
    xdotool("mousedown 3");
    EXPECT_TRUE(eventually([] { return input_pointer().buttons == INPUT_RIGHT; }));
    xdotool("mouseup 3");
    EXPECT_TRUE(eventually([] { return input_pointer().buttons == 0; }));

    // The key commands below name no window, so they go to whichever has the focus.
    xdotool("windowfocus " + win);
    // Keys with a character carry it in code and have no name; the arrows and F1 have code 0 and
    // are told apart by name. Ctrl+C gives 3, the control code of 'c' (99 & 31).
    struct {
        const char *key;
        int code;
        InputKey name;
    } keys[] = {{"a", 'a', InputKey::none},       {"shift+b", 'B', InputKey::none},
                {"Return", 13, InputKey::none},   {"BackSpace", 8, InputKey::none},
                {"Escape", 27, InputKey::none},   {"Tab", 9, InputKey::none},
                {"Up", 0, InputKey::up},          {"Left", 0, InputKey::left},
                {"F1", 0, InputKey::f1},          {"ctrl+c", 3, InputKey::none}};
    for (auto &k : keys) {
        SCOPED_TRACE(k.key);
        xdotool(std::string("key ") + k.key);
        ASSERT_TRUE(eventually([] { return input_key_waiting(); }));
        InputKeyPress got = input_take_key();
        EXPECT_EQ(got.code, k.code);
        EXPECT_EQ(got.key, k.name);
        EXPECT_NE(got.keycode, 0);
        // For shift+b the server sends presses and releases of two keys, yet only the 'B' may be
        // queued.
        EXPECT_FALSE(input_key_waiting()) << "one key press, one key";
    }

    // Waits until the Shift released by shift+b has been noticed, so that the checks below start
    // from a clear state.
    EXPECT_TRUE(eventually([] { return input_shift_flags() == 0; })) << "no Shift held yet";
    xdotool("keydown Shift_R");
    EXPECT_TRUE(eventually([] { return input_right_shift_held(); }));
    // xdotool presses Shift_L along with Shift_R, so only the right bit is certain.
    EXPECT_TRUE(input_shift_flags() & INPUT_RIGHT_SHIFT);
    xdotool("keyup Shift_R");
    EXPECT_TRUE(eventually([] { return !input_right_shift_held() && input_shift_flags() == 0; }));
    xdotool("keydown Shift_L");
    EXPECT_TRUE(eventually([] { return input_shift_flags() == INPUT_LEFT_SHIFT; }));
    EXPECT_FALSE(input_right_shift_held());
    // The key state belongs to the X server, so a Shift left down would affect later input.
    xdotool("keyup Shift_L");

    press_close_button(xw);
    // The poll returns on the first true answer, which uses up the request; the later call must
    // therefore give false.
    EXPECT_TRUE(eventually([] { return display_close_requested(); }));
    EXPECT_TRUE(display_has_window()) << "closing is the caller's decision";
    EXPECT_FALSE(display_close_requested()) << "reported once";
    display_graphics_close();
    EXPECT_FALSE(display_has_window());
    InputPointer rest = input_pointer();
    EXPECT_EQ(rest.x + rest.y + rest.buttons, 0);
}

}  // namespace
