// Libraries loaded when a feature first needs them rather than at start-up
// (the window, PNG pictures, the console's line editor): a script starts
// without them, and a feature whose library is missing does without it.
#pragma once
#include <dlfcn.h>
#include <initializer_list>

// On the first call, opens the first of names that loads and hands it to
// resolve, which finds the names the feature calls: true when all are
// there. state keeps the answer for later calls (0 not tried yet, 1 loaded,
// -1 unavailable).
template <class Resolve>
bool load_library_once(int &state, std::initializer_list<const char *> names, Resolve resolve) {
    if (state) return state > 0;
    state = -1;
    for (const char *name : names) {
        void *lib = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!lib) continue;
        if (!resolve(lib)) return false;
        state = 1;
        return true;
    }
    return false;
}

// The address of name in lib, as out's type; false when it is missing.
template <class T> bool find_in_library(void *lib, const char *name, T &out) {
    out = reinterpret_cast<T>(dlsym(lib, name));
    return out != nullptr;
}
