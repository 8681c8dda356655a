// The reader: lists, dotted pairs, the seven quote-like prefixes and atoms.
// A list under construction is held by a guard, so a report part-way through
// gives back every cell read so far; the finished expression is a temporary.
#include "printer/printer.h"
#include "reader/reader.h"
#include "toplevel/toplevel.h"

namespace {
Cell *read_form();

Cell *prefix_symbol(Cell *token) {
    static const WellKnown pairs[][2] = {
        {WK_QUOTE_CH, WK_QUOTE},       {WK_BACKQUOTE_CH, WK_BACKQUOTE},
        {WK_COMMA_CH, WK_COMMA},       {WK_COMMA_AT_CH, WK_COMMA_AT},
        {WK_FUNCTION_CH, WK_FUNCTION}, {WK_QUSER1_CH, WK_QUSER1},
        {WK_QUSER2_CH, WK_QUSER2},
    };
    for (auto &p : pairs)
        if (token == wk(p[0])) return wk(p[1]);
    return nullptr;
}

// After "(" or an element: the rest of the list, up to and including ")".
Cell *read_list_rest() {
    Protected head(NIL);
    Cell *tail = NIL;
    for (;;) {
        next_token();
        if (current_token == wk(WK_RPAR)) return head.give();
        if (current_token == wk(WK_PERIOD)) {
            next_token();
            Cell *x = read_form();
            if (tail == NIL) {
                Protected keep(x);
                next_token();
                return keep.give();
            }
            tail->cdr = c_protect(x);
            next_token();
            return head.give();
        }
        Cell *p = c_cons(read_form(), NIL);
        if (tail == NIL) head.reset(p);
        else tail->cdr = c_protect(p);
        tail = p;
    }
}

Cell *read_form() {
    stack_check();
    Cell *token = current_token;
    if (token == wk(WK_EOF)) eof_error("unexpected EOF");
    if (token == wk(WK_RPAR)) fatal_error("unexpected )");
    if (Cell *long_form = prefix_symbol(token)) {
        next_token();
        Protected x(read_form());
        Cell *r = c_cons(long_form, c_cons(x, NIL));
        x.give();
        return r;
    }
    if (token == wk(WK_LPAR)) {
        Protected list(read_list_rest());
        if (current_token != wk(WK_RPAR)) fatal_error(" missing )");
        return list.give();
    }
    return token;
}
}  // namespace

Cell *read_expression(Stream *s) {
    reader_input = s;
    next_token();
    if (current_token == wk(WK_EOF)) return wk(WK_EOF);
    return read_form();
}
