// Loads the window library on first use.
#define QUORVEX_SDL_LOADER
#include "graphics/sdl_api.h"
#include <dlfcn.h>

SdlApi sdl_api;

bool sdl_load() {
    static int state = 0;  // 0 not tried, 1 loaded, -1 unavailable
    if (state) return state > 0;
    state = -1;
    void *lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) lib = dlopen("libSDL2.so", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
#define QUORVEX_SDL_RESOLVE(name)                                                   \
    sdl_api.name##_fn = reinterpret_cast<decltype(sdl_api.name##_fn)>(dlsym(lib, #name)); \
    if (!sdl_api.name##_fn) return false;
    QUORVEX_SDL_FUNCTIONS(QUORVEX_SDL_RESOLVE)
#undef QUORVEX_SDL_RESOLVE
    state = 1;
    return true;
}
