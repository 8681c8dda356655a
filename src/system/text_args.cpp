// Text arguments taken whole, and the limits the system puts on them.
#include <cerrno>
#include <climits>
#include <string>
#include <unistd.h>
#include "printer/printer.h"
#include "system/system_builtins.h"

namespace {
int recorded_errno = 0;

void refuse(const char *builtin, const char *what, Cell *x) {
    std::string msg = std::string(builtin) + ": " + what;
    lisp_error(msg.c_str(), x);
}
}  // namespace

std::string text_arg(Cell *x, const char *builtin, size_t limit) {
    std::string text;
    if (!c_text(text, x)) refuse(builtin, "not a name or string", x);
    if (text.find('\0') != std::string::npos) refuse(builtin, "text contains NUL", x);
    if (text.size() > limit) refuse(builtin, "text too long", x);
    return text;
}

size_t path_limit() { return PATH_MAX - 1; }

size_t command_limit() {
    long n = sysconf(_SC_ARG_MAX);
    return n > 0 ? (size_t)n / 2 : 65536;  // half: the environment shares the space
}

void note_os_error() { recorded_errno = errno; }
int last_os_error() { return recorded_errno; }
