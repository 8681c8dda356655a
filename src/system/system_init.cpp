// The system-services initialiser: time zone, difference-time mark, the
// built-ins in their registration order, the keywords, the start-up file.
#include <cstdlib>
#include <ctime>
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "system/system_builtins.h"

namespace {
const BuiltinEntry system_table[] = {
    {"strerrno", K_SUBR, subr_strerrno},
    {"errno", K_SUBR, subr_errno},
    {"open", K_SUBR, subr_open},
    {"get-universal-time", K_SUBR, subr_get_universal_time},
    {"get-diff-time", K_SUBR, subr_get_diff_time},
    {"get-decoded-time", K_SUBR, subr_get_decoded_time},
    {"atoi", K_SUBR, subr_atoi},
    {"itoa", K_SUBR, subr_itoa},
    {"ftoa", K_SUBR, subr_ftoa},
    {"system", K_SUBR, subr_system},
    {"exit", K_SUBR, subr_exit},
    {"getenv", K_SUBR, subr_getenv},
    {"directory", K_SUBR, subr_directory},
    {"chdir", K_SUBR, subr_chdir},
};
}  // namespace

std::string init_system() {
    setenv("TZ", "GMT00", 1);  // also for the programs `system` runs
    tzset();
    time_start();
    register_builtins(system_table);
    register_self_valued(":direction");
    register_self_valued(":input");
    register_self_valued(":output");
    const char *init = getenv("LISPINIT");
    return init ? init : "init.lsp";
}
