// Start-up of the cell store: the free list of the static block, the symbol
// table with its four constants, and the reader's token symbols.
#include "cells/cells.h"
#include "symbols/symbols.h"

void pool_start();

namespace {
void hold(WellKnown slot, const char *name) {
    well_known[slot] = c_protect(intern_cstring(name));
    register_root(&well_known[slot]);
}
}  // namespace

void init_cells() {
    pool_start();
    well_known[WK_T] = &t_cell;
    well_known[WK_PNAME] = &pname_cell;
    init_symbol_table();  // fills slot 2 with unbound
    hold(WK_EOF, "_*eof*");
    hold(WK_LPAR, "lpar");
    hold(WK_RPAR, "rpar");
    hold(WK_BACKQUOTE_CH, "`");
    hold(WK_COMMA_CH, ",");
    hold(WK_QUOTE_CH, "'");
    hold(WK_QUSER1_CH, "#!");
    hold(WK_QUSER2_CH, "#?");
    hold(WK_FUNCTION_CH, "#'");
    hold(WK_COMMA_AT_CH, ",@");
    hold(WK_QUOTE, "quote");
    hold(WK_QUSER1, "quser1");
    hold(WK_QUSER2, "quser2");
    hold(WK_FUNCTION, "function");
    hold(WK_BACKQUOTE, "backquote");
    hold(WK_COMMA, "comma");
    hold(WK_COMMA_AT, "comma-at");
    hold(WK_PERIOD, "period");
}
