// The window library is loaded when a window is first opened, not at start-up:
// the interpreter starts fast and small, and runs off-screen where the library
// is missing. Include after <SDL.h>; calls keep their usual names.
#pragma once
#include <SDL.h>

// Keeps one list of the window-library functions in use and expands it twice: into the typed
// pointer fields of SdlApi, and in the loader into one lookup per name. The defines at the end
// then turn an ordinary SDL call into a call through the matching pointer. Those pointers are null
// at start, so sdl_load must have returned true before such a call is made. A function added to
// the list needs its own define too, since a macro cannot produce another define.
#define QUORVEX_SDL_FUNCTIONS(X)                                                              \
    X(SDL_Init) X(SDL_Quit) X(SDL_SetHint) X(SDL_CreateWindow) X(SDL_DestroyWindow)           \
    X(SDL_CreateRenderer) X(SDL_DestroyRenderer) X(SDL_CreateTexture) X(SDL_DestroyTexture)   \
    X(SDL_UpdateTexture) X(SDL_RenderCopy) X(SDL_RenderClear) X(SDL_RenderPresent)            \
    X(SDL_SetRenderDrawColor) X(SDL_RenderReadPixels) X(SDL_GetRendererOutputSize)            \
    X(SDL_SetWindowMinimumSize) X(SDL_GetWindowSize) X(SDL_GetWindowID)                       \
    X(SDL_GetDisplayUsableBounds) X(SDL_PollEvent) X(SDL_GetKeyboardState)                    \
    X(SDL_StartTextInput) X(SDL_StopTextInput) X(SDL_GetCurrentVideoDriver)

struct SdlApi {
// decltype copies the signature from the SDL header, so calls through the pointer are type-checked
// like direct ones; SDL_Init yields the field SDL_Init_fn.
#define QUORVEX_SDL_FIELD(name) decltype(&::name) name##_fn;
    QUORVEX_SDL_FUNCTIONS(QUORVEX_SDL_FIELD)
#undef QUORVEX_SDL_FIELD
};
extern SdlApi sdl_api;
bool sdl_load();  // false when the library or one of its functions is missing

#ifndef QUORVEX_SDL_LOADER
// These must come after SdlApi: defined earlier, the name inside its decltype would itself expand
// to sdl_api.SDL_Init_fn and the struct would not compile.
#define SDL_Init sdl_api.SDL_Init_fn
#define SDL_Quit sdl_api.SDL_Quit_fn
#define SDL_SetHint sdl_api.SDL_SetHint_fn
#define SDL_CreateWindow sdl_api.SDL_CreateWindow_fn
#define SDL_DestroyWindow sdl_api.SDL_DestroyWindow_fn
#define SDL_CreateRenderer sdl_api.SDL_CreateRenderer_fn
#define SDL_DestroyRenderer sdl_api.SDL_DestroyRenderer_fn
#define SDL_CreateTexture sdl_api.SDL_CreateTexture_fn
#define SDL_DestroyTexture sdl_api.SDL_DestroyTexture_fn
#define SDL_UpdateTexture sdl_api.SDL_UpdateTexture_fn
#define SDL_RenderCopy sdl_api.SDL_RenderCopy_fn
#define SDL_RenderClear sdl_api.SDL_RenderClear_fn
#define SDL_RenderPresent sdl_api.SDL_RenderPresent_fn
#define SDL_SetRenderDrawColor sdl_api.SDL_SetRenderDrawColor_fn
#define SDL_RenderReadPixels sdl_api.SDL_RenderReadPixels_fn
#define SDL_GetRendererOutputSize sdl_api.SDL_GetRendererOutputSize_fn
#define SDL_SetWindowMinimumSize sdl_api.SDL_SetWindowMinimumSize_fn
#define SDL_GetWindowSize sdl_api.SDL_GetWindowSize_fn
#define SDL_GetWindowID sdl_api.SDL_GetWindowID_fn
#define SDL_GetDisplayUsableBounds sdl_api.SDL_GetDisplayUsableBounds_fn
#define SDL_PollEvent sdl_api.SDL_PollEvent_fn
#define SDL_GetKeyboardState sdl_api.SDL_GetKeyboardState_fn
#define SDL_StartTextInput sdl_api.SDL_StartTextInput_fn
#define SDL_StopTextInput sdl_api.SDL_StopTextInput_fn
#define SDL_GetCurrentVideoDriver sdl_api.SDL_GetCurrentVideoDriver_fn
#endif
