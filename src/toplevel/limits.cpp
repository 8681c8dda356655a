// What the process brings to start-up and what start-up takes from it: the
// standard descriptors, LISPCELLS, the share of memory the process limits
// leave for the interpreter's stack and cells, and QUORVEX_DEPTH.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "toplevel/toplevel.h"

namespace {
void say(const std::string &line) {
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

// LISPCELLS as a count of cells (and QUORVEX_DEPTH as a count of calls):
// digits only, at least 1.
bool parse_cells(const char *text, int64_t &n) {
    if (!*text || strspn(text, "0123456789") != strlen(text)) return false;
    errno = 0;
    long long v = strtoll(text, nullptr, 10);
    if (errno == ERANGE || v < 1) return false;
    n = v;
    return true;
}

// Start-up under a LISPCELLS limit too small for it ends with one line,
// not a start-up file cut off part-way and a half-made system behind the
// prompt. A script run from the start-up file (it sets *exit-on-fatal*)
// that runs out gets the usual report.
Cell *script_flag = nullptr;  // *exit-on-fatal*, found before the watch starts

void startup_out_of_cells() {
    Cell *script = script_flag->car;
    if (script != &unbound_cell && script != NIL) return;
    pool_limit_hook = nullptr;
    try {
        streams_flush_all();  // what the start-up file wrote so far
    } catch (const Unwind &) {
    }
    say(std::string("Quorvex: start-up needs more cells than LISPCELLS=") + getenv("LISPCELLS") +
        " allows, exiting\n");
    _exit(1);
}
}  // namespace

void reserve_standard_descriptors() {
    // A descriptor left closed would be given to the first file opened, and
    // the interpreter's reports would be written into that file. Closed
    // standard input reads as empty and closed standard output stays
    // unwritable (both as before); closed standard error takes the reports
    // away, so the program runs as it would with them.
    const int modes[3] = {O_RDONLY, O_RDONLY, O_WRONLY};
    for (int fd = 0; fd < 3; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        int got = ::open("/dev/null", modes[fd]);
        if (got >= 0 && got != fd) {
            dup2(got, fd);
            ::close(got);
        }
    }
}

bool configure_memory(size_t &stack_bytes) {
    MemoryShare share = memory_share(memory_available());
    stack_bytes = share.stack_bytes;
    const char *env = getenv("LISPCELLS");
    int64_t cells;
    if (env && !parse_cells(env, cells)) {
        say(std::string("Quorvex: LISPCELLS must be a whole number of cells, at least 1, not \"") + env +
            "\"\n");
        return false;
    }
    if (!env) cells = std::min<uint64_t>(pool_cell_limit(), share.cell_bytes / sizeof(Cell));
    pool_set_cell_limit(cells);
    return true;
}

bool configure_call_depth() {
    const char *env = getenv("QUORVEX_DEPTH");
    if (!env) return true;
    int64_t depth;
    if (!parse_cells(env, depth) || depth > INT32_MAX) {
        say(std::string("Quorvex: QUORVEX_DEPTH must be a whole number of calls, 1 to 2147483647, not \"") +
            env + "\"\n");
        return false;
    }
    user_calls_left = static_cast<int32_t>(depth);
    return true;
}

void startup_limit_watch(bool on) {
    if (on) script_flag = intern_cstring("*exit-on-fatal*");
    pool_limit_hook = on && getenv("LISPCELLS") ? startup_out_of_cells : nullptr;
}
