// The reader module's built-ins: read, read-char, rds, load, close, reverse
// and append, and its table.
#include <string>
#include "eval/eval.h"
#include "eval/lists.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"
#include "cells/report.h"

namespace {
Cell *subr_reverse(Cell *args) { return reverse_list(arg1(args)); }

// Joins from the left: (append a b c) first makes append2(a, b), then append2 of that result with
// c. The guard holds the partial result while the next one is built.
Cell *subr_append(Cell *args) {
    Protected result(append2(arg1(args), arg2(args)));
    for (Cell *p = CDR(CDR(args)); p != NIL; p = CDR(p)) result.reset(append2(result, CAR(p)));
    return result.give();
}

Cell *subr_close(Cell *args) {
    Cell *s = arg1(args);
    if (s->type != STREAM) fatal_error("non-file passed to close");
    // The console loop and the error reports go on using the standard streams, so these are
    // flushed and stay open; t is returned either way.
    if (s->stream->kind != Stream::STD_IN && s->stream->kind != Stream::STD_OUT &&
        s->stream->kind != Stream::STD_ERR)
        s->stream->close();
    else
        s->stream->flush();
    return &t_cell;
}

Cell *subr_read(Cell *args) {
    Stream *s = std_in();
    if (args != NIL) s = stream_arg(arg1(args), "non-file passed to read");
    return read_expression(s);
}

Cell *subr_read_char(Cell *args) {
    Stream *s = std_in();
    if (args != NIL) s = stream_arg(arg1(args), "non-file passed to getc");
    int c = s->getc();
    return c < 0 ? wk(WK_EOF) : c_fixnum((int16_t)c);
}

Cell *subr_rds(Cell *args) {
    trace_text_and_args("brds: ", args);
    Stream *next = cor(arg1(args));  // before the result is made, so a refusal loses no cell
    Cell *previous = c_stream(reader_input ? reader_input : std_in());
    reader_input = next;
    return previous;
}

// Options are matched by symbol identity, and just t itself switches one on. With (load "f" :print
// t) the loop steps to :print, then to its value, and sets print to 1; an argument that is neither
// keyword is stepped over.
Cell *subr_load(Cell *args) {
    if (args == NIL || !is_string(args->car)) return NIL;
    std::string name;
    c_text(name, args->car);
    int verbose = 1, print = 0;
    Cell *verbose_kw = intern_cstring(":verbose"), *print_kw = intern_cstring(":print");
    for (Cell *p = args; p->cdr != NIL;) {
        p = p->cdr;
        if (CAR(p) == verbose_kw) {
            p = p->cdr;
            verbose = CAR(p) == &t_cell;
        } else if (CAR(p) == print_kw) {
            p = p->cdr;
            print = CAR(p) == &t_cell;
        }
        // A keyword given last without a value leaves p at NIL and counts as off. The loop has to
        // stop here, because NIL's own cdr is its property list (see make_constant) and the walk
        // would run on into it.
        if (p == NIL) break;
    }
    // loadfile takes a C string, which would end at the NUL and name a different file.
    if (name.find('\0') != std::string::npos) lisp_error("file name contains NUL", args->car);
    return truth(loadfile(name.c_str(), nullptr, print, verbose));
}

// The order here is free, since a built-in's number comes from its name's place in builtin_names;
// a name added here must be listed there too.
const BuiltinEntry reader_table[] = {
    {"reverse", K_SUBR, subr_reverse},
    {"append", K_SUBR, subr_append},
    {"close", K_SUBR, subr_close},
    {"read", K_SUBR, subr_read},
    {"load", K_SUBR, subr_load},
    {"rds", K_SUBR, subr_rds},
    {"read-char", K_SUBR, subr_read_char},
};
}  // namespace

// Needs init_reader_tokens to have run, because the WK_EOF slot it fills becomes the value of
// *eof*, the symbol that read and read-char return at the end of a stream.
void init_reader() {
    reader_input = std_in();
    register_builtins(reader_table);
    register_value("*eof*", wk(WK_EOF));
    register_self_valued(":verbose");
    register_self_valued(":print");
}
