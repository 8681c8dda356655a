// The start-up library and the reference, looked for where an installation
// or a build tree puts them, so the program works from any directory.
#include "system/system.h"
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#ifndef QUORVEX_SOURCE_DIR
#define QUORVEX_SOURCE_DIR ""
#endif
#ifndef QUORVEX_BUILD_DIR
#define QUORVEX_BUILD_DIR ""
#endif

namespace {
std::string startup_read;

bool exists(const std::string &path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool is_file(const std::string &path) {
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string directory_of(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string real_path(const std::string &path) {
    char buf[PATH_MAX];
    return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// The directory of the running binary, symbolic links resolved.
std::string program_directory() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    return directory_of(std::string(buf, (size_t)n));
}

// True for the binary the build tree made (not a copy installed elsewhere).
bool in_build_tree(const std::string &dir) {
    std::string build = real_path(QUORVEX_BUILD_DIR);
    return !build.empty() && !dir.empty() && real_path(dir) == build;
}

// The first of the candidates that is a file, or "".
template <size_t N> std::string first_file(const std::string (&candidates)[N]) {
    for (const std::string &c : candidates)
        if (is_file(c)) return c;
    return "";
}
}  // namespace

std::string choose_startup_file() {
    if (const char *named = getenv("LISPINIT")) return named;
    if (exists("init.lsp")) return "init.lsp";
    std::string dir = program_directory();
    if (!dir.empty()) {
        std::string installed = dir + "/../share/quorvex/init.lsp";
        if (is_file(installed)) return real_path(installed);
        if (in_build_tree(dir) && is_file(std::string(QUORVEX_SOURCE_DIR) + "/init.lsp"))
            return std::string(QUORVEX_SOURCE_DIR) + "/init.lsp";
    }
    return "init.lsp";
}

void note_startup_file(const std::string &path) { startup_read = path; }

std::string reference_file() {
    std::string dir = program_directory();
    std::string startup = startup_read.empty() ? "" : real_path(startup_read);
    std::string from_startup = startup.empty() ? "" : directory_of(startup);
    std::string source = in_build_tree(dir) ? std::string(QUORVEX_SOURCE_DIR) + "/docs/reference.md" : "";
    const std::string candidates[] = {
        dir.empty() ? "" : dir + "/../share/doc/quorvex/reference.md",
        source,
        from_startup.empty() ? "" : from_startup + "/../doc/quorvex/reference.md",
        from_startup.empty() ? "" : from_startup + "/docs/reference.md",
    };
    return first_file(candidates);
}
