// The reader's token symbols in their well-known slots, interned right
// after the symbol table is built, before any built-in is registered.
#include "cells/cells.h"
#include "reader/reader.h"
#include "symbols/symbols.h"

namespace {
void hold(WellKnown slot, const char *name) {
    well_known[slot] = c_protect(intern_cstring(name));
    register_root(&well_known[slot]);
}
}  // namespace

void init_reader_tokens() {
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
