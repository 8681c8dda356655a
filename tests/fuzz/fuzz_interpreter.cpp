// A libFuzzer target: arbitrary bytes are the console input of the whole
// interpreter, in process. Built-ins that could harm the machine are stubbed
// or confined to a scratch directory; after every input the interpreter is
// put back as it was, every reference count is audited and no file
// descriptor may have been left open.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include "eval/eval.h"
#include "graphics/graphics.h"
#include "numbers/numbers.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "toplevel/toplevel.h"

long fuzz_budget = 0;
void report_budget_exhausted() {
    fuzz_budget = 1 << 30;  // the report itself may evaluate nothing more
    fatal_error("fuzz budget exhausted");
}

namespace {
constexpr long BUDGET = 200000;

struct SymbolState {
    Cell *symbol, *value, *plist;  // each holds a counted reference (audit roots)
    uint8_t type;
};
std::unique_ptr<SymbolState[]> saved;
size_t saved_count = 0;
std::vector<std::vector<size_t>> buckets;  // indexes into saved, front first
std::string scratch;

int count_open_fds() {
    int n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d)) n++;
        closedir(d);
    }
    return n;
}

Cell *stub_refused(Cell *) { return c_fixnum(-1); }
Cell *stub_nil(Cell *) { return NIL; }

// A file name the fuzzer may use: a plain name inside the scratch directory.
bool confined_name(Cell *x) {
    std::string name;
    if (!is_string(x) || !c_text(name, x)) return false;
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != ".." &&
           name.size() < 64;
}

Builtin real_open = nullptr, real_load = nullptr;
Cell *confined_open(Cell *args) {
    if (args == NIL || !confined_name(args->car)) return NIL;
    return real_open(args);
}
Cell *confined_load(Cell *args) {
    if (args == NIL || !confined_name(args->car)) return NIL;
    return real_load(args);
}

void replace_builtin(const char *name, Builtin f, Builtin *original = nullptr) {
    Cell *sym = intern_cstring(name);
    if (sym->car->type == SUBR || sym->car->type == FSUBR) {
        if (original) *original = sym->car->fn;
        set_value(sym, c_subr(f));
    }
}

void confine_builtins() {
    for (const char *name : {"system", "chdir", "exit", "graphopen", "graphclose", "getevent", "graphsave",
                             "line", "textxy", "fillarea", "clear", "show", "lineview"})
        replace_builtin(name, stub_refused);
    replace_builtin("directory", stub_nil);
    replace_builtin("open", confined_open, &real_open);
    replace_builtin("load", confined_load, &real_load);
    if (!real_open) replace_builtin("open", stub_nil);
}

void snapshot() {
    size_t n = 0;
    for (auto &b : oblist)
        for (Cell *p = b; p != NIL; p = p->cdr) n++;
    saved.reset(new SymbolState[n]);
    buckets.assign(OBLIST_BUCKETS, {});
    for (int i = 0; i < OBLIST_BUCKETS; i++)
        for (Cell *p = oblist[i]; p != NIL; p = p->cdr) {
            SymbolState &s = saved[saved_count];
            s.symbol = c_protect(p->car);
            s.value = c_protect(p->car->car);
            s.plist = c_protect(p->car->cdr);
            s.type = p->car->type;
            register_root(&s.symbol);
            register_root(&s.value);
            register_root(&s.plist);
            buckets[i].push_back(saved_count++);
        }
}

void store(Cell **field, Cell *v) {
    Cell *old = *field;
    *field = c_protect(v);
    c_release(old);
}

// Every symbol of the start, with its value, properties and bucket, again.
void restore() {
    for (size_t i = 0; i < saved_count; i++) {
        SymbolState &s = saved[i];
        Cell *sym = s.symbol;
        if (sym->type != SYMBOL && sym->type != CONSTANT) {
            Cell *proto = c_newcell();
            proto->type = SYMBOL;
            proto->car = s.value;
            proto->cdr = s.plist;
            c_replace(sym, proto);
            c_free(proto);
        }
        sym->type = s.type;
        if (sym->car != s.value) store(&sym->car, s.value);
        if (sym->cdr != s.plist) store(&sym->cdr, s.plist);
    }
    for (int i = 0; i < OBLIST_BUCKETS; i++) {
        Cell *list = NIL;
        for (size_t k = buckets[i].size(); k-- > 0;) list = c_cons(saved[buckets[i][k]].symbol, list);
        store(&oblist[i], list);
    }
    trace_flag = trace_depth = extensions_flag = 0;
    current_output = std_out();
    reader_input = std_in();
    break_requested = 0;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    char dir[] = "/tmp/quorvex-fuzz-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) abort();
    scratch = dir;
    setenv("LISPGRAPHICS", "offscreen", 1);
    pool_set_cell_limit(1 << 18);  // small: every input pays an audit of the whole pool
    stack_check_init_current_thread(6u << 20);
    int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    bool verbose = getenv("QUORVEX_FUZZ_VERBOSE") != nullptr;
    stream_register(-1, Stream::STD_IN, true, false, "standard input")->set_source("");
    stream_register(verbose ? 1 : devnull, Stream::STD_OUT, false, true, "standard output");
    stream_register(verbose ? 2 : devnull, Stream::STD_ERR, false, true, "standard error");
    fuzz_budget = 1 << 30;
    init_modules();
    set_value(intern_cstring("command-line-args"), NIL);
    set_value(intern_cstring("error-tag"), c_pointer(&top_level_recovery));
    confine_builtins();
    snapshot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    int fds_before = count_open_fds();
    std_in()->set_source(std::string_view(reinterpret_cast<const char *>(data), size));
    fuzz_budget = BUDGET;
    size_t first_stream = streams_count();
    for (;;) {
        try {
            toploop(std_in(), std_out(), 1);
            break;
        } catch (const Unwind &) {
            c_release(c_protect(take_thrown_value()));
            if (fuzz_budget < 0 || fuzz_budget > BUDGET) break;
        }
    }
    fuzz_budget = 1 << 30;
    streams_close_from(first_stream);
    restore();
    AuditResult r = audit_cells();
    if (r.mismatches || r.pool_errors) {
        fprintf(stderr, "audit failed after this input:\n%s", r.report.c_str());
        abort();
    }
    if (count_open_fds() > fds_before) {
        fprintf(stderr, "a file descriptor was left open by this input\n");
        abort();
    }
    return 0;
}
