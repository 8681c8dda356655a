// Conversions between numbers and text: atoi, itoa and ftoa.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "printer/printer.h"
#include "system/system_builtins.h"

// A short string only (CSR refuses anything else, a long string included);
// leading blanks, a sign and digits, 0 without digits, the low 16 bits kept.
Cell *subr_atoi(Cell *args) {
    long v = strtol(CSR(arg1(args)), nullptr, 10);  // seven characters: no overflow
    return c_fixnum((int16_t)(uint16_t)(unsigned long)v);
}

Cell *subr_itoa(Cell *args) {
    char buf[8];  // to_chars writes what %d writes, without the formatted-output machinery
    *std::to_chars(buf, buf + sizeof buf - 1, (int)cir(arg1(args))).ptr = 0;
    return c_chunk(buf);
}

// (ftoa number width decimals [zero]): decimals are taken remainder 40, and
// zero being t itself pads with zeros instead of blanks; a missing width or
// decimals reaches cir as NIL and is reported there. Width and decimals
// go to printf as numbers, never inside a format made from them.
Cell *subr_ftoa(Cell *args) {
    double value = cflor(arg1(args));
    int width = cir(c_nth(1, args));
    int decimals = cir(c_nth(2, args)) % 40;
    if (decimals < 0) lisp_error("ftoa: negative decimals", c_nth(2, args));
    bool zeros = c_nth(3, args) == &t_cell;
    const char *format = zeros ? "%0*.*f" : "%*.*f";
    int n = snprintf(nullptr, 0, format, width, decimals, value);
    if (n < 0) lisp_error("ftoa: cannot format", arg1(args));
    std::string text((size_t)n, '\0');
    snprintf(text.data(), text.size() + 1, format, width, decimals, value);
    return c_string(text);
}
