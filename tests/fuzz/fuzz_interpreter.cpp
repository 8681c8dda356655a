// A libFuzzer target: arbitrary bytes are the console input of the whole
// interpreter, in process. Built-ins that could harm the machine are stubbed
// or confined to a scratch directory; after every input the interpreter is
// put back as it was, the cells in use must be back to their count before the
// input and no file descriptor may have been left open.
//
// The full reference-count audit walks the whole pool, so it runs when the
// count did not come back, every QUORVEX_FUZZ_AUDIT_EVERY inputs (default
// 500) and when the run ends. A failure it finds late may come from any input
// since the last clean audit: those inputs are written beside the artifacts
// as audit-window-N, oldest first.
//
// An input whose first line is ";cells N" runs with only N free cells, as
// under a tight LISPCELLS: the cells beyond them are held in reserve.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <deque>
#include <memory>
#include <string>
#include <unistd.h>
#include <unordered_set>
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
constexpr long BUDGET = 50000;  // evaluation steps per input: a runaway loop costs little time
constexpr int32_t CELL_CAP = 1 << 16;  // the periodic audit walks all of it

struct SymbolState {
    Cell *symbol, *value, *plist;  // each holds a counted reference (audit roots)
    Cell *spine;                   // a private copy of the plist: put changes it in place
    uint8_t type;
};
std::unique_ptr<SymbolState[]> saved;
size_t saved_count = 0;
std::vector<std::vector<size_t>> buckets;  // indexes into saved, front first
std::unordered_set<Cell *> known;          // the symbols of the start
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

// A copy of a property list's spine and entries (the keys and values are
// shared): put replaces a value inside its entry.
Cell *copy_plist(Cell *list) {  // temp
    std::vector<Cell *> items;
    for (; list->type == PAIR; list = list->cdr) items.push_back(list->car);
    Cell *copy = NIL;
    for (size_t k = items.size(); k-- > 0;) {
        Cell *e = items[k];
        copy = c_cons(e->type == PAIR ? c_cons(e->car, e->cdr) : e, copy);
    }
    return copy;
}

bool same_plist(Cell *list, Cell *copy) {
    for (; list->type == PAIR && copy != NIL; list = list->cdr, copy = copy->cdr) {
        Cell *e = list->car, *c = copy->car;
        if (c->type == PAIR ? e->type != PAIR || e->car != c->car || e->cdr != c->cdr : e != c) return false;
    }
    return list == NIL && copy == NIL;
}

void save_symbol(Cell *sym) {
    SymbolState &s = saved[saved_count++];
    s.symbol = c_protect(sym);
    s.value = c_protect(sym->car);
    s.plist = c_protect(sym->cdr);
    s.spine = c_protect(copy_plist(s.plist));
    s.type = sym->type;
    register_root(&s.symbol);
    register_root(&s.value);
    register_root(&s.plist);
    register_root(&s.spine);
    known.insert(sym);
}

void snapshot() {
    size_t n = 0;
    for (auto &b : oblist)
        for (Cell *p = b; p != NIL; p = p->cdr) n++;
    saved.reset(new SymbolState[n + 1]);
    buckets.assign(OBLIST_BUCKETS, {});
    for (int i = 0; i < OBLIST_BUCKETS; i++)
        for (Cell *p = oblist[i]; p != NIL; p = p->cdr) {
            buckets[i].push_back(saved_count);
            save_symbol(p->car);
        }
    save_symbol(NIL);  // on no bucket, but it has properties too
}

void store(Cell **field, Cell *v) {
    Cell *old = *field;
    *field = c_protect(v);
    c_release(old);
}

// Cells a constant the input defined keeps for the rest of the run: the
// constant, its value and its properties (constants are never reclaimed).
int32_t lasting = 0;
std::unordered_set<Cell *> kept_by_constants;

void count_kept(Cell *constant) {
    std::vector<Cell *> todo{constant};
    while (!todo.empty()) {
        Cell *c = todo.back();
        todo.pop_back();
        if (c == NIL || c == &t_cell || c == &pname_cell || c == &unbound_cell || known.count(c)) continue;
        if (!kept_by_constants.insert(c).second) continue;
        lasting++;
        if (c->type == PAIR || c->type == SYMBOL || c->type == CONSTANT) {
            todo.push_back(c->car);
            todo.push_back(c->cdr);
        } else if (c->type == CHAIN) {
            for (Cell *n = c; n != NIL; n = n->cdr) lasting += (n != c) + (n->car != NIL);  // nodes and chunks
        }
    }
}

// A symbol the input interned is dropped with the oblist; its value and
// properties are let go first, so that a value naming the symbol itself
// ((setq a '(a))) is not left as a cycle that counts cannot reclaim.
void forget_new_symbols() {
    lasting = 0;
    kept_by_constants.clear();
    for (Cell *b : oblist)
        for (Cell *p = b; p != NIL; p = p->cdr) {
            Cell *sym = p->car;
            if (known.count(sym)) continue;
            if (sym->type == CONSTANT) count_kept(sym);
            if (sym->type != SYMBOL) continue;
            store(&sym->car, &unbound_cell);
            store(&sym->cdr, NIL);
        }
}

// Every symbol of the start, with its value, properties and bucket, again.
void restore() {
    forget_new_symbols();
    // Symbols of the start the input made constants: their counts stopped
    // going down while they were constants (constants only saturate), so
    // once they are symbols again they take the counts their references
    // make.
    std::vector<Cell *> unconstant;
    for (size_t i = 0; i < saved_count; i++) {
        SymbolState &s = saved[i];
        Cell *sym = s.symbol;
        if (sym->type == CONSTANT && s.type != CONSTANT) unconstant.push_back(sym);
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
        if (!same_plist(sym->cdr, s.spine)) {
            store(&s.plist, copy_plist(s.spine));
            store(&sym->cdr, s.plist);
        }
    }
    for (int i = 0; i < OBLIST_BUCKETS; i++) {
        Cell *list = NIL;
        for (size_t k = buckets[i].size(); k-- > 0;) list = c_cons(saved[buckets[i][k]].symbol, list);
        store(&oblist[i], list);
    }
    oblist_edits++;  // the buckets were put back by hand
    if (!unconstant.empty()) audit_cells(unconstant);
    trace_flag = trace_depth = extensions_flag = 0;
    eval_switches_changed();
    current_output = std_out();
    reader_input = std_in();
    break_requested = 0;
}

// ---------------------------------------------------------------- the audit
int32_t baseline = 0;  // cells in use between inputs
long audit_every = 500, since_audit = 0;
long audits = 0, rebased = 0;  // for the summary at the end of the run
std::string artifact_prefix = "./";
std::deque<std::string> window;  // the inputs since the last clean audit

void remember(std::string_view input) {
    if ((long)window.size() >= audit_every) window.pop_front();
    window.emplace_back(input);
}

void write_window() {
    for (size_t i = 0; i < window.size(); i++) {
        std::string name = artifact_prefix + "audit-window-" + std::to_string(i);
        if (FILE *f = fopen(name.c_str(), "wb")) {
            fwrite(window[i].data(), 1, window[i].size(), f);
            fclose(f);
        }
    }
    fprintf(stderr, "the %zu inputs since the last clean audit: %saudit-window-*\n", window.size(),
            artifact_prefix.c_str());
}

// why: the per-input check that failed, or null for a periodic audit (then
// the fault may lie in any input since the last clean one).
void audit_or_abort(const char *why) {
    since_audit = 0;
    audits++;
    AuditResult r = audit_cells();
    if (r.mismatches || r.pool_errors) {
        fprintf(stderr, "audit failed%s%s:\n%s", why ? ": " : " (periodic)", why ? why : "", r.report.c_str());
        // A wrong count may come from any input since the last clean audit,
        // whichever check found it.
        if (r.mismatches || !why) write_window();
        abort();
    }
    window.clear();
}

void audit_at_exit() {
    if (!window.empty()) audit_or_abort(nullptr);
    fprintf(stderr, "audits: %ld, of which %ld after a count that did not come back (a cycle)\n", audits, rebased);
}

// ---------------------------------------------------------------- cell limits
// The N of a first line ";cells N", or -1.
long free_cells_asked(std::string_view input) {
    constexpr std::string_view tag = ";cells ";
    if (input.substr(0, tag.size()) != tag) return -1;
    long n = 0;
    size_t i = tag.size();
    if (i >= input.size() || input[i] < '0' || input[i] > '9') return -1;
    for (; i < input.size() && input[i] >= '0' && input[i] <= '9' && n < CELL_CAP; i++) n = n * 10 + (input[i] - '0');
    return n;
}

// Leaves only n free cells for its lifetime: the pool may not grow and the
// other free cells count as taken, as the evaluator's own reserves do.
struct CellLimit {
    int32_t held = 0;
    explicit CellLimit(long n) {
        if (n < 0) return;
        pool_set_cell_limit(pool.total);
        if (pool.free > n) {
            held = pool.free - (int32_t)n;
            pool_reserve(held);
        }
    }
    ~CellLimit() {
        pool_unreserve(held);
        pool_set_cell_limit(CELL_CAP);
    }
    CellLimit(const CellLimit &) = delete;
    CellLimit &operator=(const CellLimit &) = delete;
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    for (int i = 1; i < *argc; i++)
        if (strncmp((*argv)[i], "-artifact_prefix=", 17) == 0) artifact_prefix = (*argv)[i] + 17;
    if (const char *every = getenv("QUORVEX_FUZZ_AUDIT_EVERY")) audit_every = std::max(1L, atol(every));
    char dir[] = "/tmp/quorvex-fuzz-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) abort();
    scratch = dir;
    setenv("LISPGRAPHICS", "offscreen", 1);
    pool_set_cell_limit(CELL_CAP);
    stack_check_init_current_thread(6u << 20);
    int devnull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    bool verbose = getenv("QUORVEX_FUZZ_VERBOSE") != nullptr;
    start_standard_streams(-1, verbose ? 1 : devnull, verbose ? 2 : devnull);
    std_in()->set_source("");
    fuzz_budget = 1 << 30;
    interpreter_start({});
    confine_builtins();
    snapshot();
    baseline = cells_in_use();
    atexit(audit_at_exit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    int fds_before = count_open_fds();
    std::string_view input(reinterpret_cast<const char *>(data), size);
    remember(input);
    std_in()->set_source(input);
    fuzz_budget = BUDGET;
    size_t first_stream = streams_count();
    {
        CellLimit limit(free_cells_asked(input));
        for (;;) {
            try {
                toploop(std_in(), std_out(), 1, true);
                break;
            } catch (const Unwind &) {
                c_release(c_protect(take_thrown_value()));
                if (fuzz_budget < 0 || fuzz_budget > BUDGET) break;
            }
        }
    }
    fuzz_budget = 1 << 30;
    streams_close_from(first_stream);
    // Putting the start back takes cells (the buckets, copies of property
    // lists) even when the constants inputs defined, which are never
    // reclaimed, have filled the pool up to its cap: the cap is lifted for
    // it, and stays at least as high as the pool it leaves.
    pool_set_cell_limit(INT32_MAX);
    restore();
    pool_set_cell_limit(std::max<int64_t>(CELL_CAP, pool.total));
    if (cells_in_use() != baseline + lasting) {
        audit_or_abort("the cells in use did not come back to their count before this input");
        rebased++;
        if (getenv("QUORVEX_FUZZ_SHOW_CYCLES"))
            fprintf(stderr, "cycle kept by:\n%.*s\n----\n", (int)std::min<size_t>(size, 300), input.data());
        baseline = cells_in_use();  // unreachable but correctly counted: a cycle, which counts cannot reclaim
    } else if (lasting) {
        baseline += lasting;
    } else if (++since_audit >= audit_every) {
        audit_or_abort(nullptr);
    }
    if (count_open_fds() > fds_before) {
        fprintf(stderr, "a file descriptor was left open by this input\n");
        abort();
    }
    return 0;
}
