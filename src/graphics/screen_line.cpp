// Lines: Bresenham's path, started at the first step that lies on the screen
// so that far-away endpoints cost nothing and every visible pixel is exactly
// the pixel the unclipped line would have.
#include "graphics/screen_state.h"

#include <utility>

namespace screen_detail {
namespace {

using i128 = __int128;

// The line runs along its major axis u from u1 to u1 + du (du >= 0) and moves
// along its minor axis v by dv <= du in direction sv.  Step i lies at minor
// offset floor((2 i dv + du) / (2 du)): the nearest row, halves toward the end.
struct Path {
    long long u1, v1, du, dv;
    int sv;
    long long offset(long long i) const {
        if (du == 0) return 0;
        return static_cast<long long>((i128(2) * i * dv + du) / (i128(2) * du));
    }
};

// Smallest i in [lo, hi] with offset(i) >= want, or hi + 1.
long long first_reaching(const Path &p, long long lo, long long hi, long long want) {
    while (lo <= hi) {
        long long mid = lo + (hi - lo) / 2;
        if (p.offset(mid) >= want) hi = mid - 1;
        else lo = mid + 1;
    }
    return lo;
}

// Largest i in [lo, hi] with offset(i) <= want, or lo - 1.
long long last_within(const Path &p, long long lo, long long hi, long long want) {
    while (lo <= hi) {
        long long mid = lo + (hi - lo) / 2;
        if (p.offset(mid) <= want) lo = mid + 1;
        else hi = mid - 1;
    }
    return hi;
}

}  // namespace

void draw_line(long long x1, long long y1, long long x2, long long y2, uint8_t c, bool xor_mode) {
    long long adx = x2 > x1 ? x2 - x1 : x1 - x2;
    long long ady = y2 > y1 ? y2 - y1 : y1 - y2;
    bool steep = ady > adx;
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (x1 > x2) {  // one direction only, so both ends give the same pixels
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    Path p{x1, y1, x2 - x1, y2 > y1 ? y2 - y1 : y1 - y2, y2 >= y1 ? 1 : -1};
    long long umax = (steep ? g.height : g.width) - 1;
    long long vmax = (steep ? g.width : g.height) - 1;

    long long lo = std::max(0LL, -p.u1), hi = std::min(p.du, umax - p.u1);
    long long off_lo = p.sv > 0 ? -p.v1 : p.v1 - vmax;  // offsets that land on screen
    long long off_hi = p.sv > 0 ? vmax - p.v1 : p.v1;
    if (lo > hi || off_hi < 0 || off_lo > p.dv) return;
    lo = first_reaching(p, lo, hi, off_lo);
    hi = last_within(p, lo, hi, off_hi);

    long long off = p.offset(lo);
    long long err = static_cast<long long>(i128(2) * lo * p.dv + p.du - i128(2) * p.du * off);
    for (long long i = lo; i <= hi; ++i) {
        long long u = p.u1 + i, v = p.v1 + p.sv * off;
        if (steep) plot(v, u, c, xor_mode);
        else plot(u, v, c, xor_mode);
        err += 2 * p.dv;
        if (err >= 2 * p.du) {
            ++off;
            err -= 2 * p.du;
        }
    }
}

}  // namespace screen_detail

void screen_line(int x1, int y1, int x2, int y2) {
    using namespace screen_detail;
    if (!require_open()) return;
    draw_line(x1, y1, x2, y2, ink(g.colour), g.write_mode == SCREEN_XOR);
    ++g.generation;
}
