// Loads the line editor's library on first use.
#define QUORVEX_EDIT_LOADER
#include "toplevel/editline_api.h"
#include "graphics/load_library.h"

EditApi edit_api;

bool edit_load() {
    static int state = 0;
    return load_library_once(state, {"libedit.so.2", "libedit.so"}, [](void *lib) {
// For readline this looks up "readline" and fills edit_api.readline_ref. The first name not found
// ends the lambda with false, leaving the later fields unfilled.
#define QUORVEX_EDIT_RESOLVE(name) \
    if (!find_in_library(lib, #name, edit_api.name##_ref)) return false;
        QUORVEX_EDIT_FUNCTIONS(QUORVEX_EDIT_RESOLVE)
        QUORVEX_EDIT_VARIABLES(QUORVEX_EDIT_RESOLVE)
#undef QUORVEX_EDIT_RESOLVE
        return true;
    });
}
