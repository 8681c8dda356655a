// Opening and closing the screen: drivers and modes, palettes, result codes,
// the drawing colour and the pixel store.
#include "graphics/screen_state.h"

#include <algorithm>
#include <cmath>

namespace screen_detail {
// Owns the one State that the drawing files share. Both ways of opening choose a size, colour
// count and palette and end in open_screen, which replaces the pixels and resets the drawing
// settings but leaves the result code alone. Closing frees the pixels yet keeps the colour count,
// palette and styles. The setters and screen_clear go through require_open first, so using them
// while closed only records a result code.
State g;

bool require_open() {
    if (g.open) return true;
    g.result = SCREEN_NOT_OPEN;
    return false;
}
}  // namespace screen_detail

using screen_detail::g;

namespace {

// The 16 colours of the colour adapters, in their usual order.
constexpr ScreenRgb kColours16[16] = {
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
};
// The four 4-colour palettes of the low-resolution modes 0-3, and black and
// white for the two-colour mode.
constexpr ScreenRgb kColours4[4][4] = {
    {{0, 0, 0}, {85, 255, 85}, {255, 85, 85}, {255, 255, 85}},
    {{0, 0, 0}, {85, 255, 255}, {255, 85, 255}, {255, 255, 255}},
    {{0, 0, 0}, {0, 170, 0}, {170, 0, 0}, {170, 85, 0}},
    {{0, 0, 0}, {0, 170, 170}, {170, 0, 170}, {170, 170, 170}},
};
constexpr ScreenRgb kColours2[2] = {{0, 0, 0}, {255, 255, 255}};

struct Mode {
    int driver, mode, width, height, colours;
};
constexpr Mode kModes[] = {
    {1, 0, 320, 200, 4},  {1, 1, 320, 200, 4},  {1, 2, 320, 200, 4},
    {1, 3, 320, 200, 4},  {1, 4, 640, 200, 2},  {3, 0, 640, 200, 16},
    {3, 1, 640, 350, 16}, {9, 0, 640, 200, 16}, {9, 1, 640, 350, 16},
    {9, 2, 640, 480, 16},
};

bool known_driver(int driver) {
    for (const Mode &m : kModes)
        if (m.driver == driver) return true;
    return false;
}

const Mode *find_mode(int driver, int mode) {
    for (const Mode &m : kModes)
        if (m.driver == driver && m.mode == mode) return &m;
    return nullptr;
}

const ScreenRgb *palette_for(int driver, int mode, int colours) {
    if (colours == 2) return kColours2;
    // Driver 1 uses its mode, 0-3, as the palette number; any other four-colour screen, such as
    // one from screen_init_size with driver 0, gets palette 0.
    if (colours == 4) return kColours4[driver == SCREEN_CGA ? mode & 3 : 0];
    return kColours16;
}

void open_screen(int width, int height, int colours, const ScreenRgb *palette) {
    g.open = true;
    g.width = width;
    g.height = height;
    g.colours = colours;
    g.palette = palette;
    g.pixels.assign(static_cast<size_t>(width) * height, 0);
    g.colour = colours - 1;
    g.write_mode = SCREEN_COPY;
    g.fill_pattern = 1;
    g.fill_colour = colours - 1;
    ++g.generation;
}

int fail(int code) {
    g.result = code;
    return code;
}

}  // namespace

int screen_init(int &driver, int &mode) {
    if (driver == SCREEN_DETECT) {
        driver = SCREEN_VGA;
        mode = 2;
    }
    // The driver is checked on its own first so the two mistakes get different codes: driver 2 is
    // an unknown driver, driver 9 with mode 5 an unknown mode.
    if (!known_driver(driver)) return fail(SCREEN_UNKNOWN_DRIVER);
    const Mode *m = find_mode(driver, mode);
    if (!m) return fail(SCREEN_UNKNOWN_MODE);
    open_screen(m->width, m->height, m->colours, palette_for(driver, mode, m->colours));
    return SCREEN_OK;
}

int screen_init_size(int width, int height, int colours) {
    // The limit of 8192 a side caps the pixel store at 67,108,864 bytes. Colour counts must stay
    // powers of two, because indices are masked with colours - 1.
    bool size_ok = width >= 1 && height >= 1 && width <= 8192 && height <= 8192;
    if (!size_ok || (colours != 2 && colours != 4 && colours != 16)) return fail(SCREEN_ERROR);
    open_screen(width, height, colours, palette_for(0, 0, colours));
    return SCREEN_OK;
}

void screen_close() {
    g.open = false;
    g.pixels.clear();
    g.pixels.shrink_to_fit();
    ++g.generation;
}

bool screen_is_open() { return g.open; }

int screen_result() {
    int r = g.result;
    g.result = SCREEN_OK;
    return r;
}

void screen_aspect_ratio(int &x_aspect, int &y_aspect) {
    y_aspect = 10000;
    // Worked in floating point until the final rounding: 320 x 200 gives 13333.3 * 200 / 320, so
    // 8333. The closed case also avoids dividing by the initial width of 0.
    x_aspect = g.open ? static_cast<int>(std::lround(10000.0 * 4.0 / 3.0 * g.height / g.width)) : 10000;
}

int screen_max_x() { return g.open ? g.width - 1 : -1; }
int screen_max_y() { return g.open ? g.height - 1 : -1; }
int screen_width() { return g.open ? g.width : 0; }
int screen_height() { return g.open ? g.height : 0; }
int screen_colours() { return g.colours; }

void screen_set_write_mode(int mode) {
    if (!screen_detail::require_open()) return;
    g.write_mode = mode == SCREEN_XOR ? SCREEN_XOR : SCREEN_COPY;
}

int screen_write_mode() { return g.write_mode; }

void screen_clear() {
    if (!screen_detail::require_open()) return;
    std::fill(g.pixels.begin(), g.pixels.end(), 0);
    ++g.generation;
}

int screen_colour() { return g.colour; }

void screen_set_colour(int c) {
    if (!screen_detail::require_open()) return;
    // Kept unmasked so screen_colour returns what was set; ink masks it later, so 17 on a
    // 16-colour screen draws as 1.
    g.colour = c;
}

int screen_pixel(int x, int y) {
    if (!g.open || x < 0 || y < 0 || x >= g.width || y >= g.height) return -1;
    return g.pixels[static_cast<size_t>(y) * g.width + x];
}

// The pointer holds only until the screen is next opened or closed, as either may release the
// storage.
const uint8_t *screen_pixels() { return g.open ? g.pixels.data() : nullptr; }

ScreenRgb screen_rgb(int index) {
    // Before the first opening there is no palette, so the 16-colour table stands in, matching the
    // initial count of 16. On a four-colour screen index 6 reads entry 6 & 3 = 2.
    const ScreenRgb *p = g.palette ? g.palette : kColours16;
    return p[index & (g.colours - 1)];
}

uint64_t screen_generation() { return g.generation; }
