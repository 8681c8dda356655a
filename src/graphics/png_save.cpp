// Saving the screen as a PNG picture: 8-bit RGB through the mode's palette.
// The picture library is loaded at the first save, not at start-up. The
// file is opened and closed here: the library's own file writer removes
// the file it named when a write fails, a device or another file's name
// included.
#include "graphics/load_library.h"
#include "graphics/screen_state.h"

#include <png.h>

#include <cstdio>
#include <cstring>

using screen_detail::g;

namespace {
struct PngApi {
    decltype(&::png_image_write_to_stdio) write_to_stdio;
    decltype(&::png_image_free) free;
};
// The library's two calls, or nullptr when it or one of them is missing.
const PngApi *png_api() {
    static PngApi api;
    static int state = 0;
    bool loaded = load_library_once(state, {"libpng16.so.16", "libpng16.so"}, [](void *lib) {
        return find_in_library(lib, "png_image_write_to_stdio", api.write_to_stdio) &&
               find_in_library(lib, "png_image_free", api.free);
    });
    return loaded ? &api : nullptr;
}
}  // namespace

bool screen_save_png(const char *path) {
    if (!g.open || !path) return false;
    const PngApi *png = png_api();
    if (!png) return false;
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
    FILE *f = std::fopen(path, "wb");
    if (!f) return false;
    int ok = png->write_to_stdio(&image, f, 0, rgb.data(), g.width * 3, nullptr);
    png->free(&image);
    if (std::fflush(f) != 0) ok = 0;  // a full disk shows here at the latest
    if (std::fclose(f) != 0) ok = 0;
    return ok != 0;
}
