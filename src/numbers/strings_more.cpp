// Strings for scripts: joining, cutting, measuring, searching, splitting,
// changing case, single bytes and number conversions. Strings of any length
// are taken whole; every position is checked against the string's end.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>
#include "numbers/builtins.h"
#include "numbers/numbers.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
[[noreturn]] void refuse(const char *who, const char *what, Cell *x) {
    std::string msg = std::string(who) + ": " + what;
    lisp_error(msg.c_str(), x);
}

// The text of a string, or of an identifier's print name (nil is "nil"), put
// at the end of out. !
void append_text(std::string &out, Cell *x, const char *who) {
    if (x == NIL) {
        out += "nil";
        return;
    }
    Cell *s = x;
    if (is_identifier(x)) s = get_property(x, &pname_cell);
    if (s->type != STRING && s->type != CHAIN) refuse(who, "not a name or string", x);
    each_text_chunk(s, [&](const char *p, size_t n) { out.append(p, n); });
}

// The same, as a string of its own. !
std::string text_of(Cell *x, const char *who) {
    std::string out;
    append_text(out, x, who);
    return out;
}

// A position within a text of n bytes (0 to n). !
size_t index_of(Cell *x, size_t n, const char *who) {
    if (x->type != FIXNUM) refuse(who, "not an index", x);
    if (x->fix < 0 || (size_t)x->fix > n) refuse(who, "index out of range", x);
    return (size_t)x->fix;
}

// A count or position as a fixnum. temp; !
Cell *fixnum_of(size_t n, const char *who, Cell *x) {
    if (n > 32767) refuse(who, "too long for a fixnum", x);
    return c_fixnum((int16_t)n);
}

}  // namespace

namespace {
// The text is put together in one buffer kept from call to call (no code
// runs while it is in use); a buffer grown past 64 KB is let go after use.
Cell *subr_concat(Cell *args) {
    static std::string out;
    out.clear();
    for (Cell *p = args; p != NIL; p = CDR(p)) append_text(out, CAR(p), "concat");
    Cell *r = c_new_text(out);
    if (out.capacity() > 65536) std::string().swap(out);
    return r;
}

// (substring s start [end]): the bytes from start up to, not including, end.
Cell *subr_substring(Cell *args) {
    std::string s = text_of(arg1(args), "substring");
    size_t start = index_of(arg2(args), s.size(), "substring");
    Cell *rest = rest_of(rest_of(args));
    size_t end = rest != NIL ? index_of(CAR(rest), s.size(), "substring") : s.size();
    if (end < start) refuse("substring", "end before start", CAR(rest));
    return c_new_text(s.substr(start, end - start));
}

Cell *subr_string_length(Cell *args) {
    Cell *s = arg1(args);
    return fixnum_of(text_of(s, "string-length").size(), "string-length", s);
}

// (char-code s [i]): the byte at position i (0 when not given), 0 to 255.
Cell *subr_char_code(Cell *args) {
    std::string s = text_of(arg1(args), "char-code");
    size_t i = 0;
    if (has_arg2(args)) {
        i = index_of(arg2(args), s.size(), "char-code");
        if (i == s.size()) refuse("char-code", "index out of range", arg2(args));
    } else if (s.empty()) {
        refuse("char-code", "empty string", arg1(args));
    }
    return c_fixnum((int16_t)(unsigned char)s[i]);
}

// (code-char n): the one-byte string of byte n, 1 to 255 (a string holds no NUL).
Cell *subr_code_char(Cell *args) {
    Cell *n = arg1(args);
    if (n->type != FIXNUM || n->fix < 1 || n->fix > 255) refuse("code-char", "not a byte from 1 to 255", n);
    return c_chunk(std::string(1, (char)n->fix));
}

// (string-search needle haystack [start]): the first position at or after
// start where needle occurs, or NIL.
Cell *subr_string_search(Cell *args) {
    std::string needle = text_of(arg1(args), "string-search");
    std::string hay = text_of(arg2(args), "string-search");
    Cell *rest = rest_of(rest_of(args));
    size_t start = rest != NIL ? index_of(CAR(rest), hay.size(), "string-search") : 0;
    size_t at = hay.find(needle, start);
    if (at == std::string::npos) return NIL;
    return fixnum_of(at, "string-search", arg2(args));
}

// (string-split s separator): the pieces between the separators, empty ones
// included, so joining them with the separator gives s again.
Cell *subr_string_split(Cell *args) {
    std::string s = text_of(arg1(args), "string-split");
    std::string sep = text_of(arg2(args), "string-split");
    if (sep.empty()) refuse("string-split", "empty separator", arg2(args));
    std::vector<size_t> starts{0};
    for (size_t at = s.find(sep); at != std::string::npos; at = s.find(sep, at + sep.size()))
        starts.push_back(at + sep.size());
    Protected list(NIL);
    size_t end = s.size();
    for (size_t k = starts.size(); k-- > 0;) {
        Protected piece(c_new_text(s.substr(starts[k], end - starts[k])));
        list.reset(c_cons(piece, list));
        end = starts[k] - sep.size();
    }
    return list.give();
}

template <int (*change)(int)> Cell *changed_case(Cell *args, const char *who) {
    std::string s = text_of(arg1(args), who);
    for (char &c : s) c = (char)change((unsigned char)c);
    return c_new_text(s);
}
int ascii_upper(int c) { return c >= 'a' && c <= 'z' ? c - 32 : c; }
int ascii_lower(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }
Cell *subr_string_upcase(Cell *args) { return changed_case<ascii_upper>(args, "string-upcase"); }
Cell *subr_string_downcase(Cell *args) { return changed_case<ascii_lower>(args, "string-downcase"); }

// The text the printer gives the number.
Cell *subr_number_to_string(Cell *args) {
    Cell *x = arg1(args);
    if (x->type != FIXNUM && x->type != FLOAT) refuse("number-to-string", "not a number", x);
    return c_new_text(print_to_string(x, PLAIN));
}

// Whether the text is a decimal number: a sign, digits with at most one
// point among them (one digit at least), an exponent; integer tells whether
// it has neither point nor exponent.
bool decimal_number(const std::string &t, bool &integer) {
    size_t i = 0, digits = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) i++;
    integer = true;
    for (; i < t.size() && (isdigit((unsigned char)t[i]) || (t[i] == '.' && integer)); i++) {
        if (t[i] == '.') integer = false;
        else digits++;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        integer = false;
        if (++i < t.size() && (t[i] == '-' || t[i] == '+')) i++;
        size_t exp_digits = 0;
        for (; i < t.size() && isdigit((unsigned char)t[i]); i++) exp_digits++;
        if (exp_digits == 0) return false;
    }
    return i == t.size();
}

// The number a whole text spells (blanks around it allowed): a fixnum for an
// integer from -32768 to 32767, a float for a text with a point or an
// exponent; NIL for any other text.
Cell *subr_string_to_number(Cell *args) {
    Cell *x = arg1(args);
    if (!is_string(x)) refuse("string-to-number", "not a string", x);
    std::string s = string_text(x);
    size_t first = 0, last = s.size();
    while (first < last && isspace((unsigned char)s[first])) first++;
    while (last > first && isspace((unsigned char)s[last - 1])) last--;
    std::string t = s.substr(first, last - first);
    bool integer;
    if (!decimal_number(t, integer)) return NIL;
    if (integer) {
        errno = 0;
        long v = strtol(t.c_str(), nullptr, 10);
        if (errno == ERANGE || v < -32768 || v > 32767) refuse("string-to-number", "out of fixnum range", x);
        return c_fixnum((int16_t)v);
    }
    float f = strtof(t.c_str(), nullptr);
    if (!std::isfinite(f)) refuse("string-to-number", "out of float range", x);
    return c_float(f);
}

const BuiltinEntry strings_more_table[] = {
    {"concat", K_SUBR, subr_concat},
    {"substring", K_SUBR, subr_substring},
    {"string-length", K_SUBR, subr_string_length},
    {"char-code", K_SUBR, subr_char_code},
    {"code-char", K_SUBR, subr_code_char},
    {"string-search", K_SUBR, subr_string_search},
    {"string-split", K_SUBR, subr_string_split},
    {"string-upcase", K_SUBR, subr_string_upcase},
    {"string-downcase", K_SUBR, subr_string_downcase},
    {"number-to-string", K_SUBR, subr_number_to_string},
    {"string-to-number", K_SUBR, subr_string_to_number},
};
}  // namespace

void init_strings_more() { register_builtins(strings_more_table); }
