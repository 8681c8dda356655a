// The read-eval-print loop, the prompt with the cells in use, and loading a
// file through the same loop.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include "eval/backtrace.h"
#include "eval/eval.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "toplevel/toplevel.h"

int reader_line = 1;
bool console_reading_entry = false;

namespace {
// Marks the console's loop waiting for its next expression: nothing runs.
struct ReadingEntry {
    bool was = console_reading_entry;
    explicit ReadingEntry(bool console) { console_reading_entry = console; }
    ReadingEntry(const ReadingEntry &) = delete;
    ReadingEntry &operator=(const ReadingEntry &) = delete;
    ~ReadingEntry() { console_reading_entry = was; }
};
}  // namespace

void prompt() {
    arm_failing_allocations();  // the audit build's failing allocations start after start-up
    char buf[32];
    snprintf(buf, sizeof buf, "\n%ld> ", (long)cells_in_use());
    if (console_take_prompt(buf + 1)) return;  // a terminal: the line editor shows it
    std_out()->write(buf);
    std_out()->flush();
}

void audit_after_form() {
#ifdef QUORVEX_AUDIT
    AuditResult r = audit_cells();
    if (r.mismatches || r.pool_errors) {
        std_out()->flush();
        std::string msg = "audit failed:\n" + r.report;
        fwrite(msg.data(), 1, msg.size(), stderr);
        abort();
    }
    if (r.leaks) {
        if (const char *log = getenv("QUORVEX_AUDIT_LOG")) {
            if (FILE *f = fopen(log, "a")) {
                fputs(r.report.c_str(), f);
                fclose(f);
            }
        }
    }
#endif
}

void toploop(Stream *in, Stream *out, int print_flag) {
    int saved_line = reader_line;
    reader_line = 1;
    bool console = in == std_in();
    if (console) prompt();
    for (;;) {
        Cell *x;
        {
            ReadingEntry reading(console);
            x = read_expression(in);
        }
        // The very cell the reader gives at the end: a program may have
        // changed what it holds, never which cell it is.
        if (x == wk(WK_EOF)) break;
        Protected expr(x);
        std::optional<LoadPosition> at;  // the console's forms have no file
        if (!console) at.emplace(in->name.c_str(), form_start_line);
        Protected result(eval(expr));
        if (print_flag) print_cell(out, result, READABLE);
        result.drop();
        expr.drop();
        if (console) {
            audit_after_form();
            prompt();
        } else if (print_flag) {
            out->put('\n');
        }
    }
    reader_line = saved_line;
}

namespace {
// Files opened by a load are closed however the load ends, so an error part
// way through a file does not leave its descriptor behind.
struct OpenedFile {
    Stream *s = nullptr;
    ~OpenedFile() {
        if (s) s->close_without_report();
    }
};
}  // namespace

int loadfile(const char *in_name, const char *out_name, int print_flag, int verbose) {
    OpenedFile in, out;
    Stream *input = std_in(), *output = std_out();
    if (in_name) {
        if (!(in.s = stream_open(in_name, "r"))) {
            if (errno == EISDIR) lisp_error("is a directory", c_string(in_name));
            return 0;
        }
        input = in.s;
    }
    if (out_name) {
        if (!(out.s = stream_open(out_name, "w+"))) return 0;
        output = out.s;
    }
    if (verbose) {
        std_err()->write("; reading ");
        std_err()->write(in_name ? in_name : "");
        std_err()->write(" \n");
        std_err()->flush();
    }
    toploop(input, output, print_flag);
    return 1;
}
