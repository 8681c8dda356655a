// Diagnostics: the banner and pool statistics, the trace and pattern-hook
// switches, user errors.
#include <cstdio>
#include <ctime>
#include "eval/eval.h"
#include "eval/registration.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
const char *const VERSION_TEXT = "1.0";
const char *const DATE_TEXT = "December 2026";

// One call formats at most 159 characters; snprintf cuts off anything longer.
void say(Stream *s, const char *fmt, auto... v) {
    char buf[160];
    snprintf(buf, sizeof buf, fmt, v...);
    s->write(buf);
}

Cell *subr_room(Cell *args) {
    Stream *e = std_err();
    say(e, "         Quorvex, Version %s             \n", VERSION_TEXT);
    say(e, "         %s             \n\n", DATE_TEXT);
    e->write("    An experiment in garbage collection       \n");
    e->write("           by reference-counting.          \n\n");
    // The byte total wraps at 32 bits and prints as signed: a product of 3000000000 shows as
    // -1294967296.
    say(e, "Cell Pool has %ld cells x %d bytes/cell = %ld bytes\n", (long)pool.total, (int)sizeof(Cell),
        (long)(int32_t)((uint32_t)pool.total * (uint32_t)sizeof(Cell)));
    say(e, "there are %ld free cells , lowest watermark= %ld \n", (long)pool.free, (long)pool.lowest_watermark);
    e->write("The difference between the highest allocated block in the far\n");
    say(e, "heap and the top of the far heap is: %lu bytes\n", (unsigned long)(uint32_t)pool_bytes_left());
    // Flushed before the time goes to the other stream, so the statistics are not left waiting
    // behind it.
    e->flush();
    say(std_out(), "Universal time now is: %ld\n", (long)(int32_t)time(nullptr));
    return &t_cell;
}

// Keeps the low 16 bits of the cell count, read as signed: 40000 cells give -25536, 70000 give
// 4464.
Cell *subr_eroom(Cell *args) { return c_fixnum((int16_t)(uint16_t)(uint32_t)pool.total); }

// Numbers other than 0 and 1 leave the trace as it was.
Cell *subr_dump(Cell *args) {
    Cell *n = arg1(args);
    if (cir(n) == 0) trace_flag = 0;
    else if (cir(n) == 1) trace_flag = 1;
    // Calls test only the combined general_calls, so without this they would keep their old route.
    eval_switches_changed();
    return &t_cell;
}

// Only NIL switches the hook off; the number 0 switches it on.
Cell *subr_extensions(Cell *args) {
    extensions_flag = arg1(args) != NIL;
    eval_switches_changed();
    return &t_cell;
}

// Reports the whole argument list, not just its first element.
Cell *subr_error(Cell *args) { lisp_error("user:", args); }

const BuiltinEntry diagnostics_table[] = {
    {"eroom", K_SUBR, subr_eroom},
    {"room", K_SUBR, subr_room},
    {"dump", K_SUBR, subr_dump},
    {"extensions", K_SUBR, subr_extensions},
    {"error", K_SUBR, subr_error},
};
}  // namespace

void init_diagnostics() { register_builtins(diagnostics_table); }
