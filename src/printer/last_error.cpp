// *last-error*: the message and the object of the last error report, as the
// list (MESSAGE OBJECT), for a program that caught the report to look at.
// The console gives it back before it prompts, so the count the prompt shows
// after an error is the count before it, as without it.
#include <string>
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
Cell *last_error_symbol = nullptr;  // held for the whole run once registered
bool recording = false;

// Cells a string of n bytes takes.
int32_t string_cells(size_t n) { return n < 8 ? 1 : (int32_t)(2 * ((n + 6) / 7)); }

// Whether n more cells can be had without reaching the cell limit.
bool cells_available(int32_t n) { return pool.free >= n || pool_cell_limit() - pool.total >= n; }
}  // namespace

void record_last_error(const char *msg, Cell *obj) {
    if (!last_error_symbol || recording) return;
    std::string text(msg);
    text.erase(0, text.find_first_not_of(' '));
    if (!cells_available(2 + string_cells(text.size()))) {  // the report goes on without it
        set_value(last_error_symbol, NIL);
        return;
    }
    recording = true;
    struct Done {
        ~Done() { recording = false; }
    } done;
    Protected message(c_new_text(text));
    Cell *cells[2];
    c_newcells(cells, 2);
    cells[0]->car = message;
    cells[0]->cdr = cells[1];
    cells[1]->car = obj;
    set_value(last_error_symbol, cells[0]);
}

void forget_last_error() {
    if (last_error_symbol && last_error_symbol->car != NIL) set_value(last_error_symbol, NIL);
}

void init_last_error() {
    last_error_symbol = held_symbol("*last-error*");
    set_value(last_error_symbol, NIL);
}
