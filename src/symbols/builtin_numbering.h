// The numbers of the built-ins: a built-in's number is the place of its name
// in one ordered list (builtin_names.cpp), so where and when a module
// registers it changes nothing a program can see. The numbering also keeps
// what went wrong: a name registered that is not listed or registered twice,
// and, once start-up is over, a listed name never registered.
#pragma once
#include <span>
#include <string>
#include <vector>
#include "symbols/symbols.h"

extern const char *const builtin_names[];
extern const size_t builtin_count;

class BuiltinNumbering {
public:
    explicit BuiltinNumbering(std::span<const char *const> names);
    // The entry's number (1 on), or 0 when its name is not listed or is
    // already registered; either is noted for problems().
    int add(const BuiltinEntry &e);
    // The registered entry with this function, the lowest number first.
    const BuiltinEntry *by_fn(Builtin f, int *number) const;
    // What add noted, then every listed name never registered (a name
    // listed twice is one of them), each as a line of text; empty when every
    // listed name was registered once.
    std::vector<std::string> problems() const;

private:
    int number_of(const char *name);  // 1 on, or 0 when not listed
    std::span<const char *const> names_;
    size_t next_ = 0;  // where the next name is looked for first
    std::vector<BuiltinEntry> entries_;  // by number - 1
    std::vector<bool> registered_;
    std::vector<std::string> noted_;
};
