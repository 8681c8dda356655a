// Walks over user data: no recursion on nesting where the answer is a hash,
// and every long walk stopped by a pending break.
#include <gtest/gtest.h>
#include <functional>
#include "cells/cells.h"
#include "numbers/builtins.h"
#include "printer/printer.h"
#include "support.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

namespace {
class Walks : public ::testing::Test {
protected:
    void SetUp() override { start_interpreter_once(); }
    void TearDown() override { expect_audit_clean(); }
};

// first-field nesting: (((... (leaf) ...))) with `depth` pairs
Cell *nested(Cell *leaf, int depth) {  // temp
    Protected d(leaf);
    for (int i = 0; i < depth; i++) d.reset(c_cons(d, NIL));
    return d.give();
}

// The test runs on an ordinary thread stack: a recursion per level would
// overrun it long before a million levels.
TEST_F(Walks, HashOfDeepNestingIsTheRecursiveValue) {
    constexpr int depth = 1000000;
    Protected leaf(c_string("abc"));
    Protected deep(nested(leaf, depth));
    int want = hash_object(leaf);
    for (int i = 0; i < depth; i++) want = (want * 2) % 257;  // ((h(car) + h(nil)) * 2) mod 257
    EXPECT_EQ(hash_object(deep), want);
    Protected both(c_cons(deep, deep));  // shared: the same value, hashed once
    EXPECT_EQ(hash_object(both), (want * 4) % 257);
}

struct Walk {
    const char *name;
    std::function<void(Cell *, Cell *)> run;  // over a list and an equal copy of it
};

std::string printed_to_memory(Cell *x, bool report) {
    std::string out;
    Stream mem(-1, Stream::MEMORY, false, true, "memory");
    mem.sink = &out;
    if (report) print_for_report(&mem, x);
    else print_cell(&mem, x, READABLE);
    mem.flush();
    return out;
}

TEST_F(Walks, APendingBreakStopsEveryLongWalkWithTheUserBreak) {
    Protected list(read_text("(1 2 3 4 5 6 7 8)")), copy(read_text("(1 2 3 4 5 6 7 8)"));
    Protected nine(c_fixnum(9));
    Protected args(c_cons(list, NIL));
    const Walk walks[] = {
        {"equal", [](Cell *a, Cell *b) { equal_cells(a, b); }},
        {"equal to itself", [](Cell *a, Cell *) { equal_cells(a, a); }},
        {"member", [&](Cell *a, Cell *) { c_member(nine, a); }},
        {"hash", [](Cell *a, Cell *) { hash_object(a); }},
        {"match", [](Cell *a, Cell *b) { match(a, b); }},
        {"length", [&](Cell *, Cell *) { c_release(c_protect(subr_length(args))); }},
        {"print", [](Cell *a, Cell *) { printed_to_memory(a, false); }},
    };
    for (const Walk &w : walks) {
        break_raised();  // as the break key does
        EXPECT_THROW(w.run(list, copy), Unwind) << w.name;
        EXPECT_EQ(break_requested, 0) << w.name << ": the break is taken";
        EXPECT_EQ(take_thrown_value(), NIL) << w.name;
    }
}

TEST_F(Walks, TheReportPrinterCutsShortAndLeavesTheBreak) {
    Protected list(read_text("(1 (2 3) 4 5)"));
    EXPECT_EQ(printed_to_memory(list, true), "(1 (2 3) 4 5)");
    break_raised();  // as the break key does
    EXPECT_EQ(printed_to_memory(list, true), "(1 ...)");
    EXPECT_EQ(break_requested, 1);
    break_dropped();
}

TEST_F(Walks, ABreakHeldWhileReadingIsDroppedAfterwards) {
    Protected list(read_text("(1 2 3)"));
    {
        BreaksHeldWhileReading hold(true);
        break_raised();  // as the break key does
        EXPECT_NO_THROW(hash_object(list));
        EXPECT_NO_THROW(stack_check());
    }
    EXPECT_EQ(break_requested, 0);
    BreaksHeldWhileReading not_console(false);
    break_raised();  // as the break key does
    EXPECT_THROW(stack_check(), Unwind);
    take_thrown_value();
    EXPECT_NO_THROW(stack_check()) << "the break was taken: the check's bound is back";
}
}  // namespace
