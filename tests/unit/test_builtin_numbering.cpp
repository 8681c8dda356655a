// The numbers of the built-ins come from the ordered list of names, and what
// does not match the list is reported.
#include <gtest/gtest.h>
#include <algorithm>
#include "cells/cells.h"
#include "printer/printer.h"
#include "support.h"
#include "symbols/builtin_numbering.h"
#include "symbols/symbols.h"

namespace {
// The tests use these stubs only for their distinct addresses, which by_fn looks up.
Cell *fa(Cell *) { return NIL; }
Cell *fb(Cell *) { return NIL; }
Cell *fc(Cell *) { return NIL; }

const char *const three[] = {"first", "second", "third"};

bool mentions(const std::vector<std::string> &lines, const std::string &part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string &l) { return l.find(part) != std::string::npos; });
}

TEST(BuiltinNumbering, NumbersFollowTheListNotTheOrderOfRegistration) {
    BuiltinNumbering n(three);
    // Added first, yet numbered 3: the number is the name's place in the list, counted from 1.
    EXPECT_EQ(n.add({"third", K_SUBR, fc}), 3);
    EXPECT_EQ(n.add({"first", K_FSUBR, fa}), 1);
    EXPECT_EQ(n.add({"second", K_SUBR, fb}), 2);
    EXPECT_TRUE(n.problems().empty());
    int number = 0;
    const BuiltinEntry *e = n.by_fn(fc, &number);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "third");
    EXPECT_EQ(number, 3);
    // The number pointer may be null when only the entry is wanted.
    EXPECT_EQ(n.by_fn(fb, nullptr)->kind, K_SUBR);
}

// One function under two names answers with the lower number, as the
// printer always showed it.
TEST(BuiltinNumbering, AFunctionUnderTwoNamesHasTheLowerNumber) {
    BuiltinNumbering n(three);
    // The higher number is registered first, so a lookup that kept the earliest registration would
    // give 3 here and fail.
    n.add({"third", K_SUBR, fa});
    n.add({"second", K_SUBR, fa});
    n.add({"first", K_SUBR, fb});
    int number = 0;
    EXPECT_STREQ(n.by_fn(fa, &number)->name, "second");
    EXPECT_EQ(number, 2);
    EXPECT_EQ(n.by_fn(fc, &number), nullptr);
}

TEST(BuiltinNumbering, EveryMismatchWithTheListIsReported) {
    struct Case {
        const char *what;
        std::vector<const char *> list;
        std::vector<const char *> registered;
        const char *expected;  // a part of one problem line
    } cases[] = {
        {"unlisted", {"first"}, {"first", "stray"}, "stray is registered but not listed"},
        {"twice", {"first", "second"}, {"first", "second", "first"}, "first is registered twice"},
        {"never registered", {"first", "second", "third"}, {"first", "third"},
         "second (2) is listed but never registered"},
        {"listed twice", {"first", "first"}, {"first"}, "is listed but never registered"},
    };
    // Each case registers one function under all its names, so the reports must come from the
    // names alone. In the last case a single registration of "first" cannot fill both places, and
    // the other is reported as never registered.
    for (const Case &c : cases) {
        BuiltinNumbering n(c.list);
        for (const char *name : c.registered) n.add({name, K_SUBR, fa});
        std::vector<std::string> p = n.problems();
        EXPECT_TRUE(mentions(p, c.expected)) << c.what;
    }
    BuiltinNumbering n(three);
    // Numbers start at 1, which leaves 0 to say that the name got no number.
    EXPECT_EQ(n.add({"stray", K_SUBR, fa}), 0);
    EXPECT_EQ(n.add({"first", K_SUBR, fa}), 1);
    EXPECT_EQ(n.add({"first", K_SUBR, fb}), 0);  // the first registration stands
    // The refused second registration left no trace of fb, so looking it up finds nothing.
    EXPECT_EQ(n.by_fn(fb, nullptr), nullptr);
}

// After start-up every listed name holds its built-in, numbered by its place.
TEST(BuiltinNumbering, EveryListedNameIsBoundToItsNumberedBuiltin) {
    start_interpreter_once();
    for (size_t i = 0; i < builtin_count; i++) {
        Cell *sym = intern_cstring(builtin_names[i]);
        Cell *v = sym->car;
        // Stops the test before fn is read from a cell that is not a built-in.
        ASSERT_TRUE(v->type == SUBR || v->type == FSUBR) << builtin_names[i];
        // The index counts from 0 and the numbers from 1, so index 0 must give 1. As one function
        // has one number, this also fails if two listed names share a function.
        EXPECT_EQ(builtin_identity(v->fn), (int)i + 1) << builtin_names[i];
        int number = 0;
        EXPECT_STREQ(builtin_by_fn(v->fn, &number)->name, builtin_names[i]);
    }
    expect_audit_clean();
}
}  // namespace
