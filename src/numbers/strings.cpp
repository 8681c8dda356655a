// string<, the interpreter's one string ordering: unsigned bytes, a proper
// prefix first. It takes names and short strings only, as it always has.
#include <cstring>
#include <string>
#include "numbers/builtins.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
// ! "nil passed to pname", " not STRING for CSR" (a name of 8 or more
// characters), "non-string passed to stringcmp" (anything else, long strings too)
std::string comparable_text(Cell *x) {
    if (x == NIL || is_identifier(x)) return pname_text(x);
    if (x->type == STRING) return std::string(x->text, strnlen(x->text, sizeof x->text));
    fatal_error("non-string passed to stringcmp");
}

bool text_less(const std::string &a, const std::string &b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; i++) {
        unsigned char ca = (unsigned char)a[i], cb = (unsigned char)b[i];
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}
}  // namespace

Cell *subr_string_less(Cell *args) {
    std::string a = comparable_text(arg1(args));
    std::string b = comparable_text(arg2(args));
    return truth(text_less(a, b));
}
