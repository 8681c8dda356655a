// The calls an error abandoned, recorded while the unwind passes them and
// written by (backtrace): the function (its name, or lambda), its argument
// values and, for a form run from a loaded file, the file and the line the
// form began on. A new error report replaces the record.
#include <string>
#include <vector>
#include "eval/backtrace.h"
#include "eval/eval.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

const LoadPosition *LoadPosition::top = nullptr;

namespace {
constexpr size_t KEPT_CALLS = 50;  // a runaway recursion keeps its innermost calls and a count

std::vector<std::string> calls;
size_t more_calls = 0;
uint32_t recorded_report = 0;  // the report the record belongs to

// The text of a value for the record, readable and short: at most a few
// levels and a few dozen elements in all, so that a long or widely shared
// structure costs little to record; never raises.
constexpr int SHOWN_LEVELS = 4;
constexpr int SHOWN_ELEMENTS = 24;

void append_atom(std::string &out, Cell *x) {
    Stream mem(-1, Stream::MEMORY, false, true, "memory");
    mem.sink = &out;
    print_for_report(&mem, x);
    mem.flush();
}

void append_short(std::string &out, Cell *x, int level, int &budget) {
    if (x->type != PAIR) return append_atom(out, x);
    if (level == SHOWN_LEVELS || budget <= 0) {
        out += "(...)";
        return;
    }
    out += '(';
    Cell *p = x;
    for (bool first = true; p->type == PAIR; p = p->cdr, first = false) {
        if (!first) out += ' ';
        if (--budget < 0) {
            out += "...";
            break;
        }
        append_short(out, p->car, level + 1, budget);
    }
    if (p != NIL && p->type != PAIR) {
        out += " . ";
        append_atom(out, p);
    }
    out += ')';
}

void append_value(std::string &out, Cell *x) {
    int budget = SHOWN_ELEMENTS;
    append_short(out, x, 0, budget);
}

// Whether this call belongs to the record: an error's unwind, with room.
bool recording() {
    if (!error_unwinding) return false;
    if (recorded_report != error_reports) {
        calls.clear();
        more_calls = 0;
        recorded_report = error_reports;
    }
    if (calls.size() < KEPT_CALLS) return true;
    more_calls++;
    return false;
}

template <class EachArgument> void record(Cell *fn, EachArgument each) {
    try {
        std::string line = "(";
        if (is_identifier(fn)) append_value(line, fn);
        else line += "lambda";
        each([&](Cell *v) {
            line += ' ';
            append_value(line, v);
        });
        line += ')';
        if (const LoadPosition *at = LoadPosition::top)
            line += "  ; " + std::string(at->file) + ", line " + std::to_string(at->line);
        calls.push_back(std::move(line));
    } catch (...) {  // no memory for the text: the call goes uncounted
    }
}

Cell *subr_backtrace(Cell *) {
    backtrace_write(std_out());
    return NIL;
}

const BuiltinEntry backtrace_table[] = {
    {"backtrace", K_SUBR, subr_backtrace},
};
}  // namespace

void backtrace_record(Cell *fn, Cell *const *values, int n) {
    if (!recording()) return;
    record(fn, [&](auto add) {
        for (int i = 0; i < n; i++) add(values[i]);
    });
}

void backtrace_record_list(Cell *fn, Cell *args) {
    if (!recording()) return;
    record(fn, [&](auto add) {
        for (Cell *p = args; p->type == PAIR; p = p->cdr) add(p->car);
    });
}

bool backtrace_write(Stream *s) {
    if (recorded_report != error_reports) return false;  // the last report abandoned no call
    for (const std::string &c : calls) {
        s->write(c);
        s->put('\n');
    }
    if (more_calls) s->write("... and " + std::to_string(more_calls) + " more calls\n");
    return !calls.empty();
}

void init_backtrace() { register_builtins(backtrace_table); }
