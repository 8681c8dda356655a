// The graphics-and-events initialiser: its built-ins in their order, the
// event symbols, and the hook that leaves graphics mode before a report.
#include "graphics/graphics.h"
#include "graphics/graphics_state.h"
#include "graphics/input.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

Cell *subr_graphopen(Cell *args);   // temp (6400 . 4800); !
Cell *subr_graphclose(Cell *args);  // t
Cell *subr_mode(Cell *args);        // NIL; !
Cell *subr_textxy(Cell *args);      // temp (width . height) or NIL; !
Cell *subr_clear(Cell *args);       // NIL; !
Cell *subr_colour(Cell *args);      // temp fixnum; !
Cell *subr_fillarea(Cell *args);    // t or NIL; !
Cell *subr_fillstyle(Cell *args);   // t or NIL; !
Cell *subr_graphsave(Cell *args);   // t; !

namespace {
const BuiltinEntry graphics_table[] = {
    {"graphopen", K_SUBR, subr_graphopen}, {"graphclose", K_SUBR, subr_graphclose},
    {"line", K_SUBR, subr_line},           {"mode", K_SUBR, subr_mode},
    {"textxy", K_SUBR, subr_textxy},       {"clear", K_SUBR, subr_clear},
    {"colour", K_SUBR, subr_colour},       {"fillarea", K_SUBR, subr_fillarea},
    {"fillstyle", K_SUBR, subr_fillstyle}, {"getevent", K_SUBR, subr_getevent},
    {"graphsave", K_SUBR, subr_graphsave},
};
}  // namespace

void init_graphics() {
    // The pointer needs no reset: it rests at (0, 0) with no button until
    // the window reports otherwise.
    register_builtins(graphics_table);
    for (const char *name : {"*down*", "*sdown*", "*up*", "*move*", "*keys*", "*midi*", "*rs232*", "*timeout*"})
        register_self_valued(name);
    close_graphics_hook = graphics_close_if_open;
    console_wait_hook = graphics_console_wait;
}
