// Lines of text: read-line gives one line of a stream without its line end,
// write-line writes a text and a line end.
#include <string>
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
// A stream argument: refused with the built-in's name when it is not one. !
Stream *stream_of(Cell *x, const char *msg) {
    if (x->type != STREAM) lisp_error(msg, x);
    return stream_arg(x, msg);
}

// (read-line [stream]): the bytes up to the next line end (a carriage
// return before it is dropped too), or *eof* when the stream is at its end.
// A string holds no NUL byte: one in the line is passed over.
Cell *subr_read_line(Cell *args) {
    Stream *s = args != NIL ? stream_of(arg1(args), "read-line: not a stream") : std_in();
    std::string line;
    int c = s->getc();
    if (c < 0) return wk(WK_EOF);
    for (; c >= 0 && c != '\n'; c = s->getc())
        if (c != 0) line.push_back((char)c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return c_new_text(line);
}

// (write-line text [stream]): the text as princ writes it, then a line end;
// the value is the text.
Cell *subr_write_line(Cell *args) {
    Cell *text = arg1(args);
    if (!is_string(text) && !is_identifier(text)) lisp_error("write-line: not a name or string", text);
    Stream *s = has_arg2(args) ? stream_of(arg2(args), "write-line: not a stream") : current_output;
    print_cell(s, text, PLAIN);
    s->put('\n');
    return text;
}

const BuiltinEntry lines_table[] = {
    {"read-line", K_SUBR, subr_read_line},
    {"write-line", K_SUBR, subr_write_line},
};
}  // namespace

void init_lines() { register_builtins(lines_table); }
