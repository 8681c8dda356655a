// The memory the process may still take under its limits: the address-space
// and data limits (ulimit -v, -d) and the memory cgroup's limit, and the
// share of it the interpreter gives its stack and its cells.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>
#include "system/system.h"

namespace {
constexpr uint64_t NO_LIMIT = UINT64_MAX;
constexpr uint64_t MiB = uint64_t(1) << 20;
constexpr uint64_t GiB = uint64_t(1) << 30;
// A cgroup limit this large is the kernel's way of saying "none".
constexpr uint64_t CGROUP_NO_LIMIT = uint64_t(1) << 60;

// Read with plain system calls: this runs at every start-up, and the files
// are small.
std::string file_text(const std::string &path) {
    std::string out;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, (size_t)n);
    close(fd);
    return out;
}

bool parse_number(std::string_view text, uint64_t &n) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) i++;
    if (i == text.size() || text[i] < '0' || text[i] > '9') return false;
    n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) n = n * 10 + (uint64_t)(text[i] - '0');
    return true;
}

bool read_number(const std::string &path, uint64_t &n) { return parse_number(file_text(path), n); }

// A line's words, split at spaces.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\n')) i++;
        if (i == line.size()) return out;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\n') j++;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
}

// Calls f with each line of text (without its line end).
template <class F> void each_line(std::string_view text, F f) {
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (f(line)) return;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// A value named in a "key value" file such as memory.stat; 0 when absent.
uint64_t stat_value(const std::string &stat, const std::string &key) {
    uint64_t found = 0;
    each_line(stat, [&](std::string_view line) {
        std::vector<std::string_view> w = words(line);
        if (w.size() >= 2 && w[0] == key) return parse_number(w[1], found);
        return false;
    });
    return found;
}

struct Mount {
    std::string root, point;
};

// The mount of the unified hierarchy (v2) or of the v1 memory controller.
bool find_mount(const std::string &mountinfo, bool v2, Mount &m) {
    bool found = false;
    each_line(mountinfo, [&](std::string_view line) {
        // Only a cgroup mount is split into words.
        if (line.find(" - cgroup") == std::string_view::npos) return false;
        std::vector<std::string_view> w = words(line);
        auto dash = std::find(w.begin(), w.end(), "-");
        if (w.size() < 5 || dash == w.end() || w.end() - dash < 4) return false;
        std::string_view type = dash[1];
        bool memory_option = ("," + std::string(dash[3]) + ",").find(",memory,") != std::string::npos;
        if (v2 ? type == "cgroup2" : type == "cgroup" && memory_option) {
            m = {std::string(w[3]), std::string(w[4])};
            found = true;
        }
        return found;
    });
    return found;
}

// The process's path in the hierarchy: "0::/path" (v2) or "N:...memory...:/path".
bool find_path(const std::string &self_cgroup, bool v2, std::string &path) {
    bool found = false;
    each_line(self_cgroup, [&](std::string_view line) {
        size_t a = line.find(':'), b = a == std::string_view::npos ? a : line.find(':', a + 1);
        if (b == std::string_view::npos) return false;
        std::string controllers = "," + std::string(line.substr(a + 1, b - a - 1)) + ",";
        bool match = v2 ? line.substr(0, a) == "0" && controllers == ",,"
                        : controllers.find(",memory,") != std::string::npos;
        if (match) {
            path = std::string(line.substr(b + 1));
            found = true;
        }
        return found;
    });
    return found;
}

struct Files {
    const char *limit, *usage, *cache_key;
};

// The least limit from the process's group up to the mount, less the memory
// that group already uses (page cache aside: the kernel reclaims it first).
uint64_t available_under(const Mount &m, std::string path, const Files &f) {
    bool below_root = path == m.root || path.compare(0, m.root.size() + 1, m.root + "/") == 0;
    if (m.root != "/" && below_root) path.erase(0, m.root.size());
    uint64_t best = NO_LIMIT;
    for (;;) {
        std::string dir = m.point + (path == "/" ? "" : path) + "/";
        uint64_t limit, usage;
        if (read_number(dir + f.limit, limit) && limit < CGROUP_NO_LIMIT) {
            uint64_t used = read_number(dir + f.usage, usage) ? usage : 0;
            uint64_t cache = stat_value(file_text(dir + "memory.stat"), f.cache_key);
            used = used > cache ? used - cache : 0;
            best = std::min(best, limit > used ? limit - used : 0);
        }
        if (path.empty() || path == "/") return best;
        size_t slash = path.find_last_of('/');
        path = slash == 0 ? "/" : path.substr(0, slash);
    }
}

// Address space or data still allowed under a resource limit; the mapped
// size is counted in pages from /proc/self/statm (the field given).
uint64_t under_rlimit(int resource, int statm_field) {
    struct rlimit rl;
    if (getrlimit(resource, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY) return NO_LIMIT;
    std::string statm = file_text("/proc/self/statm");
    std::vector<std::string_view> w = words(statm);
    uint64_t pages = 0;
    if ((size_t)statm_field < w.size()) parse_number(w[statm_field], pages);
    uint64_t mapped = pages * (uint64_t)sysconf(_SC_PAGE_SIZE);
    return rl.rlim_cur > mapped ? rl.rlim_cur - mapped : 0;
}
}  // namespace

uint64_t cgroup_memory_available(const std::string &mountinfo, const std::string &self_cgroup) {
    uint64_t best = NO_LIMIT;
    Mount m;
    std::string path;
    if (find_mount(mountinfo, true, m) && find_path(self_cgroup, true, path))
        best = std::min(best, available_under(m, path, {"memory.max", "memory.current", "file"}));
    if (find_mount(mountinfo, false, m) && find_path(self_cgroup, false, path))
        best = std::min(best, available_under(m, path, {"memory.limit_in_bytes", "memory.usage_in_bytes",
                                                        "total_cache"}));
    return best;
}

uint64_t memory_available() {
    try {
        uint64_t best = std::min(under_rlimit(RLIMIT_AS, 0), under_rlimit(RLIMIT_DATA, 5));
        return std::min(best, cgroup_memory_available(file_text("/proc/self/mountinfo"),
                                                      file_text("/proc/self/cgroup")));
    } catch (const std::exception &) {  // unreadable: measured as no limit
        return NO_LIMIT;
    }
}

MemoryShare memory_share(uint64_t available) {
    if (available == NO_LIMIT) return {GiB, NO_LIMIT};
    // The stack takes a quarter, the cells half of the rest; the other half
    // is left for what is not cells: work stacks of the walks, texts, files.
    uint64_t stack = std::clamp(available / 4, std::min(available / 2, 8 * MiB), GiB);
    return {(size_t)stack, (available - stack) / 2};
}
