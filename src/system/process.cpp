// Running a program and waiting for it, ending the interpreter, and reading
// the environment.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include "printer/printer.h"
#include "system/system_builtins.h"

extern char **environ;

namespace {
// The command text split on blanks, then every further argument whole: so
// (system "ls -l") and (system "ls" "a file") both do what they say.
std::vector<std::string> command_words(Cell *args) {
    std::vector<std::string> words;
    std::string first = text_arg(arg1(args), "system", command_limit());
    size_t i = 0;
    while (i < first.size()) {
        size_t j = first.find_first_of(" \t", i);
        if (j == std::string::npos) j = first.size();
        if (j > i) words.push_back(first.substr(i, j - i));
        i = j + 1;
    }
    size_t total = first.size();
    for (Cell *p = rest_of(args); p != NIL; p = CDR(p)) {
        words.push_back(text_arg(CAR(p), "system", command_limit()));
        total += words.back().size() + 1;
        if (total > command_limit()) lisp_error("system: command too long", args);
    }
    return words;
}

// The child starts with default signal handling: the interpreter ignores
// SIGPIPE and catches SIGINT for itself, the program must not inherit that.
struct SpawnAttributes {
    posix_spawnattr_t attr;
    SpawnAttributes() {
        posix_spawnattr_init(&attr);
        sigset_t none, reset;
        sigemptyset(&none);
        sigemptyset(&reset);
        sigaddset(&reset, SIGPIPE);
        sigaddset(&reset, SIGINT);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &reset);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr); }
};

// The exit status, a signal's number plus 128, or -1 with errno recorded.
int run_and_wait(std::vector<std::string> &words) {
    if (words.empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<char *> argv;
    for (auto &w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    streams_flush_all();  // what was written so far comes before the program's output
    SpawnAttributes sa;
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], nullptr, &sa.attr, argv.data(), environ);
    if (rc != 0) {
        errno = rc;
        return -1;
    }
    int status;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}
}  // namespace

Cell *subr_system(Cell *args) {
    std::vector<std::string> words = command_words(args);
    int status = run_and_wait(words);
    if (status < 0) note_os_error();
    return c_fixnum((int16_t)status);
}

// Every stream is flushed before the process ends; one that cannot be
// written is reported and the others are still flushed.
Cell *subr_exit(Cell *args) {
    int status = args == NIL ? 0 : cir(arg1(args));
    for (size_t tries = 0; tries <= streams_count(); tries++) {
        try {
            streams_flush_all();
            break;
        } catch (const Unwind &) {
        }
    }
    std::exit(status);
}

Cell *subr_getenv(Cell *args) {
    std::string name = text_arg(arg1(args), "getenv", std::string::npos);
    const char *value = getenv(name.c_str());
    return value ? c_string(value) : NIL;
}
