// open-append: a file opened for writing at its end, made when it is missing.
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "system/system_builtins.h"

namespace {
// (open-append name): a stream writing after what the file holds.
Cell *subr_open_append(Cell *args) {
    std::string name = text_arg(arg1(args), "open-append", path_limit());
    Stream *s = stream_open(name, "a");
    if (!s) {
        note_os_error();
        lisp_error("open-append: could not be opened", arg1(args));
    }
    return c_stream(s);
}

const BuiltinEntry open_append_table[] = {
    {"open-append", K_SUBR, subr_open_append},
};
}  // namespace

void init_open_append() {
    register_builtins(open_append_table);
    register_self_valued(":append");  // for with-open-file's (name :direction :append)
}
