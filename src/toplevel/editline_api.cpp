// Loads the line editor's library on first use.
#define QUORVEX_EDIT_LOADER
#include "toplevel/editline_api.h"
#include <dlfcn.h>

EditApi edit_api;

bool edit_load() {
    static int state = 0;  // 0 not tried, 1 loaded, -1 unavailable
    if (state) return state > 0;
    state = -1;
    void *lib = dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) lib = dlopen("libedit.so", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
#define QUORVEX_EDIT_RESOLVE(name)                                                        \
    edit_api.name##_ref = reinterpret_cast<decltype(edit_api.name##_ref)>(dlsym(lib, #name)); \
    if (!edit_api.name##_ref) return false;
    QUORVEX_EDIT_FUNCTIONS(QUORVEX_EDIT_RESOLVE)
    QUORVEX_EDIT_VARIABLES(QUORVEX_EDIT_RESOLVE)
#undef QUORVEX_EDIT_RESOLVE
    state = 1;
    return true;
}
