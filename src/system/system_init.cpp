// The system-services initialiser.
#include <cstdlib>
#include <ctime>
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "system/system.h"

std::string init_system() {
    setenv("TZ", "GMT00", 1);
    tzset();
    init_catch();
    register_self_valued(":direction");
    register_self_valued(":input");
    register_self_valued(":output");
    const char *init = getenv("LISPINIT");
    return init ? init : "init.lsp";
}
