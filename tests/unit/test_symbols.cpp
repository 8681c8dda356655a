// Symbols, the oblist and property lists.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "cells/cells.h"
#include "printer/printer.h"
#include "support.h"
#include "symbols/symbols.h"

namespace {
class Symbols : public ::testing::Test {
protected:
    void SetUp() override { start_interpreter_once(); }
    void TearDown() override { expect_audit_clean(); }
};
}  // namespace

TEST_F(Symbols, HashValues) {
    struct Case {
        const char *text;
        int hash;
    } cases[] = {{"\"abc\"", 96}, {"\"abcdefghij\"", 60}, {"abc", 1}, {"nil", 0}, {"(a b)", 6}, {"(f 1 2)", 14}};
    for (auto &c : cases) {
        Protected x(read_text(c.text));
        EXPECT_EQ(hash_object(x), c.hash) << c.text;
    }
    EXPECT_EQ(hash_text("nil"), 107);
    EXPECT_EQ(hash_text("t"), 116);
    EXPECT_EQ(hash_text("\x82"), -126);
    Protected high(c_string("\x82"));
    EXPECT_GE(bucket_of(high), 0);
    EXPECT_LT(bucket_of(high), OBLIST_BUCKETS);
}

TEST_F(Symbols, InterningFindsTheSameSymbolAndNilIsNil) {
    EXPECT_EQ(intern_cstring("nil"), NIL);
    EXPECT_NE(intern_cstring("NIL"), NIL);
    Cell *a = intern_cstring("some-long-symbol-name");
    EXPECT_EQ(intern_cstring("some-long-symbol-name"), a);
    EXPECT_NE(intern_cstring("Foo"), intern_cstring("foo"));
    EXPECT_EQ(read_text("FOO"), intern_cstring("foo"));
}

// Names of one bucket (two characters whose bytes XOR to the same value),
// more than a bucket is scanned for, and long names: every look-up finds
// what a scan of the bucket from its start would find, also after a second
// symbol of a name is pushed in front of the first.
TEST_F(Symbols, TheNameIndexFindsTheFirstSymbolOfEachName) {
    std::vector<std::string> names;
    for (char c = '0'; c <= 'z'; c++) names.push_back(std::string{c, char(c ^ 3)});
    for (int i = 0; i < 40; i++) names.push_back("a-rather-long-name-" + std::to_string(i));
    std::vector<Cell *> symbols;
    for (auto &n : names) symbols.push_back(intern_cstring(n));
    for (size_t i = 0; i < names.size(); i++) {
        EXPECT_EQ(intern_cstring(names[i]), symbols[i]) << names[i];
        EXPECT_EQ(string_text(symbol_name(symbols[i])), names[i]);
        if (names[i].size() < 8) {
            Protected text(c_string(names[i]));
            EXPECT_EQ(intern_chunk(text), symbols[i]) << names[i];
        }
    }
    for (size_t i : {size_t(3), names.size() - 1}) {
        Protected name(c_string(names[i]));
        Cell *second = oblist_push(name, name);
        EXPECT_NE(second, symbols[i]);
        EXPECT_EQ(intern_cstring(names[i]), second) << names[i];
        if (names[i].size() < 8) {
            Protected text(c_string(names[i]));
            EXPECT_EQ(intern_chunk(text), second);
        }
    }
}

// A name that is found is not copied, but the cell its copy would take is
// counted as taken and given back: the lowest watermark moves as it does
// when the copy is made and freed.
TEST_F(Symbols, InterningAFoundNameCountsTheCellOfItsCopy) {
    Cell *known = intern_cstring("known");
    Protected text(c_string("known"));
    pool.lowest_watermark = pool.free;
    int32_t free_before = pool.free;
    EXPECT_EQ(intern_chunk(text), known);
    EXPECT_EQ(pool.free, free_before);
    EXPECT_EQ(pool.lowest_watermark, free_before - 1);
    pool.lowest_watermark = pool.free;
    EXPECT_EQ(intern_cstring("known"), known);
    EXPECT_EQ(pool.lowest_watermark, free_before - 1);
}

TEST_F(Symbols, AMovedBucketEntryIsPassedOver) {
    Cell *victim = intern_cstring("victim");
    Protected hold(victim);
    Protected replacement(c_fixnum(5));
    c_replace(victim, replacement);  // the bucket now holds a fixnum
    Cell *again = intern_cstring("victim");
    EXPECT_TRUE(is_identifier(again));
    EXPECT_NE(again, victim);
}

TEST_F(Symbols, PropertiesNewestFirstReplacedInPlace) {
    Cell *a = intern_cstring("plist-object");
    Cell *x = intern_cstring("x"), *y = intern_cstring("y");
    Protected one(c_fixnum(1)), two(c_fixnum(2)), three(c_fixnum(3));
    put_property(a, x, one);
    put_property(a, y, two);
    EXPECT_EQ(printed(a->cdr), "((y . 2) (x . 1) (PNAME . \"plist-object\"))");
    put_property(a, x, three);
    EXPECT_EQ(printed(a->cdr), "((y . 2) (x . 3) (PNAME . \"plist-object\"))");
    EXPECT_EQ(get_property(a, x), three.get());
    EXPECT_EQ(remove_property(a, x), three.get());
    EXPECT_EQ(remove_property(a, x), NIL);
    EXPECT_EQ(get_property(a, intern_cstring("absent")), NIL);
    remove_property(a, y);
}

TEST_F(Symbols, SetValueRefusesConstantsAndSurvivesSelfAssignment) {
    Cell *s = intern_cstring("self-assigned");
    set_value(s, read_text("(1 2 3)"));
    set_value(s, s->car);
    EXPECT_EQ(printed(s->car), "(1 2 3)");
    EXPECT_THROW(set_value(&t_cell, NIL), Unwind);
    c_release(c_protect(take_thrown_value()));
    EXPECT_EQ(t_cell.car, &t_cell);
    set_value(s, NIL);
}
