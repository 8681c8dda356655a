// The read-eval-print loop, over the console or a file: how the console is
// run and how load and the start-up file are evaluated. The console's own
// manners (the prompt with the cells in use, the audit after each form) are
// the top level's, reached through two hooks.
#include <cerrno>
#include <optional>
#include "eval/backtrace.h"
#include "eval/eval.h"
#include "printer/printer.h"
#include "reader/reader.h"

void (*console_prompt_hook)() = nullptr;
void (*console_form_done_hook)() = nullptr;

namespace {
void console_prompt() {
    if (console_prompt_hook) console_prompt_hook();
}
}  // namespace

void toploop(Stream *in, Stream *out, int print_flag, bool console) {
    int saved_line = reader_line;
    reader_line = 1;
    if (console) console_prompt();
    for (;;) {
        Cell *x;
        {
            BreaksHeldWhileReading hold(console);  // a break nothing took is dropped here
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
            if (console_form_done_hook) console_form_done_hook();
            console_prompt();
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
    toploop(input, output, print_flag, input == std_in());
    return 1;
}
