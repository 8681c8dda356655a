// The screen's module state, shared by the files that draw on it.
// Only screen*.cpp, font.cpp and png_save.cpp include this.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/screen.h"

namespace screen_detail {

struct State {
    bool open = false;
    int width = 0, height = 0, colours = 16;
    std::vector<uint8_t> pixels;       // width * height colour indices
    const ScreenRgb *palette = nullptr;
    int colour = 15;                   // as set; drawn modulo colours
    int write_mode = SCREEN_COPY;
    int fill_pattern = 1, fill_colour = 15;
    int result = SCREEN_OK;
    uint64_t generation = 0;
};

extern State g;

inline uint8_t ink(int c) { return static_cast<uint8_t>(c & (g.colours - 1)); }

// Plots one pixel if it lies on the screen.
inline void plot(long long x, long long y, uint8_t c, bool xor_mode) {
    if (x < 0 || y < 0 || x >= g.width || y >= g.height) return;
    uint8_t &p = g.pixels[static_cast<size_t>(y) * g.width + x];
    p = xor_mode ? static_cast<uint8_t>((p ^ c) & (g.colours - 1)) : c;
}

// True when open; otherwise records SCREEN_NOT_OPEN.
bool require_open();
// The line routine behind screen_line, also used for polygon outlines.
void draw_line(long long x1, long long y1, long long x2, long long y2, uint8_t c, bool xor_mode);

}  // namespace screen_detail
