// Files and directories: opening streams, the working directory, directory
// listings by pattern, and the last system error.
#include <cerrno>
#include <cstring>
#include <glob.h>
#include <string>
#include <unistd.h>
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "system/system_builtins.h"

namespace {
// (open name) reads; otherwise the third element chooses, whatever the
// second is: (open name :direction :output).
const char *open_mode(Cell *args) {
    if (!has_arg2(args)) return "r";
    Cell *direction = c_nth(2, args);
    if (equal_cells(direction, intern_cstring(":input"))) return "r";
    if (equal_cells(direction, intern_cstring(":output"))) return "w";
    lisp_error("is not option for OPEN", direction);
}

// The working directory, whatever its length; empty when it cannot be read.
std::string current_directory() {
    char *cwd = getcwd(nullptr, 0);
    std::string dir = cwd ? cwd : "";
    free(cwd);
    return dir;
}

// A found path without its directory part ("sub/" gives "sub").
std::string last_name(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos || path.size() == 1 ? path : path.substr(slash + 1);
}

struct GlobResult {
    glob_t g{};
    ~GlobResult() { globfree(&g); }
};

// glob passes over a directory it cannot read and reports no match; the
// first such failure is kept so that errno says why nothing was found.
int unreadable_errno = 0;
int note_unreadable(const char *, int err) {
    if (!unreadable_errno) unreadable_errno = err;
    return 0;  // go on with the rest of the pattern
}

int glob_errno(int rc) {
    if (rc == GLOB_NOSPACE) return ENOMEM;
    if (unreadable_errno) return unreadable_errno;
    return rc == GLOB_ABORTED ? EACCES : ENOENT;
}
}  // namespace

Cell *subr_open(Cell *args) {
    std::string name = text_arg(arg1(args), "open", path_limit());
    const char *mode = open_mode(args);
    Stream *s = stream_open(name, mode);
    if (!s) {
        note_os_error();
        lisp_error("could not be opened", arg1(args));
    }
    return c_stream(s);
}

// The previous directory, or NIL (and the directory unchanged) on failure.
Cell *subr_chdir(Cell *args) {
    std::string target = text_arg(arg1(args), "chdir", path_limit());
    std::string previous = current_directory();
    if (chdir(target.c_str()) != 0) {
        note_os_error();
        return NIL;
    }
    return c_string(previous);
}

// The names in the order glob sorts them, each put in front: the last
// found comes first.
Cell *subr_directory(Cell *args) {
    std::string pattern = text_arg(arg1(args), "directory", path_limit());
    GlobResult found;
    unreadable_errno = 0;
    int rc = glob(pattern.c_str(), 0, note_unreadable, &found.g);
    if (rc != 0) {
        errno = glob_errno(rc);
        note_os_error();
        return NIL;
    }
    Protected list(NIL);
    for (size_t i = 0; i < found.g.gl_pathc; i++) {
        Protected name(c_string(last_name(found.g.gl_pathv[i])));
        list.reset(c_cons(name, list));
    }
    return list.give();
}

Cell *subr_strerrno(Cell *) { return c_string(std::string(strerror(last_os_error())) + "\n"); }
Cell *subr_errno(Cell *) { return c_fixnum((int16_t)last_os_error()); }
