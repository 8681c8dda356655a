// The printer: every cell's printed form in plain, readable or escaped mode.
// Lists are printed by iterating along their spine; nesting in first fields
// recurses with a stack check (or, for error reports, is abbreviated). A long
// print is stopped by the break key: reported, or for error reports cut short.
#include <charconv>
#include <cstdio>
#include <cstring>
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

namespace {
struct Printer {
    Stream *s;
    int max_depth;  // -1: unlimited (stack-checked); else abbreviate below it
    bool in_name = false;  // printing a print name that is not a string

    // A pending break ends the print: reported, or for a printer that never
    // raises, the rest is abbreviated and the break left for its next taker.
    bool cut_short() {
        if (max_depth < 0) {
            break_check();
            return false;
        }
        return break_pending();
    }

    void text(Cell *str, int mode) {
        std::string t = string_text(str);
        if (mode == READABLE) {
            s->put('"');
            s->write(t);
            s->put('"');
        } else if (mode == ESCAPED) {
            for (unsigned char c : t) {
                if (!is_constituent(c)) s->put('\\');
                s->put((char)c);
            }
        } else {
            s->write(t);
        }
    }

    const char *prefix_of(Cell *x) {
        if (x->type != PAIR) return nullptr;
        Cell *rest = x->cdr;
        if (rest->type != PAIR || rest->cdr != NIL) return nullptr;
        Cell *head = x->car;
        if (head == wk(WK_QUOTE)) return "'";
        if (head == wk(WK_BACKQUOTE)) return "`";
        if (head == wk(WK_COMMA)) return ",";
        if (head == wk(WK_COMMA_AT)) return ",@";
        if (head == wk(WK_FUNCTION)) return "#'";
        return nullptr;
    }

    // A print name that is not a string is printed as the datum it is, one
    // level deep: a symbol met inside it whose name is not a string either
    // (the symbol itself, say) is a malformed name, so that no chain of names
    // can recurse without end.
    void name(Cell *pn, int mode, int depth) {
        if (is_string(pn)) {
            text(pn, mode == PLAIN ? PLAIN : ESCAPED);
            return;
        }
        if (in_name) {
            s->write(" something else");
            return;
        }
        in_name = true;
        cell(pn, mode == PLAIN ? PLAIN : READABLE, depth + 1);
        in_name = false;
    }

    void atom(Cell *x, int mode, int depth) {
        char buf[64];
        switch (x->type) {
        case STRING:
        case CHAIN: text(x, mode); return;
        case SYMBOL:
        case CONSTANT: name(get_property(x, &pname_cell), mode, depth); return;
        // to_chars gives what %d and %g give, without the formatted-output machinery
        case FIXNUM: *std::to_chars(buf, buf + sizeof buf - 1, (int)x->fix).ptr = 0; break;
        case FLOAT:
            *std::to_chars(buf, buf + sizeof buf - 1, (double)x->flo, std::chars_format::general, 6).ptr = 0;
            break;
        case STREAM: snprintf(buf, sizeof buf, "<file:%ld>", (long)x->stream->id()); break;
        case SUBR: snprintf(buf, sizeof buf, "<subr:%ld>", (long)builtin_identity(x->fn)); break;
        case FSUBR: snprintf(buf, sizeof buf, "<fsubr:%ld>", (long)builtin_identity(x->fn)); break;
        default: snprintf(buf, sizeof buf, " something else"); break;
        }
        s->write(buf);
    }

    void cell(Cell *x, int mode, int depth) {
        for (;;) {
            if (x == NIL) {
                s->write(" nil ");
                return;
            }
            if (x == &pname_cell) {
                s->write("PNAME");
                return;
            }
            if (x->type != PAIR) {
                atom(x, mode, depth);
                return;
            }
            if (max_depth >= 0 ? depth > max_depth : false) {
                s->write("...");
                return;
            }
            if (max_depth < 0) stack_check();
            const char *prefix = mode == READABLE ? prefix_of(x) : nullptr;
            if (!prefix) break;
            s->write(prefix);
            x = x->cdr->car;
            depth++;
        }
        s->put('(');
        cell(x->car, mode, depth + 1);
        Cell *r = x->cdr;
        while (r->type == PAIR) {
            if (cut_short()) {
                s->write(" ...)");
                return;
            }
            s->put(' ');
            cell(r->car, mode, depth + 1);
            r = r->cdr;
        }
        if (r != NIL) {
            s->write(" . ");
            cell(r, mode, depth + 1);
        }
        s->put(')');
    }
};
}  // namespace

void print_cell(Stream *s, Cell *x, int mode) {
    s->check_output();
    Printer{s, -1}.cell(x, mode, 0);
}

void print_to_stdout(Cell *x) { print_cell(std_out(), x, PLAIN); }

void print_for_report(Stream *s, Cell *x) { Printer{s, 200}.cell(x, READABLE, 0); }

std::string print_to_string(Cell *x, int mode) {
    std::string out;
    Stream mem(-1, Stream::MEMORY, false, true, "memory");
    mem.sink = &out;
    Printer{&mem, 200}.cell(x, mode, 0);
    mem.flush();
    return out;
}

int builtin_identity(Builtin f) {
    int index = 0;
    builtin_by_fn(f, &index);
    return index;
}
