// Registration of built-ins: each name of a module's table is interned and
// given a new SUBR or FSUBR cell as its value; its number comes from the
// ordered list of names, checked once every module has registered.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "cells/cells.h"
#include "symbols/builtin_numbering.h"
#include "symbols/symbols.h"

BuiltinNumbering::BuiltinNumbering(std::span<const char *const> names)
    : names_(names), entries_(names.size()), registered_(names.size(), false) {}

// Modules register mostly in the order of the list, so the search starts
// after the name found last and goes round: start-up compares each name
// about once.
int BuiltinNumbering::number_of(const char *name) {
    auto search = [&](size_t from, size_t to) -> int {
        for (size_t i = from; i < to; i++)
            if (names_[i][0] == name[0] && strcmp(names_[i], name) == 0) {
                next_ = i + 1;
                return (int)i + 1;
            }
        return 0;
    };
    int n = search(next_, names_.size());
    return n ? n : search(0, next_);
}

int BuiltinNumbering::add(const BuiltinEntry &e) {
    int n = number_of(e.name);
    if (n == 0) {
        noted_.push_back(std::string("built-in ") + e.name + " is registered but not listed");
        return 0;
    }
    if (registered_[n - 1]) {
        noted_.push_back(std::string("built-in ") + e.name + " is registered twice");
        return 0;
    }
    registered_[n - 1] = true;
    entries_[n - 1] = e;
    return n;
}

const BuiltinEntry *BuiltinNumbering::by_fn(Builtin f, int *number) const {
    for (size_t i = 0; i < entries_.size(); i++)
        if (registered_[i] && entries_[i].fn == f) {
            if (number) *number = (int)i + 1;
            return &entries_[i];
        }
    return nullptr;
}

std::vector<std::string> BuiltinNumbering::problems() const {
    std::vector<std::string> all = noted_;
    for (size_t i = 0; i < names_.size(); i++)
        if (!registered_[i])
            all.push_back("built-in " + std::string(names_[i]) + " (" + std::to_string(i + 1) +
                          ") is listed but never registered");
    return all;
}

namespace {
BuiltinNumbering &numbering() {
    static BuiltinNumbering n(std::span<const char *const>(builtin_names, builtin_count));
    return n;
}
}  // namespace

void register_builtin_table(const BuiltinEntry *table, size_t count) {
    for (size_t i = 0; i < count; i++) {
        const BuiltinEntry &e = table[i];
        if (numbering().add(e) == 0) continue;  // reported by check_builtin_registrations
        Cell *sym = intern_cstring(e.name);
        if (e.kind == K_READER) add_subr_flags(e.fn, SUBR_READS_ARGUMENTS);
        set_value(sym, e.kind == K_FSUBR ? c_fsubr(e.fn) : c_subr(e.fn));
    }
}

void check_builtin_registrations() {
    std::vector<std::string> problems = numbering().problems();
    if (problems.empty()) return;
    for (const std::string &p : problems) fprintf(stderr, "Quorvex: %s (symbols/builtin_names.cpp)\n", p.c_str());
    fflush(stderr);
    abort();
}

void register_self_valued(const char *name) {
    Cell *sym = intern_cstring(name);
    set_value(sym, sym);
}

void register_value(const char *name, Cell *value) { set_value(intern_cstring(name), value); }

const BuiltinEntry *builtin_by_fn(Builtin f, int *index) { return numbering().by_fn(f, index); }
