// The tokenizer: bytes of one stream into symbols, numbers, strings and the
// reserved token symbols; it also counts the reader's lines.
#include <cctype>
#include <cstdio>
#include <string>
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"
#include "cells/report.h"

// Turns the bytes of reader_input into one token at a time, left in current_token for the reader.
// next_token skips blanks and comments, then decides from the first byte, or two, whether the
// token is a reserved symbol, a string, a number or a name. For names and numbers it puts the
// first character in current_char before calling the routine that collects the rest; for a string
// the opening quote is already consumed. A routine that reads one byte too far pushes it back, so
// the next call starts exactly there. This state is global, so one stream is tokenized at a time.
Stream *reader_input = nullptr;
Cell *current_token = NIL;
int current_char = ' ';

// toploop sets this to 1 when it starts on a stream and puts the old value back at the stream's
// end, so a nested load does not disturb the count of the file around it.
int reader_line = 1;

namespace {
[[gnu::always_inline]] inline int get() { return reader_input->getc(); }
void unget(int c) { reader_input->ungetc(c); }
int lower(int c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

void illegal(int c) {
    error_header("Ignoring Illegal Character");
    char buf[32];
    snprintf(buf, sizeof buf, " %dd\n", c);
    std_err()->write(buf);
    std_err()->flush();
}

// A byte of a name or a string. Text is kept in chunks padded with NUL,
// so a NUL cannot be part of it: it is reported and passed over, and
// every other byte is kept.
void take(std::string &text, int c) {
    if (c == 0) illegal(c);
    else text.push_back((char)c);
}

// Expects the first character in current_char, already in lower case. Letters are folded as they
// are read, but the character after a backslash is taken as it stands, without the constituent
// test: Ab\C gives the name abC.
void read_symbol() {
    std::string text;
    for (;;) {
        if (current_char == -1) break;
        if (!is_constituent(current_char)) {
            unget(current_char);
            break;
        }
        if (current_char == '\\') {
            current_char = get();
            if (current_char == -1) break;
        }
        take(text, current_char);
        current_char = lower(get());
    }
    // Guarded while it is interned, since that may take more cells. A name already in the oblist
    // gives its existing symbol, and "nil" gives NIL itself.
    Protected name(c_string(text));
    current_token = intern_in_bucket(name, name);
}

// Case is kept here, unlike in names. The end of the stream closes the string just as a quote
// does.
void read_string() {
    std::string text;
    for (;;) {
        int c = get();
        if (c == '"' || c == -1) break;
        if (c == '\\') {
            c = get();
            if (c == -1) break;
            switch (c) {
            case 'n': c = 10; break;
            case 'r': c = 13; break;
            case 't': c = 9; break;
            case 'f': c = 12; break;
            case 'e': c = 27; break;
            default: break;  // the character itself, quote and backslash included
            }
        }
        take(text, c);
    }
    current_token = c_string(text);
}

// All of these are above 9, so the test d < 10 in read_number means "a digit".
enum { PERIOD_CLASS = 888, EXP_CLASS = 999, OTHER_CLASS = 100 };

// A digit is consumed and its value returned; anything else goes back to the stream, so
// read_number must get() a period or an e again before going on.
int classify(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    unget(c);
    if (c == '.') return PERIOD_CLASS;
    if (c == 'e' || c == 'E') return EXP_CLASS;
    return OTHER_CLASS;
}

// For -1.5e2 the sign is -1, v becomes 1, f becomes 0.5 and x becomes 2, so p is 100 and the
// result -150.0. The period alone makes a float: 5. reads as 5.0.
void read_number(int sign) {
    int16_t v = 0;
    int d = classify(current_char);
    while (d < 10) {
        // Wraps to 16 bits: the digits 40000 leave -25536 in v.
        v = (int16_t)(uint16_t)(v * 10 + d);
        current_char = get();
        d = classify(current_char);
    }
    bool is_float = false;
    float f = 0.0f;
    if (d == PERIOD_CLASS) {
        is_float = true;
        get();  // the pushed-back period
        float scale = 0.1f;
        current_char = get();
        d = classify(current_char);
        while (d < 10) {
            // Each digit is weighted by its place: for .25, 2 * 0.1 and then 5 * 0.01.
            f = (float)d * scale + f;
            scale = scale / 10.0f;
            current_char = get();
            d = classify(current_char);
        }
    }
    int16_t x = 0;
    int exp_sign = 1;
    if (d == EXP_CLASS) {
        get();  // the pushed-back e
        current_char = get();
        if (current_char == '-') {
            exp_sign = -1;
            current_char = get();
        }
        d = classify(current_char);
        while (d < 10) {
            x = (int16_t)(uint16_t)(x * 10 + d);
            current_char = get();
            d = classify(current_char);
        }
    }
    if (!is_float) {
        // The wrap makes -32768 readable: v has already wrapped to -32768, its negation is 32768
        // as an int, and the cast brings that back to -32768.
        current_token = c_fixnum((int16_t)(uint16_t)(sign * v));
        return;
    }
    float p = 1.0f;
    int n = x * exp_sign;
    // At most one of these two loops runs, by the sign of n; with no exponent n is 0 and p stays
    // 1.
    for (int i = 0; i < n; i++) p = p * 10.0f;
    for (int i = 0; i > n; i--) p = p / 10.0f;
    float r = (float)sign * ((float)v + f);
    current_token = c_float(r * p);
}

}  // namespace

void next_token() {
    for (;;) {
        int c = get();
        switch (c) {
        case -1: current_token = wk(WK_EOF); return;
        case 9: case 13: case 32: continue;
        case 10: case 12: reader_line++; continue;
        case ';':
            do c = get();
            while (c != 10 && c != -1);
            // The newline goes back so that the case for 10 counts the line.
            unget(c);
            if (c == -1) {
                current_token = wk(WK_EOF);
                return;
            }
            continue;
        case '"': read_string(); return;
        case '(': current_token = wk(WK_LPAR); return;
        case ')': current_token = wk(WK_RPAR); return;
        // A period that begins a token is the dot of a pair, so a float needs a digit before its
        // period: 0.5.
        case '.': current_token = wk(WK_PERIOD); return;
        case '\'': current_token = wk(WK_QUOTE_CH); return;
        case '`': current_token = wk(WK_BACKQUOTE_CH); return;
        case ',':
            c = get();
            if (c == '@') {
                current_token = wk(WK_COMMA_AT_CH);
                return;
            }
            unget(c);
            current_token = wk(WK_COMMA_CH);
            return;
        case '#':
            c = get();
            if (c == '\'') { current_token = wk(WK_FUNCTION_CH); return; }
            if (c == '?') { current_token = wk(WK_QUSER2_CH); return; }
            if (c == '!') { current_token = wk(WK_QUSER1_CH); return; }
            unget(c);
            current_char = '#';
            read_symbol();
            return;
        // A minus sign is part of a number just when a digit follows at once; otherwise it begins
        // a name, such as - or -x.
        case '-':
            c = get();
            if (c >= '0' && c <= '9') {
                current_char = c;
                read_number(-1);
                return;
            }
            unget(c);
            current_char = '-';
            read_symbol();
            return;
        default:
            if (c >= '0' && c <= '9') {
                current_char = c;
                read_number(1);
                return;
            }
            // Only printable ASCII may begin a name. Other bytes left at this point are reported,
            // and the scan goes on to the next one.
            if (c >= 32 && c <= 126) {
                current_char = lower(c);
                read_symbol();
                return;
            }
            illegal(c);
            continue;
        }
    }
}
