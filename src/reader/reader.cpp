// The reader: lists, dotted pairs, the seven quote-like prefixes and atoms.
// While an expression is being built every finished part is counted, held by
// its parent pair or by a guard, so a report part-way through gives back every
// cell read so far, and each cell is counted once however deep it lies (a
// guard taken on a temporary would walk the whole subtree at every level).
// Only the finished expression is handed back as a temporary.
#include "printer/printer.h"
#include "reader/reader.h"
#include "cells/report.h"

namespace {
// Deeper input is refused with a report: the same limit in every build, far
// beyond what a program needs, and well inside the interpreter's stack. The
// refused expression is read to its end first, so the report is made once and
// reading goes on after it.
constexpr int MAX_NESTING = 10000;
int nesting = 0;      // lists and prefixes being read
int open_lists = 0;   // lists being read, whose ")" is still to come

// A token nothing will hold is given back (strings and numbers are temporaries).
void drop_token() {
    Cell *t = current_token;
    current_token = NIL;
    if (!is_identifier(t) && t->count == 0) c_release(c_protect(t));
}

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

// The level refused begins at the current token, a prefix or "(": passed
// over are its prefixes and the list or atom they apply to, then the rest of
// every list around it, so that nothing of the refused expression is read
// again as an expression of its own.
[[noreturn]] void refuse_deep_expression() {
    int around = open_lists;  // lists around the refused level, whose ")" is still to come
    nesting = open_lists = 0;
    for (int depth = 0;; next_token()) {
        Cell *t = current_token;
        if (t == wk(WK_EOF)) fatal_error("read: nesting too deep");
        if (t == wk(WK_LPAR)) {
            depth++;
            continue;
        }
        if (t == wk(WK_RPAR)) {
            if (depth == 0) {  // where an operand was due: it closes a list around
                if (around > 0) around--;
                break;
            }
            if (--depth == 0) break;
            continue;
        }
        if (depth == 0 && prefix_symbol(t)) continue;  // what it applies to follows
        drop_token();
        if (depth == 0) break;
    }
    while (around > 0) {
        next_token();
        if (current_token == wk(WK_EOF)) break;
        if (current_token == wk(WK_LPAR)) around++;
        else if (current_token == wk(WK_RPAR)) around--;
        else drop_token();
    }
    fatal_error("read: nesting too deep");
}

struct NestingLevel {
    bool list;
    explicit NestingLevel(bool is_list) : list(is_list) {
        if (nesting >= MAX_NESTING) refuse_deep_expression();
        nesting++;
        if (list) open_lists++;
    }
    ~NestingLevel() {
        if (nesting > 0) nesting--;
        if (list && open_lists > 0) open_lists--;
    }
};

// A new pair (car . NIL) that takes over the counted reference to car.
Cell *counted_cons(Owned &car) {
    Cell *pair = c_cons(car.get(), NIL);
    pair->count = 1;
    car.take();
    return pair;
}

Cell *read_form();

// After "(" or an element: the rest of the list, up to and including ")".
// The result carries one counted reference for the caller.
Cell *read_list_rest() {
    Owned head(NIL);
    Cell *tail = NIL;
    for (;;) {
        next_token();
        if (current_token == wk(WK_RPAR)) return head.take();
        if (current_token == wk(WK_PERIOD)) {
            next_token();
            Owned x(read_form());
            if (tail == NIL) {
                next_token();
                return x.take();
            }
            tail->cdr = x.take();
            next_token();
            return head.take();
        }
        Owned element(read_form());
        Cell *p = counted_cons(element);
        if (tail == NIL) head.p = p;  // the list's first pair
        else tail->cdr = p;
        tail = p;
    }
}

// The expression that begins with the current token, with one counted
// reference for the caller.
Cell *read_form() {
    stack_check();
    Cell *token = current_token;
    if (token == wk(WK_EOF)) eof_error("unexpected EOF");
    if (token == wk(WK_RPAR)) fatal_error("unexpected )");
    if (Cell *long_form = prefix_symbol(token)) {
        NestingLevel level(false);
        next_token();
        Owned x(read_form());
        Owned inner(counted_cons(x));
        Cell *r = c_cons(long_form, inner.get());  // the cell first, then the counts
        c_protect(long_form);
        r->count = 1;
        inner.take();
        return r;
    }
    if (token == wk(WK_LPAR)) {
        NestingLevel level(true);
        Owned list(read_list_rest());
        if (current_token != wk(WK_RPAR)) {
            drop_token();
            fatal_error(" missing )");
        }
        return list.take();
    }
    return c_protect(token);
}
}  // namespace

int form_start_line = 1;

Cell *read_expression(Stream *s) {
    reader_input = s;
    nesting = open_lists = 0;
    next_token();
    if (current_token == wk(WK_EOF)) return wk(WK_EOF);
    form_start_line = reader_line;
    Cell *x = read_form();
    c_unprotect(x);  // a temporary again, as the caller expects
    return x;
}
