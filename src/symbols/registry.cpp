// Registration of built-ins: each name is interned and given a new SUBR or
// FSUBR cell as its value, in the order of its module's table.
#include <vector>
#include "cells/cells.h"
#include "symbols/symbols.h"

namespace {
std::vector<BuiltinEntry> registered;
}

void register_builtin(const BuiltinEntry &e) {
    Cell *sym = intern_cstring(e.name);
    if (e.kind == K_READER) mark_reads_arguments(e.fn, e.op);
    set_value(sym, e.kind == K_FSUBR ? c_fsubr(e.fn) : c_subr(e.fn));
    registered.push_back(e);
}

void register_self_valued(const char *name) {
    Cell *sym = intern_cstring(name);
    set_value(sym, sym);
}

void register_value(const char *name, Cell *value) { set_value(intern_cstring(name), value); }

const BuiltinEntry *builtin_by_fn(Builtin f, int *index) {
    for (size_t i = 0; i < registered.size(); i++)
        if (registered[i].fn == f) {
            if (index) *index = (int)i + 1;
            return &registered[i];
        }
    return nullptr;
}
