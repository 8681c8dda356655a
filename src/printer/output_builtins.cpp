// The output built-ins and the standard stream cells.
#include "printer/printer.h"
#include "symbols/symbols.h"

// Built-ins that print cells or single characters to a stream, flush one, or switch the default
// one. prin1 and princ fall back on current_output, which wrs replaces, while write-char and
// force-output fall back on standard output whatever wrs chose. init_printer needs the three
// standard streams registered first, since it fetches them from the registry by position.
int16_t trace_flag = 0;
int16_t trace_depth = 0;

void trace_text_and_args(const char *text, Cell *args) {
    if (!trace_flag) return;
    std_out()->write(text);
    std_out()->flush();
    print_cell(std_out(), args, PLAIN);
}

namespace {
Cell *print_with(Cell *args, int mode) {
    Cell *x = arg1(args);
    Stream *s = has_arg2(args) ? stream_arg(arg2(args), "non-file passed to cor") : current_output;
    print_cell(s, x, mode);
    return x;
}

Cell *subr_prin1(Cell *args) { return print_with(args, READABLE); }
Cell *subr_princ(Cell *args) { return print_with(args, PLAIN); }

Cell *subr_write(Cell *args) {
    Cell *first = arg1(args);
    // Checked before stream_arg, which answers a wrong type with fatal_error; lisp_error here also
    // passes on the offending object.
    if (first->type != STREAM) lisp_error("non-file in write", first);
    Stream *s = stream_arg(first, "non-file in write");
    for (Cell *p = rest_of(args); p != NIL; p = CDR(p)) print_cell(s, CAR(p), PLAIN);
    return &t_cell;
}

Cell *subr_write_char(Cell *args) {
    Stream *s = has_arg2(args) ? stream_arg(arg2(args), "non-file passed to putc") : std_out();
    int16_t code = cir(arg1(args));
    s->check_open();
    // Only the low seven bits are kept, so code 200 goes out as 72, the letter H.
    s->put((char)(code & 127));
    return &t_cell;
}

Cell *subr_force_output(Cell *args) {
    Stream *s = args != NIL ? stream_arg(arg1(args), "non-file passed to flush") : std_out();
    s->flush();
    return &t_cell;
}

Cell *subr_wrs(Cell *args) {
    trace_text_and_args("bwrs: ", args);
    Stream *s = cor(arg1(args));  // refused before the cell below is made
    Cell *previous = c_stream(current_output);
    // Switched only once the cell for the old stream exists, so an error in making it leaves
    // output unchanged; passing the returned cell to wrs switches back.
    current_output = s;
    return previous;
}

Cell *std_stream_cell(Stream *s) { return c_stream(s); }

const BuiltinEntry output_table[] = {
    {"force-output", K_SUBR, subr_force_output},
    {"write-char", K_SUBR, subr_write_char},
    {"prin1", K_SUBR, subr_prin1},
    {"princ", K_SUBR, subr_princ},
    {"write", K_SUBR, subr_write},
    {"wrs", K_SUBR, subr_wrs},
};
}  // namespace

void init_printer() {
    if (!current_output) current_output = std_out();
    register_value("*standard-output*", std_stream_cell(std_out()));
    register_value("*standard-input*", std_stream_cell(std_in()));
    register_value("*error-output*", std_stream_cell(std_err()));
    register_builtins(output_table);
}
