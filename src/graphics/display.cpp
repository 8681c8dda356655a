// The screen on view: an SDL window at an integer zoom with square pixels,
// repainted at most once a frame, or nothing at all when off screen.
#include "graphics/display.h"

#include <SDL.h>
#include "graphics/sdl_api.h"
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "graphics/display_keys.h"
#include "graphics/display_x11.h"
#include "graphics/input.h"
#include "graphics/screen.h"

namespace {

constexpr Uint64 kFrameMs = 16;

struct Window {
    SDL_Window *win = nullptr;
    SDL_Renderer *ren = nullptr;
    SDL_Texture *tex = nullptr;
    int tex_w = 0, tex_h = 0;       // the screen size the texture was made for
    uint64_t shown = 0;             // screen generation last painted
    Uint64 last_service = 0;        // ticks of the last pump
    bool needs_paint = true;        // exposed or resized since the last paint
    bool close_requested = false;
    int buttons = 0;
    std::vector<uint32_t> argb;
};

Window w;

bool offscreen_wanted() {
    const char *mode = std::getenv("LISPGRAPHICS");
    if (mode && std::strcmp(mode, "offscreen") == 0) return true;
    const char *x = std::getenv("DISPLAY"), *wl = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(wl && *wl);
}

// The largest zoom (1-4) whose window fits the desktop with a margin.
int initial_zoom(int sw, int sh) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return 1;
    int z = std::min((r.w * 9 / 10) / sw, (r.h * 9 / 10) / sh);
    return std::clamp(z, 1, 4);
}

// Where the screen lies in an area of aw x ah: integer zoom, centred.
SDL_Rect placement(int aw, int ah) {
    int sw = std::max(screen_width(), 1), sh = std::max(screen_height(), 1);
    int z = std::max(1, std::min(aw / sw, ah / sh));
    return {(aw - sw * z) / 2, (ah - sh * z) / 2, sw * z, sh * z};
}

bool make_texture() {
    if (w.tex) SDL_DestroyTexture(w.tex);
    w.tex_w = screen_width();
    w.tex_h = screen_height();
    w.tex = SDL_CreateTexture(w.ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w.tex_w, w.tex_h);
    return w.tex != nullptr;
}

void destroy_window() {
    if (w.tex) SDL_DestroyTexture(w.tex);
    if (w.ren) SDL_DestroyRenderer(w.ren);
    if (w.win) SDL_DestroyWindow(w.win);
    w = Window{};
}

// A driver of the window library that shows no window.
bool shows_nothing(const char *driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// The window library started for a display that is there. An X server that
// let go of a connection a moment before may refuse the next one, and the
// library then falls back to a driver that shows nothing (a second graphopen
// soon after a graphclose did, now and then): it is asked again for up to
// half a second. A driver the user named in SDL_VIDEODRIVER is taken as it
// comes.
bool start_video() {
    for (int tries = 0;; tries++) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C stays the interpreter's
        display_x11_guard();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        if (tries == 50 || std::getenv("SDL_VIDEODRIVER") || !shows_nothing(SDL_GetCurrentVideoDriver())) return true;
        SDL_Quit();
        timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

bool create_window() {
    if (!sdl_load()) return false;  // no window library: the screen stays off-screen
    if (!start_video()) return false;
    int sw = screen_width(), sh = screen_height(), z = initial_zoom(sw, sh);
    w.win = SDL_CreateWindow("Quorvex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sw * z, sh * z,
                             SDL_WINDOW_RESIZABLE);
    if (w.win) w.ren = SDL_CreateRenderer(w.win, -1, 0);
    if (w.win && !w.ren) w.ren = SDL_CreateRenderer(w.win, -1, SDL_RENDERER_SOFTWARE);
    if (!w.ren || !make_texture()) {
        destroy_window();
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(w.win, sw, sh);
    SDL_StartTextInput();
    return true;
}

// Draws the screen into the renderer's back buffer.
void render() {
    if (screen_width() != w.tex_w || screen_height() != w.tex_h) {
        if (!make_texture()) return;
        SDL_SetWindowMinimumSize(w.win, w.tex_w, w.tex_h);
    }
    const uint8_t *px = screen_pixels();
    size_t n = static_cast<size_t>(w.tex_w) * w.tex_h;
    w.argb.resize(n);
    ScreenRgb pal[16];
    for (int i = 0; i < 16; ++i) pal[i] = screen_rgb(i);
    for (size_t i = 0; i < n && px; ++i) {
        ScreenRgb c = pal[px[i] & 15];
        w.argb[i] = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    }
    SDL_UpdateTexture(w.tex, nullptr, w.argb.data(), w.tex_w * 4);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w.ren, &ow, &oh);
    SDL_Rect dst = placement(ow, oh);
    SDL_SetRenderDrawColor(w.ren, 0, 0, 0, 255);
    SDL_RenderClear(w.ren);
    SDL_RenderCopy(w.ren, w.tex, nullptr, &dst);
}

void paint() {
    render();
    SDL_RenderPresent(w.ren);
    w.shown = screen_generation();
    w.needs_paint = false;
}

int button_bit(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? INPUT_LEFT : b == SDL_BUTTON_RIGHT ? INPUT_RIGHT : b == SDL_BUTTON_MIDDLE ? INPUT_MIDDLE : 0;
}

void pointer_event(int wx, int wy) {
    int px = 0, py = 0;
    display_window_to_screen(wx, wy, px, py);
    input_feed_pointer(px, py, w.buttons);
}

void handle(const SDL_Event &e) {
    switch (e.type) {
    case SDL_QUIT: w.close_requested = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) w.close_requested = true;
        else w.needs_paint = true;  // exposed, resized, shown...
        break;
    case SDL_MOUSEMOTION: pointer_event(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
        w.buttons |= button_bit(e.button.button);
        pointer_event(e.button.x, e.button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        w.buttons &= ~button_bit(e.button.button);
        pointer_event(e.button.x, e.button.y);
        break;
    default: display_key_event(e); break;
    }
}

// Which Shift keys are down now, by key rather than by modifier flag.
int shift_flags() {
    const Uint8 *k = SDL_GetKeyboardState(nullptr);
    return (k[SDL_SCANCODE_RSHIFT] ? INPUT_RIGHT_SHIFT : 0) | (k[SDL_SCANCODE_LSHIFT] ? INPUT_LEFT_SHIFT : 0);
}

}  // namespace

int display_graphics_open(int &driver, int &mode) {
    int code = screen_init(driver, mode);
    if (code == SCREEN_OK) display_open();
    return code;
}

void display_graphics_close() {
    display_close();
    screen_close();
}

bool display_open() {
    if (w.win) return true;
    if (!screen_is_open() || offscreen_wanted()) return false;
    if (!create_window()) return false;
    paint();
    return true;
}

void display_close() {
    if (!w.win) return;
    SDL_StopTextInput();
    destroy_window();
    SDL_Quit();
    input_window_closed();
}

namespace {
// Milliseconds of a monotonic clock; usable before the window library loads.
Uint64 ticks_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Uint64(t.tv_sec) * 1000 + Uint64(t.tv_nsec) / 1000000;
}
}  // namespace

bool display_has_window() { return w.win != nullptr; }

void display_pump() {
    if (!w.win) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (display_x11_window_lost()) w.close_requested = true;  // destroyed from outside: as closed
    input_feed_shift(shift_flags());
    w.last_service = ticks_ms();
    if (screen_is_open() && (w.needs_paint || w.shown != screen_generation())) paint();
}

void display_present_if_due() {
    if (w.win && ticks_ms() - w.last_service >= kFrameMs) display_pump();
}

bool display_wait_readable(int fd, int timeout_ms) {
    Uint64 start = ticks_ms();
    for (;;) {
        display_pump();
        int slice = w.win ? static_cast<int>(kFrameMs) : timeout_ms;
        if (timeout_ms >= 0) {
            long long left = timeout_ms - static_cast<long long>(ticks_ms() - start);
            if (left <= 0) slice = 0;
            else if (slice < 0 || slice > left) slice = static_cast<int>(left);
        }
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, slice);
        if (r > 0) return true;
        if (timeout_ms >= 0 && ticks_ms() - start >= static_cast<Uint64>(timeout_ms)) return false;
    }
}

bool display_close_requested() {
    bool r = w.close_requested;
    w.close_requested = false;
    return r;
}

void display_window_to_screen(int wx, int wy, int &px, int &py) {
    int ww = screen_width(), wh = screen_height();
    if (w.win) SDL_GetWindowSize(w.win, &ww, &wh);
    SDL_Rect r = placement(ww, wh);
    int z = std::max(1, r.w / std::max(screen_width(), 1));
    px = std::clamp((wx - r.x) / z - (wx < r.x ? 1 : 0), 0, std::max(screen_width() - 1, 0));
    py = std::clamp((wy - r.y) / z - (wy < r.y ? 1 : 0), 0, std::max(screen_height() - 1, 0));
}

uint32_t display_window_id() { return w.win ? SDL_GetWindowID(w.win) : 0; }

bool display_snapshot(std::vector<uint8_t> &rgb) {
    if (!w.win || !screen_is_open()) return false;
    render();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w.ren, &ow, &oh);
    std::vector<uint32_t> out(static_cast<size_t>(ow) * oh);
    bool ok = SDL_RenderReadPixels(w.ren, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), ow * 4) == 0;
    SDL_RenderPresent(w.ren);
    w.shown = screen_generation();
    if (!ok) return false;
    SDL_Rect r = placement(ow, oh);
    int sw = screen_width(), sh = screen_height(), z = r.w / sw;
    rgb.resize(static_cast<size_t>(sw) * sh * 3);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {  // the centre of each zoomed pixel
            uint32_t c = out[static_cast<size_t>(r.y + y * z + z / 2) * ow + r.x + x * z + z / 2];
            uint8_t *d = &rgb[(static_cast<size_t>(y) * sw + x) * 3];
            d[0] = (c >> 16) & 0xFF;
            d[1] = (c >> 8) & 0xFF;
            d[2] = c & 0xFF;
        }
    return true;
}
