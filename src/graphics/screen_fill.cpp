// Fill styles and polygon fill: even-odd scan lines through the pixel rows,
// then the outline in the drawing colour.
#include "graphics/screen_state.h"

#include <algorithm>
#include <vector>

using screen_detail::g;

namespace {

// Each pattern is an 8 x 8 tile, one byte per row, bit 7 the leftmost pixel.
constexpr uint8_t kPatterns[SCREEN_PATTERNS][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 0 background only
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 1 solid
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // 2 horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // 3 thin slashes
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // 4 thick slashes
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // 5 thick backslashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // 6 thin backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // 7 square grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // 8 diagonal cross
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 9 interleaved
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // 10 wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // 11 close dots
};

using i128 = __int128;

// Where an edge crosses a row: exactly q + r / d with 0 <= r < d.
struct Crossing {
    long long q, r, d;
    long long ceil() const { return q + (r > 0); }
};

bool before(const Crossing &a, const Crossing &b) {
    if (a.q != b.q) return a.q < b.q;
    return i128(a.r) * b.d < i128(b.r) * a.d;
}

long long floor_div(i128 n, long long d) {  // d > 0
    i128 q = n / d;
    if (n % d != 0 && n < 0) --q;
    return static_cast<long long>(q);
}

// Crossings of row y with every edge whose half-open span [ymin, ymax) holds y.
void crossings(std::span<const ScreenPoint> pts, long long y, std::vector<Crossing> &out) {
    out.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
        ScreenPoint a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (y < a.y || y >= b.y) continue;
        long long d = static_cast<long long>(b.y) - a.y;
        i128 n = i128(a.x) * d + i128(y - a.y) * (static_cast<long long>(b.x) - a.x);
        long long q = floor_div(n, d);
        out.push_back({q, static_cast<long long>(n - i128(q) * d), d});
    }
    std::sort(out.begin(), out.end(), before);
}

void fill_span(long long y, long long x1, long long x2) {
    x1 = std::max(x1, 0LL);
    x2 = std::min(x2, static_cast<long long>(g.width) - 1);
    uint8_t row = kPatterns[g.fill_pattern][y & 7];
    uint8_t fg = screen_detail::ink(g.fill_colour);
    uint8_t *p = &g.pixels[static_cast<size_t>(y) * g.width];
    for (long long x = x1; x <= x2; ++x) p[x] = (row & (0x80 >> (x & 7))) ? fg : 0;
}

void fill_interior(std::span<const ScreenPoint> pts) {
    auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(),
                                        [](ScreenPoint a, ScreenPoint b) { return a.y < b.y; });
    long long y1 = std::max<long long>(lo->y, 0), y2 = std::min<long long>(hi->y, g.height - 1);
    std::vector<Crossing> xs;
    for (long long y = y1; y <= y2; ++y) {
        crossings(pts, y, xs);
        for (size_t i = 0; i + 1 < xs.size(); i += 2) fill_span(y, xs[i].ceil(), xs[i + 1].q);
    }
}

}  // namespace

void screen_set_fill_style(int pattern, int colour) {
    if (!screen_detail::require_open()) return;
    if (pattern < 0 || pattern >= SCREEN_PATTERNS) {
        g.result = SCREEN_ERROR;
        return;
    }
    g.fill_pattern = pattern;
    g.fill_colour = colour;
}

void screen_fill_style(int &pattern, int &colour) {
    pattern = g.fill_pattern;
    colour = g.fill_colour;
}

const uint8_t *screen_pattern_rows(int pattern) {
    return pattern >= 0 && pattern < SCREEN_PATTERNS ? kPatterns[pattern] : nullptr;
}

void screen_fill_poly(std::span<const ScreenPoint> points) {
    if (!screen_detail::require_open()) return;
    if (points.empty()) return;
    if (points.size() >= 3) fill_interior(points);
    uint8_t c = screen_detail::ink(g.colour);
    bool xor_mode = g.write_mode == SCREEN_XOR;
    for (size_t i = 0; i < points.size(); ++i) {
        ScreenPoint a = points[i], b = points[(i + 1) % points.size()];
        if (points.size() == 2 && i == 1) break;  // a lone segment, not drawn twice
        screen_detail::draw_line(a.x, a.y, b.x, b.y, c, xor_mode);
    }
    ++g.generation;
}
