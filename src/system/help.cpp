// Help at the prompt: a name's entry in the reference, and the bound names
// that contain a text with what kind of object each one holds.
#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include "eval/eval.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "system/system_builtins.h"

namespace {
bool is_heading(const std::string &line) { return !line.empty() && line[0] == '#'; }

// An entry's heading names it in backquotes: "### `car`", "### `caar` `cadr`".
bool names(const std::string &heading, const std::string &name) {
    return heading.compare(0, 4, "### ") == 0 && heading.find("`" + name + "`") != std::string::npos;
}

bool is_fence(const std::string &line) { return line.compare(0, 3, "```") == 0; }

// The entry's lines, its examples indented instead of fenced; empty when
// the reference has no entry for the name.
std::vector<std::string> reference_entry(std::ifstream &in, const std::string &name) {
    std::vector<std::string> entry;
    std::string line;
    bool inside = false, example = false;
    while (std::getline(in, line)) {
        if (inside && !example && is_heading(line)) break;
        if (!inside && names(line, name)) {
            inside = true;
            entry.push_back(line.substr(4));
        } else if (inside && is_fence(line)) {
            example = !example;
        } else if (inside) {
            entry.push_back(example ? "    " + line : line);
        }
    }
    while (!entry.empty() && entry.back().empty()) entry.pop_back();
    return entry;
}

// A name of any length, or a string. !
std::string name_arg(Cell *x, const char *builtin) {
    if (x == NIL) return "nil";
    if (is_identifier(x)) return string_text(symbol_name(x));
    return text_arg(x, builtin, 256);
}

// (help name): prints the entry; t, or nil after "no entry for name".
Cell *subr_help(Cell *args) {
    std::string name = name_arg(arg1(args), "help");
    std::string path = reference_file();
    Stream *out = std_out();
    if (path.empty()) {
        out->write("no reference installed\n");
        return NIL;
    }
    std::ifstream in(path);
    std::vector<std::string> entry = reference_entry(in, name);
    if (entry.empty()) {
        out->write("no entry for " + name + "\n");
        return NIL;
    }
    for (const std::string &line : entry) out->write(line + "\n");
    return &t_cell;
}

const char *kind_of(Cell *symbol) {
    Cell *v = symbol->car;
    if (symbol->type == CONSTANT) return "constant";
    if (v->type == SUBR) return "built-in function";
    if (v->type == FSUBR) return "special form";
    if (v->type == PAIR && v->car == sym_lambda) return "function";
    if (v->type == PAIR && v->car == sym_macro) return "macro";
    if (v->type == PAIR && v->car == sym_lambdaq) return "quoted-argument function";
    return "variable";
}

// (apropos text): one line per bound name holding text, sorted; nil.
Cell *subr_apropos(Cell *args) {
    std::string text = name_arg(arg1(args), "apropos");
    std::vector<std::pair<std::string, const char *>> found;
    for (Cell *bucket : oblist)
        for (Cell *p = bucket; p != NIL; p = p->cdr) {
            Cell *symbol = p->car;
            if (symbol->car == &unbound_cell) continue;
            std::string name = string_text(symbol_name(symbol));
            if (name.find(text) != std::string::npos) found.emplace_back(name, kind_of(symbol));
        }
    std::sort(found.begin(), found.end());
    size_t width = 0;
    for (const auto &f : found) width = std::max(width, f.first.size());
    Stream *out = std_out();
    for (const auto &f : found) out->write(f.first + std::string(width + 2 - f.first.size(), ' ') + f.second + "\n");
    return NIL;
}

const BuiltinEntry help_table[] = {
    {"help", K_SUBR, subr_help},
    {"apropos", K_SUBR, subr_apropos},
};
}  // namespace

void init_help() { register_builtins(help_table); }
