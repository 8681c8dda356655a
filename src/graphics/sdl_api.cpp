// Loads the window library on first use.
#define QUORVEX_SDL_LOADER
#include "graphics/sdl_api.h"
#include "graphics/load_library.h"

// Holds the window library's function pointers, filled by the first sdl_load call; its outcome is
// remembered, so a failed load is not retried.
SdlApi sdl_api;

bool sdl_load() {
    static int state = 0;
    return load_library_once(state, {"libSDL2-2.0.so.0", "libSDL2.so"}, [](void *lib) {
#define QUORVEX_SDL_RESOLVE(name) \
    if (!find_in_library(lib, #name, sdl_api.name##_fn)) return false;
        QUORVEX_SDL_FUNCTIONS(QUORVEX_SDL_RESOLVE)
#undef QUORVEX_SDL_RESOLVE
        return true;
    });
}
