// The raster screen the graphics built-ins draw on: 8 bits per pixel, a
// palette of up to 16 colours, lines, polygon fills, bitmap text and PNG output.
#pragma once

#include <cstdint>
#include <span>

// ---- Result codes ---------------------------------------------------------
// The result code is that of the last failing operation; screen_result()
// reads it and resets it to 0.  Successful operations leave it alone.
inline constexpr int SCREEN_OK = 0;
inline constexpr int SCREEN_NOT_OPEN = -1;        // drawing while closed
inline constexpr int SCREEN_UNKNOWN_DRIVER = -2;
inline constexpr int SCREEN_UNKNOWN_MODE = -10;
inline constexpr int SCREEN_ERROR = -11;          // the general error

// ---- Drivers and modes ----------------------------------------------------
// Driver 0 detects the adapter and picks driver 9 mode 2 (640 x 480, 16 colours).
// Driver 1: modes 0-3 are 320 x 200 with 4 colours, mode 4 is 640 x 200 with 2.
// Driver 3: modes 0-1 are 640 x 200 and 640 x 350, 16 colours.
// Driver 9: modes 0-2 are 640 x 200, 640 x 350 and 640 x 480, 16 colours.
inline constexpr int SCREEN_DETECT = 0;
inline constexpr int SCREEN_CGA = 1;
inline constexpr int SCREEN_EGA = 3;
inline constexpr int SCREEN_VGA = 9;

// Opens the screen in the given mode, cleared to colour 0, drawing colour and
// fill colour at the mode's highest colour, solid fill, copy mode.  Driver 0
// is replaced by the detected driver and mode.  Returns 0 or the failure code
// (also recorded for screen_result); on failure the screen stays as it was.
int screen_init(int &driver, int &mode);
// Opens a screen of any size for tests and tools (colours 2, 4 or 16).
// Returns 0, or SCREEN_ERROR for a size below 1 x 1 or another colour count.
int screen_init_size(int width, int height, int colours = 16);
// Leaves graphics mode; drawing afterwards does nothing and records
// SCREEN_NOT_OPEN.  Closing a closed screen is harmless.
void screen_close();
bool screen_is_open();
int screen_result();  // last failure code, then reset to 0

// ---- Geometry ---------------------------------------------------------------
// Pixel shape: y = 10000 and x = round(10000 * 4/3 * height / width), so a
// 640 x 480 screen has square pixels (10000, 10000).
void screen_aspect_ratio(int &x_aspect, int &y_aspect);
int screen_max_x();   // largest column: width - 1 (-1 while closed)
int screen_max_y();   // largest row: height - 1 (-1 while closed)
int screen_width();
int screen_height();
int screen_colours(); // 2, 4 or 16

// ---- Drawing ----------------------------------------------------------------
inline constexpr int SCREEN_COPY = 0;
inline constexpr int SCREEN_XOR = 1;

// A line with both endpoints, one pixel per step along its longer axis,
// clipped to the screen; the same pixels whichever end is given first.
void screen_line(int x1, int y1, int x2, int y2);
void screen_set_write_mode(int mode);  // SCREEN_XOR, anything else copies
int screen_write_mode();
void screen_clear();                   // every pixel to background colour 0
int screen_colour();                   // the drawing colour as last set
// Later drawing uses c modulo the number of colours.
void screen_set_colour(int c);

// Fill patterns 0-11 are 8 x 8 tiles anchored at pixel (0, 0): set bits take
// the fill colour, clear bits the background colour 0.  Pattern 0 is all
// background, 1 is solid.  Another pattern keeps the old style and records
// SCREEN_ERROR.
inline constexpr int SCREEN_PATTERNS = 12;
void screen_set_fill_style(int pattern, int colour);
void screen_fill_style(int &pattern, int &colour);
const uint8_t *screen_pattern_rows(int pattern);  // 8 rows, bit 7 = left; or null

struct ScreenPoint {
    int x, y;
};
// Fills the closed polygon by even-odd scan lines in the fill style, then
// draws its outline with the drawing colour and write mode.  One or two points
// draw only the outline.
void screen_fill_poly(std::span<const ScreenPoint> points);

// ---- Text -------------------------------------------------------------------
// The 8 x 8 font covers bytes 32-126; other bytes draw blank.  Only the
// glyph's set pixels are drawn, in the drawing colour, top-left at (x, y).
void screen_text(int x, int y, const char *text);
int screen_text_width(const char *text);   // 8 per byte
int screen_text_height(const char *text);  // 8
const uint8_t *screen_glyph(unsigned char c);  // 8 rows, bit 7 = left

// ---- Pixels and pictures ----------------------------------------------------
struct ScreenRgb {
    uint8_t r, g, b;
};
int screen_pixel(int x, int y);        // colour index, or -1 outside/closed
const uint8_t *screen_pixels();        // width * height indices, row by row
ScreenRgb screen_rgb(int index);       // through the mode's palette
// Grows whenever a pixel may have changed, so a viewer knows to repaint.
uint64_t screen_generation();
// Writes the screen as an 8-bit RGB PNG; false if closed or the file fails.
bool screen_save_png(const char *path);
