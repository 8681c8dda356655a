// Saving the screen as a PNG picture: 8-bit RGB through the mode's palette.
#include "graphics/screen_state.h"

#include <png.h>

#include <cstring>

using screen_detail::g;

bool screen_save_png(const char *path) {
    if (!g.open || !path) return false;
    std::vector<uint8_t> rgb(g.pixels.size() * 3);
    for (size_t i = 0; i < g.pixels.size(); ++i) {
        ScreenRgb c = screen_rgb(g.pixels[i]);
        rgb[3 * i] = c.r;
        rgb[3 * i + 1] = c.g;
        rgb[3 * i + 2] = c.b;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(g.width);
    image.height = static_cast<png_uint_32>(g.height);
    image.format = PNG_FORMAT_RGB;
    int ok = png_image_write_to_file(&image, path, 0, rgb.data(), g.width * 3, nullptr);
    png_image_free(&image);
    return ok != 0;
}
