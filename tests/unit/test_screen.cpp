// Pixel tests of the raster screen on small screens.
#include <gtest/gtest.h>
#include <png.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/screen.h"

namespace {

// The screen as rows of characters: '.' for colour 0, a hex digit otherwise.
std::vector<std::string> picture() {
    std::vector<std::string> rows;
    for (int y = 0; y < screen_height(); ++y) {
        std::string row;
        for (int x = 0; x < screen_width(); ++x) {
            int p = screen_pixel(x, y);
            // The digit lookup needs a colour from 0 to 15. A closed screen's -1 would index
            // before the string, so call this only while a screen is open.
            row += p == 0 ? '.' : "0123456789abcdef"[p];
        }
        rows.push_back(row);
    }
    return rows;
}

// Copies the raster, one byte per pixel and row after row without padding, so that a picture can
// be kept and compared after more drawing. The screen must be open, because screen_pixels gives
// null on a closed one.
std::vector<uint8_t> pixels() {
    const uint8_t *p = screen_pixels();
    return {p, p + static_cast<size_t>(screen_width()) * screen_height()};
}

// Counts pixels that are not colour 0, so anything drawn in colour 0 counts as unlit.
int lit_count() {
    int n = 0;
    for (uint8_t p : pixels()) n += p != 0;
    return n;
}

// Gives each test a fresh 16 by 12 screen. The screen and its result code are global, so TearDown
// closes the one and reads the other, which clears it for the next test.
class Screen : public ::testing::Test {
protected:
    void SetUp() override { open(16, 12); }
    void TearDown() override {
        screen_close();
        screen_result();
    }
    // A test may call this again for another size without closing first, since the new screen
    // replaces the old. A failed ASSERT only returns from this function, not from the test that
    // called it.
    static void open(int w, int h) {
        ASSERT_EQ(screen_init_size(w, h), SCREEN_OK);
        screen_result();
    }
};

// ---- Drivers, modes and result codes ------------------------------------------

TEST(ScreenModes, EachModeHasItsSizeColoursAndAspect) {
    // Driver 0 picks driver 9 in mode 2 whatever mode is asked for, hence the row with mode 7. The
    // x aspect is the pixel's width against a height of 10000 on a 4:3 display: 640 by 200 gives
    // 10000 * (200 * 4) / (640 * 3) = 4167 when rounded.
    struct Case {
        int driver, mode, want_driver, want_mode, width, height, colours, x_aspect;
    } cases[] = {
        {0, 0, 9, 2, 640, 480, 16, 10000}, {0, 7, 9, 2, 640, 480, 16, 10000},
        {1, 0, 1, 0, 320, 200, 4, 8333},   {1, 3, 1, 3, 320, 200, 4, 8333},
        {1, 4, 1, 4, 640, 200, 2, 4167},   {3, 0, 3, 0, 640, 200, 16, 4167},
        {3, 1, 3, 1, 640, 350, 16, 7292},  {9, 0, 9, 0, 640, 200, 16, 4167},
        {9, 1, 9, 1, 640, 350, 16, 7292},  {9, 2, 9, 2, 640, 480, 16, 10000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        // screen_init takes both by reference and writes back what it chose, so it gets copies and
        // the table row stays as it was.
        int driver = c.driver, mode = c.mode;
        ASSERT_EQ(screen_init(driver, mode), SCREEN_OK);
        EXPECT_EQ(driver, c.want_driver);
        EXPECT_EQ(mode, c.want_mode);
        EXPECT_EQ(screen_max_x(), c.width - 1);
        EXPECT_EQ(screen_max_y(), c.height - 1);
        EXPECT_EQ(screen_colours(), c.colours);
        // A new screen draws in its highest colour, for example 15 of 16 or 1 of 2.
        EXPECT_EQ(screen_colour(), c.colours - 1);
        int xa = 0, ya = 0;
        screen_aspect_ratio(xa, ya);
        EXPECT_EQ(ya, 10000);
        EXPECT_EQ(xa, c.x_aspect);
        EXPECT_EQ(lit_count(), 0);
        EXPECT_EQ(screen_result(), SCREEN_OK);
        screen_close();
    }
}

TEST(ScreenModes, BadDriverOrModeIsReportedOnceAndKeepsTheScreen) {
    // The bad modes lie just outside each driver's range: driver 1 accepts 0 to 4, so 5 and -1 are
    // refused.
    struct Case {
        int driver, mode, code;
    } cases[] = {
        {2, 0, SCREEN_UNKNOWN_DRIVER}, {4, 0, SCREEN_UNKNOWN_DRIVER}, {-1, 0, SCREEN_UNKNOWN_DRIVER},
        {100, 2, SCREEN_UNKNOWN_DRIVER}, {1, 5, SCREEN_UNKNOWN_MODE},  {1, -1, SCREEN_UNKNOWN_MODE},
        {3, 2, SCREEN_UNKNOWN_MODE},   {9, 3, SCREEN_UNKNOWN_MODE},   {9, -1, SCREEN_UNKNOWN_MODE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        // An open screen with a diagonal of 8 lit pixels gives the refused call something it could
        // spoil.
        ASSERT_EQ(screen_init_size(8, 8), SCREEN_OK);
        screen_line(0, 0, 7, 7);
        int driver = c.driver, mode = c.mode;
        EXPECT_EQ(screen_init(driver, mode), c.code);
        EXPECT_EQ(screen_max_x(), 7);  // the open screen is untouched
        EXPECT_EQ(lit_count(), 8);
        screen_line(0, 7, 7, 0);       // a later success does not clear the code
        EXPECT_EQ(screen_result(), c.code);
        // Reading the code also clears it, so the second read finds SCREEN_OK.
        EXPECT_EQ(screen_result(), SCREEN_OK);
        screen_close();
    }
}

TEST(ScreenModes, ClosedScreenDrawsNothingAndSaysSo) {
    // Closes and reads the code first, so the test starts from a known state whatever ran before
    // it.
    screen_close();
    screen_result();
    screen_line(0, 0, 5, 5);
    EXPECT_EQ(screen_result(), SCREEN_NOT_OPEN);
    screen_text(0, 0, "A");
    ScreenPoint tri[] = {{0, 0}, {4, 0}, {0, 4}};
    screen_fill_poly(tri);
    screen_clear();
    EXPECT_EQ(screen_result(), SCREEN_NOT_OPEN);
    // -1 tells "no such pixel" apart from an unlit pixel, which is 0.
    EXPECT_EQ(screen_pixel(0, 0), -1);
    EXPECT_EQ(screen_pixels(), nullptr);
    EXPECT_FALSE(screen_save_png("/tmp/never-written.png"));
    // A width of zero is refused, and so is a count of 3 colours; neither may leave a screen open.
    EXPECT_EQ(screen_init_size(0, 5), SCREEN_ERROR);
    EXPECT_EQ(screen_init_size(5, 5, 3), SCREEN_ERROR);
    EXPECT_FALSE(screen_is_open());
}

// ---- Colours --------------------------------------------------------------------

TEST_F(Screen, ColourIsKeptAsSetAndDrawnModuloTheColours) {
    EXPECT_EQ(screen_colour(), 15);
    screen_set_colour(4);
    EXPECT_EQ(screen_colour(), 4);
    screen_line(0, 0, 0, 0);
    EXPECT_EQ(screen_pixel(0, 0), 4);
    screen_set_colour(18);
    EXPECT_EQ(screen_colour(), 18);
    screen_line(1, 0, 1, 0);
    // The stored colour stays 18, but the pixel gets 18 mod 16 = 2.
    EXPECT_EQ(screen_pixel(1, 0), 2);
    screen_clear();
    EXPECT_EQ(lit_count(), 0);
    EXPECT_EQ(screen_colour(), 18);  // clearing keeps the colour
}

TEST(ScreenColours, TwoColourModeDrawsOnlyZeroAndOne) {
    ASSERT_EQ(screen_init_size(4, 1, 2), SCREEN_OK);
    EXPECT_EQ(screen_colour(), 1);
    screen_set_colour(3);
    screen_line(0, 0, 3, 0);
    // With two colours, 3 is drawn as 3 mod 2 = 1.
    EXPECT_EQ(screen_pixel(2, 0), 1);
    ScreenRgb white = screen_rgb(1), black = screen_rgb(0);
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
    EXPECT_EQ(black.r + black.g + black.b, 0);
    screen_close();
}

// ---- Lines ----------------------------------------------------------------------

TEST_F(Screen, KnownLinePicture) {
    screen_set_colour(1);
    // The line runs 7 across and 3 down, so it lights one pixel in each of 8 columns at the
    // nearest row. At x = 5 the ideal y is 1 + 4 * 3 / 7 = 2.71, which rounds to row 3.
    screen_line(1, 1, 8, 4);
    std::vector<std::string> want = {
        "................", ".11.............", "...11...........", ".....11.........",
        ".......11.......", "................",
    };
    auto got = picture();
    // Drops the rows below the sixth, so only the part around the line is compared.
    got.resize(want.size());
    EXPECT_EQ(got, want);
}

TEST_F(Screen, LinesInEveryOctantHitBothEndsAndFollowTheIdealLine) {
    // From (7, 6) an offset of 5 in any direction still lands on the 16 by 12 screen, so no line
    // here is clipped.
    const int cx = 7, cy = 6;
    // Eight slanted lines, one per octant, then the four axes, the four diagonals and a line of
    // zero length.
    int ends[][2] = {{5, 2}, {2, 5}, {-2, 5}, {-5, 2}, {-5, -2}, {-2, -5}, {2, -5}, {5, -2},
                     {5, 0}, {0, 5},  {-5, 0}, {0, -5}, {4, 4},  {-4, 4},  {4, -4}, {-4, -4}, {0, 0}};
    for (auto &e : ends) {
        SCOPED_TRACE(testing::Message() << "to offset " << e[0] << "," << e[1]);
        screen_clear();
        int x2 = cx + e[0], y2 = cy + e[1];
        screen_line(cx, cy, x2, y2);
        EXPECT_EQ(screen_pixel(cx, cy), 15);
        EXPECT_EQ(screen_pixel(x2, y2), 15);
        // The longer of the two is the major axis. The deviation below divides by this absolute
        // length, which loses the direction, so it multiplies by -1 for a negative offset. The
        // max(adx, 1) keeps the zero-length line from dividing by zero.
        int adx = std::abs(e[0]), ady = std::abs(e[1]);
        // One pixel per step along the major axis plus the starting one: offset (5, 2) lights 6
        // and offset (0, 0) lights 1.
        EXPECT_EQ(lit_count(), std::max(adx, ady) + 1);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                if (screen_pixel(x, y) == 0) continue;
                // distance along the minor axis from the ideal line
                double dev = adx >= ady ? std::abs((y - cy) - double(e[1]) * (x - cx) / std::max(adx, 1) *
                                                                   (e[0] < 0 ? -1 : 1))
                                        : std::abs((x - cx) - double(e[0]) * (y - cy) / ady * (e[1] < 0 ? -1 : 1));
                // Rounding to the nearest pixel can miss the ideal line by half a pixel at most.
                EXPECT_LE(dev, 0.5) << "pixel " << x << "," << y;
            }
        auto forward = pixels();
        screen_clear();
        screen_line(x2, y2, cx, cy);
        EXPECT_EQ(pixels(), forward) << "drawn backwards";
    }
}

TEST_F(Screen, ExclusiveOrTwiceRestoresThePicture) {
    screen_set_colour(3);
    screen_set_fill_style(1, 3);
    ScreenPoint box[] = {{2, 2}, {12, 2}, {12, 9}, {2, 9}};
    screen_fill_poly(box);
    screen_text(1, 1, "Q");
    auto before = pixels();
    screen_set_write_mode(SCREEN_XOR);
    screen_set_colour(6);
    // The last two lines start and end off the screen, so clipping too must pick the same pixels
    // on both passes.
    int lines[][4] = {{0, 0, 15, 11}, {15, 0, 0, 11}, {-3, 5, 30, 6}, {7, -4, 8, 40}};
    for (auto &l : lines) screen_line(l[0], l[1], l[2], l[3]);
    EXPECT_NE(pixels(), before);
    EXPECT_EQ(screen_pixel(0, 0), 6);     // 0 ^ 6
    // Line one passes here, as 4 * 11 / 15 = 2.93 rounds to row 3. Outline, fill and text all used
    // colour 3, so the pixel held 3 whichever of them covered it, and it is now 5.
    EXPECT_EQ(screen_pixel(4, 3), 3 ^ 6); // over the box
    // Exclusive-or undoes itself in any order, so pixels where lines cross come back as well.
    for (auto &l : lines) screen_line(l[0], l[1], l[2], l[3]);
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(screen_write_mode(), SCREEN_XOR);
    screen_set_write_mode(7);  // anything but exclusive-or copies
    EXPECT_EQ(screen_write_mode(), SCREEN_COPY);
}

// A line on a small screen shows exactly the window of the same line drawn on
// a screen large enough to hold it whole.
TEST(ScreenClip, ClippedLinesMatchTheUnclippedLine) {
    // The margin must hold the farthest endpoints: -39 becomes 1, and 55 becomes 95, the last
    // column of the 96-wide screen. A new case beyond that would be clipped on the large screen
    // too and prove nothing.
    const int W = 16, H = 12, M = 40;  // margin of the large screen
    // Some cases cross the screen, some end inside it, and some miss it by a single pixel, such as
    // the row y = 12 just under the last one.
    int lines[][4] = {
        {-10, 3, 25, 8},  {3, -10, 9, 20},  {-5, -5, 20, 16}, {20, -5, -5, 16}, {-30, 11, 40, 0},
        {8, -30, 8, 40},  {-30, 0, 40, 0},  {15, 11, 50, 50}, {-1, -1, -20, -20}, {16, 0, 30, 11},
        {-12, 13, 7, -9}, {0, 12, 15, 12},  {-39, -39, 55, 51}, {5, 5, 5, 5},
    };
    for (auto &l : lines) {
        SCOPED_TRACE(testing::Message() << l[0] << "," << l[1] << " - " << l[2] << "," << l[3]);
        ASSERT_EQ(screen_init_size(W + 2 * M, H + 2 * M), SCREEN_OK);
        screen_line(l[0] + M, l[1] + M, l[2] + M, l[3] + M);
        std::vector<int> want;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) want.push_back(screen_pixel(x + M, y + M));
        ASSERT_EQ(screen_init_size(W, H), SCREEN_OK);
        screen_line(l[0], l[1], l[2], l[3]);
        std::vector<int> got;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) got.push_back(screen_pixel(x, y));
        // Restarting the line from a rounded clip point would change its slope and shift pixels,
        // which this comparison catches.
        EXPECT_EQ(got, want);
    }
    screen_close();
}

TEST_F(Screen, FarAwayEndpointsAreCheapAndExact) {
    // The span is 2^32 - 1, too large for an int, and walking it pixel by pixel would take over
    // four billion steps.
    screen_line(INT_MIN, 5, INT_MAX, 5);  // horizontal through the whole row
    EXPECT_EQ(lit_count(), 16);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(screen_pixel(x, 5), 15);
    screen_clear();
    screen_line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // the diagonal y = x (rounded)
    for (int i = 0; i < 12; ++i) EXPECT_EQ(screen_pixel(i, i), 15) << i;
    // The diagonal leaves through the bottom after 12 rows, before it reaches the right edge of
    // the 16 columns.
    EXPECT_EQ(lit_count(), 12);
    screen_clear();
    // One line is vertical and far to the right; the next is horizontal, just one row above the
    // top.
    screen_line(INT_MAX, INT_MIN, INT_MAX, INT_MAX);  // wholly outside
    screen_line(-100000, -1, 100000, -1);
    EXPECT_EQ(lit_count(), 0);
}

// ---- Fills ----------------------------------------------------------------------

TEST_F(Screen, TriangleIsFilledInsideItsOutline) {
    screen_set_colour(1);
    // The outline takes the drawing colour and the inside takes the fill colour, so different
    // values let the checks tell the two apart.
    screen_set_fill_style(1, 2);
    ScreenPoint tri[] = {{1, 1}, {13, 1}, {1, 10}};
    screen_fill_poly(tri);
    auto got = picture();
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // The slanted edge is 9x + 12y = 129; its pixels lie within half a
            // row of it (6 in those units), and the fill reaches it.
            int v = 9 * x + 12 * y;
            // One row is worth 12 in these units, so v <= 117 is at least a whole row inside the
            // slanted edge. Values from 130 to 135 are left unchecked, because rounding decides
            // whether the outline lights them.
            if (x < 1 || y < 1 || v > 129 + 6) {
                EXPECT_EQ(got[y][x], '.') << "outside";
            } else if (x > 1 && y > 1 && v <= 129 - 12) {
                EXPECT_EQ(got[y][x], '2') << "deep inside";
            } else if (v <= 129) {
                EXPECT_NE(got[y][x], '.') << "on the rim";
            }
        }
    EXPECT_EQ(got[1], ".1111111111111..");  // the outline's top edge
    EXPECT_EQ(got[10][1], '1');
}

TEST_F(Screen, ConcavePolygonLeavesItsNotchEmpty) {
    // A "U": two arms joined at the bottom, the notch between them open at the top.
    ScreenPoint u[] = {{1, 1}, {5, 1}, {5, 7}, {10, 7}, {10, 1}, {14, 1}, {14, 10}, {1, 10}};
    screen_set_colour(1);
    screen_set_fill_style(1, 4);
    screen_fill_poly(u);
    // Rows 2 to 6 cross four edges, so the fill comes in two spans, x 2 to 4 and 11 to 13. Rows 8
    // and 9 cross only the two outer edges and are filled right across.
    std::vector<std::string> want = {
        "................", ".11111....11111.", ".14441....14441.", ".14441....14441.",
        ".14441....14441.", ".14441....14441.", ".14441....14441.", ".14441111114441.",
        ".14444444444441.", ".14444444444441.", ".11111111111111.", "................",
    };
    EXPECT_EQ(picture(), want);
}

TEST_F(Screen, CrossingEdgesFillByEvenOdd) {
    // Two overlapping boxes drawn as one path: the doubly covered middle stays empty.
    ScreenPoint path[] = {{1, 1}, {9, 1}, {9, 9}, {5, 9}, {5, 4}, {13, 4}, {13, 11}, {1, 11}, {1, 1}};
    screen_set_colour(1);
    screen_set_fill_style(1, 2);
    screen_fill_poly(path);
    // Row 6 crosses edges at x = 1, 5, 9 and 13. A point is filled when the number of edges to its
    // left is odd: x = 7 has two and stays empty, while x = 3 has one and x = 11 has three.
    EXPECT_EQ(screen_pixel(7, 6), 0) << "covered twice";
    EXPECT_EQ(screen_pixel(3, 6), 2) << "covered once";
    EXPECT_EQ(screen_pixel(11, 6), 2) << "covered once, by the second box";
    EXPECT_EQ(screen_pixel(7, 2), 2) << "above the overlap";
}

TEST_F(Screen, TinyAndOffScreenPolygonsAreSafe) {
    ScreenPoint one[] = {{3, 3}};
    screen_fill_poly(one);
    // A single point closes onto itself, so its outline is one pixel.
    EXPECT_EQ(lit_count(), 1);
    ScreenPoint two[] = {{0, 0}, {4, 0}};
    screen_fill_poly(two);
    // Five new pixels from (0, 0) to (4, 0), plus the one still lit at (3, 3).
    EXPECT_EQ(lit_count(), 6);
    screen_clear();
    // Halving keeps the box's width at 2147483647, which just fits an int, but a product of two
    // such lengths needs 64 bits.
    ScreenPoint big[] = {{INT_MIN / 2, INT_MIN / 2}, {INT_MAX / 2, INT_MIN / 2}, {INT_MAX / 2, INT_MAX / 2},
                         {INT_MIN / 2, INT_MAX / 2}};
    screen_set_fill_style(1, 5);
    screen_fill_poly(big);
    // The outline lies far off the screen, so only the fill colour can show.
    for (uint8_t p : pixels()) EXPECT_EQ(p, 5);
}

TEST_F(Screen, FillPatternsTileFromTheScreenOrigin) {
    // The first rows of each pattern; '#' takes the fill colour, '.' the background.
    const char *first_rows[SCREEN_PATTERNS][2] = {
        {"........", "........"}, {"########", "########"}, {"########", "........"},
        {".......#", "......#."}, {"......##", ".....##."}, {"##......", ".##....."},
        {"#.......", ".#......"}, {"########", "#...#..."}, {"#......#", ".#....#."},
        {"#.#.#.#.", ".#.#.#.#"}, {"#.......", "........"}, {"#...#...", "........"},
    };
    // Three tiles fit across but only one and a half down, so the repeat is also tested where the
    // screen cuts a tile short.
    open(24, 12);
    for (int pat = 0; pat < SCREEN_PATTERNS; ++pat) {
        SCOPED_TRACE(testing::Message() << "pattern " << pat);
        screen_set_colour(7);
        screen_line(0, 0, 23, 11);  // something the fill must cover
        // The unset bits of a pattern are painted in colour 0 and do not let the old line show
        // through.
        screen_set_fill_style(pat, 9);
        EXPECT_EQ(screen_result(), SCREEN_OK);
        // The box starts at (-1, -1), so a pattern anchored to the polygon and not to the screen
        // would appear shifted by one.
        ScreenPoint box[] = {{-1, -1}, {24, -1}, {24, 12}, {-1, 12}};  // outline off screen
        screen_fill_poly(box);
        for (int r = 0; r < 2; ++r)
            for (int x = 0; x < 24; ++x)
                EXPECT_EQ(screen_pixel(x, r), first_rows[pat][r][x % 8] == '#' ? 9 : 0) << x << "," << r;
        // The highest bit of a row byte is the leftmost column: x = 9 gives 9 % 8 = 1 and the mask
        // 0x40. The table above pins two rows by hand, and this loop checks the whole screen
        // against the pattern's own bytes.
        const uint8_t *rows = screen_pattern_rows(pat);
        for (int y = 0; y < 12; ++y)  // the tile repeats every 8 rows and columns
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(screen_pixel(x, y), (rows[y % 8] & (0x80 >> (x % 8))) ? 9 : 0) << x << "," << y;
    }
}

TEST_F(Screen, BadFillPatternKeepsTheOldStyle) {
    screen_set_fill_style(3, 6);
    // Patterns run from 0 to 11, so 12 is the first number past the end.
    for (int bad : {-1, 12, 99}) {
        screen_set_fill_style(bad, 2);
        EXPECT_EQ(screen_result(), SCREEN_ERROR) << bad;
        int pat = 0, col = 0;
        screen_fill_style(pat, col);
        // The refused call also named colour 2, and neither half of the style may change.
        EXPECT_EQ(pat, 3);
        EXPECT_EQ(col, 6);
    }
    EXPECT_EQ(screen_pattern_rows(12), nullptr);
}

// ---- Text -----------------------------------------------------------------------

TEST_F(Screen, TextSitsInEightByEightCellsFromItsTopLeft) {
    EXPECT_EQ(screen_text_width("hello"), 40);
    EXPECT_EQ(screen_text_width(""), 0);
    EXPECT_EQ(screen_text_height("hello"), 8);
    open(24, 12);
    screen_set_colour(5);
    screen_text(3, 2, "HI");
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x) {
            int p = screen_pixel(x, y);
            // Two cells of 8 starting at (3, 2) cover x 3 to 18 and y 2 to 9.
            bool in_cells = x >= 3 && x < 19 && y >= 2 && y < 10;
            if (!in_cells) EXPECT_EQ(p, 0) << x << "," << y;
            else {
                // At x = 12 the offset is 9, so the pixel belongs to cell 1, the I, at column 9 %
                // 8 = 1.
                int cell = (x - 3) / 8;
                const uint8_t *g = screen_glyph(cell ? 'I' : 'H');
                bool on = g[y - 2] & (0x80 >> ((x - 3) % 8));
                EXPECT_EQ(p, on ? 5 : 0) << x << "," << y;
            }
        }
    EXPECT_EQ(screen_pixel(4, 2), 5);  // the H's top-left stroke
    EXPECT_EQ(screen_pixel(3, 2), 0);  // column 0 of a cell is spacing
}

TEST_F(Screen, TextOnlySetsItsGlyphPixelsAndUnprintablesAreBlank) {
    screen_set_fill_style(1, 2);
    ScreenPoint all[] = {{0, 0}, {15, 0}, {15, 11}, {0, 11}};
    // The outline runs along the screen's border, so it must have the fill's colour for every
    // pixel to start as 2.
    screen_set_colour(2);
    screen_fill_poly(all);
    screen_set_colour(7);
    screen_text(0, 0, "\x01\x7f\xff");
    // Text leaves the background of its cells alone, so characters without a glyph change nothing.
    for (uint8_t p : pixels()) EXPECT_EQ(p, 2);
    screen_text(0, 0, " ");
    for (uint8_t p : pixels()) EXPECT_EQ(p, 2);
    for (int c = 33; c <= 126; ++c) {
        const uint8_t *g = screen_glyph(static_cast<unsigned char>(c));
        int bits = 0;
        // Merging the eight rows shows whether the glyph has any pixel at all. The range starts at
        // 33 because the space, 32, is blank.
        for (int r = 0; r < 8; ++r) bits |= g[r];
        EXPECT_NE(bits, 0) << "glyph " << c;
    }
}

TEST_F(Screen, TextIsClippedAtEveryEdge) {
    // At (-7, -7) only the last pixel of the cell is on the screen, and at (15, 11) only the
    // first.
    int spots[][2] = {{-5, 3}, {12, 3}, {4, -6}, {4, 9}, {-7, -7}, {15, 11}, {INT_MIN, 0}, {0, INT_MAX}};
    for (auto &s : spots) {
        SCOPED_TRACE(testing::Message() << s[0] << "," << s[1]);
        screen_clear();
        screen_text(s[0], s[1], "W");
        const uint8_t *g = screen_glyph('W');
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                // Subtracting INT_MIN would overflow an int, so the offsets are worked out in 64
                // bits. The range tests on the next line come before g[gy], which keeps the index
                // within 0 to 7.
                long long gx = x - static_cast<long long>(s[0]), gy = y - static_cast<long long>(s[1]);
                bool on = gx >= 0 && gx < 8 && gy >= 0 && gy < 8 && (g[gy] & (0x80 >> gx));
                ASSERT_EQ(screen_pixel(x, y), on ? 15 : 0) << x << "," << y;
            }
    }
}

// ---- PNG --------------------------------------------------------------------------

TEST_F(Screen, PngRoundTripKeepsEveryPixel) {
    // One column per colour, so the file must carry all 16 palette entries. The text starts at row
    // 2 and leaves the top of each column visible.
    for (int c = 0; c < 16; ++c) {
        screen_set_colour(c);
        screen_line(c, 0, c, 11);
    }
    screen_set_colour(12);
    screen_text(2, 2, "ok");
    std::string path = testing::TempDir() + "quorvex_screen_roundtrip.png";
    ASSERT_TRUE(screen_save_png(path.c_str()));

    png_image image;
    // libpng's simplified reader expects a zeroed structure with the version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 16u);
    EXPECT_EQ(image.height, 12u);
    // Opening the file fills in its own format, so RGB has to be asked for afterwards, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which the index below relies on.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            ScreenRgb want = screen_rgb(screen_pixel(x, y));
            // Three bytes per pixel, 16 pixels per row: pixel (2, 1) starts at byte (16 + 2) * 3 =
            // 54.
            const uint8_t *got = &rgb[(y * 16 + x) * 3];
            ASSERT_EQ(got[0], want.r) << x << "," << y;
            ASSERT_EQ(got[1], want.g) << x << "," << y;
            ASSERT_EQ(got[2], want.b) << x << "," << y;
        }
    std::remove(path.c_str());
    // A file that cannot be created is reported by the return value.
    EXPECT_FALSE(screen_save_png("/nonexistent-dir/x.png"));
}

}  // namespace
