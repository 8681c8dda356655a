// The cell store: pool counters, string forms, equality, counting, surgery.
#include <gtest/gtest.h>
#include <vector>
#include "cells/cells.h"
#include "printer/printer.h"
#include "support.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

namespace {
class Cells : public ::testing::Test {
protected:
    void SetUp() override { start_interpreter_once(); }
    void TearDown() override { expect_audit_clean(); }
};

int chain_nodes(Cell *s) {
    int n = 0;
    for (; s != NIL && s->type == CHAIN; s = s->cdr) n++;
    return n;
}
}  // namespace

TEST_F(Cells, StartsWithTheStaticBlockAndGrowsOneCellAtATime) {
    EXPECT_GE(pool.total, STATIC_CELLS);
    std::vector<Cell *> taken;
    while (pool.free > 0) taken.push_back(c_newcell());
    EXPECT_EQ(pool.lowest_watermark, 0);
    int32_t total = pool.total;
    Cell *extra = c_newcell();
    EXPECT_EQ(pool.total, total + 1);
    EXPECT_EQ(pool.free, 0);
    c_free(extra);
    EXPECT_EQ(pool.free, 1);
    EXPECT_EQ(pool.total, total + 1);
    for (Cell *c : taken) c_free(c);
}

TEST_F(Cells, TheCellLimitIsAFatalReportThatChangesNothing) {
    int64_t limit = pool_cell_limit();
    std::vector<Cell *> taken;
    while (pool.free > 0) taken.push_back(c_newcell());
    pool_set_cell_limit(pool.total);
    PoolCounters before = pool;
    EXPECT_THROW(c_newcell(), Unwind);
    EXPECT_EQ(pool.total, before.total);
    EXPECT_EQ(pool.free, before.free);
    pool_set_cell_limit(limit);
    for (Cell *c : taken) c_free(c);
}

// The evaluator's stack records reserve the cells their lists would take:
// from any number of free cells, reserving k cells and taking one more moves
// the counters (total, free, lowest watermark) as taking k + 1 cells does,
// growing the heap at the same moment, and giving both back restores them.
TEST_F(Cells, ReservedCellsMoveTheCountersAsTakenCellsWould) {
    std::vector<Cell *> held;
    auto set_free_to = [&](int f) {
        while (pool.free > f) held.push_back(c_newcell());
        while (pool.free < f && !held.empty()) {
            c_free(held.back());
            held.pop_back();
        }
        pool.lowest_watermark = pool.free;
    };
    for (int k : {1, 3, 8})
        for (int f : {0, 2, 3, 4, 20}) {
            set_free_to(f);
            PoolCounters start = pool;
            std::vector<Cell *> taken;
            for (int i = 0; i <= k; i++) taken.push_back(c_newcell());
            PoolCounters by_taking = pool;
            for (Cell *c : taken) c_free(c);
            set_free_to(f);
            int32_t grown = pool.total - start.total;
            start = pool;
            pool_reserve(k);
            Cell *c = c_newcell();
            EXPECT_EQ(pool.total - start.total, by_taking.total - (start.total - grown)) << k << " " << f;
            EXPECT_EQ(pool.free, by_taking.free) << k << " " << f;
            EXPECT_EQ(pool.lowest_watermark, by_taking.lowest_watermark) << k << " " << f;
            c_free(c);
            pool_unreserve(k);
            EXPECT_EQ(cells_in_use(), start.total - start.free) << k << " " << f;
        }
    for (Cell *c : held) c_free(c);
}

// At the cell limit a reservation reports like the cells it stands for.
TEST_F(Cells, AReservationAtTheCellLimitIsTheFatalReport) {
    int64_t limit = pool_cell_limit();
    std::vector<Cell *> taken;
    while (pool.free > 2) taken.push_back(c_newcell());
    pool_set_cell_limit(pool.total);
    EXPECT_THROW(pool_reserve(3), Unwind);
    EXPECT_EQ(pool.free, 2);
    pool_reserve(2);
    EXPECT_EQ(pool.free, 0);
    EXPECT_THROW(c_newcell(), Unwind);
    pool_unreserve(2);
    EXPECT_EQ(pool.free, 2);
    pool_set_cell_limit(limit);
    for (Cell *c : taken) c_free(c);
}

TEST_F(Cells, StringFormDependsOnLengthAlone) {
    struct Case {
        const char *text;
        int nodes;  // 0: a single STRING cell
    } cases[] = {{"", 0}, {"abcdefg", 0}, {"abcdefgh", 2}, {"abcdefghijklmn", 2}, {"abcdefghijklmno", 3}};
    for (auto &c : cases) {
        Cell *s = c_string(c.text);
        EXPECT_EQ(chain_nodes(s), c.nodes) << c.text;
        EXPECT_EQ(string_text(s), c.text);
        EXPECT_EQ(c_textlen(s), (int)strlen(c.text));
        c_free(s);
    }
    Cell *s = c_string("abcdefgh");
    EXPECT_STREQ(s->car->text, "abcdefg");
    EXPECT_STREQ(s->cdr->car->text, "h");
    Cell *ten = c_string("abcdefghij");
    int32_t free_before = pool.free;
    c_free(ten);  // two nodes, two chunks
    EXPECT_EQ(pool.free, free_before + 4);
    c_free(s);
    Cell *three = c_fixnum(3);
    EXPECT_EQ(c_textlen(three), -1);
    c_free(three);
}

TEST_F(Cells, StructuralEquality) {
    struct Case {
        const char *a, *b;
        bool equal;
    } cases[] = {
        {"\"abcdefghijklmnopqrst\"", "\"abcdefghijklmnopqrst\"", true},
        {"\"abcdefghijklmn\"", "\"abcdefghijklmnop\"", false},
        {"\"abc\"", "\"ABC\"", false},
        {"3", "3.0", false},
        {"(1 (2 3))", "(1 (2 3))", true},
        {"(1 (2 3))", "(1 (2 4))", false},
        {"(a . b)", "(a . b)", true},
    };
    for (auto &c : cases) {
        Protected a(read_text(c.a)), b(read_text(c.b));
        EXPECT_EQ(c_equal(a, b) != NIL, c.equal) << c.a << " vs " << c.b;
    }
    Protected f(c_float(1.5f));
    EXPECT_EQ(c_equal(f, f), NIL);  // two floats are never equal
    EXPECT_NE(c_eq(f, f), NIL);
}

TEST_F(Cells, ListHelpers) {
    Protected l(read_text("(a b c)"));
    struct Case {
        int n;
        const char *want;
    } cases[] = {{0, "a"}, {2, "c"}, {5, " nil "}, {-1, "a"}};
    for (auto &c : cases) EXPECT_EQ(printed(c_nth((int16_t)c.n, l)), c.want) << c.n;
    Protected nums(read_text("(1 2 3)"));
    Protected two(c_fixnum(2));
    EXPECT_EQ(printed(c_member(two, nums)), "(2 3)");
    Protected improper(read_text("(1 . 2)"));
    EXPECT_THROW(c_nth(3, improper), Unwind);
    c_release(c_protect(take_thrown_value()));
}

TEST_F(Cells, ProtectCountsANewListAndReleaseFreesIt) {
    Cell *l = read_text("(1 2 3)");
    c_protect(l);
    for (Cell *p = l; p != NIL; p = p->cdr) {
        EXPECT_EQ(p->count, 1);
        EXPECT_EQ(p->car->count, 1);
    }
    int32_t free_before = pool.free;
    c_release(l);
    EXPECT_EQ(pool.free, free_before + 6);
}

// A structure handed back as a temporary keeps its fields counted inside:
// counting it again gives every cell the counts of the first time, and
// giving it back then frees all of it, shared tails and all.
TEST_F(Cells, UnprotectRestoresATemporary) {
    int32_t before = cells_in_use();
    Cell *l = read_text("(1 (2) 3)");
    int32_t in_use = cells_in_use();
    auto counts = [&] {
        std::vector<int32_t> v;
        for (Cell *p = l; p != NIL; p = p->cdr) v.push_back(p->count);
        v.push_back(l->cdr->car->count);
        v.push_back(l->cdr->car->car->count);
        return v;
    };
    c_protect(l);
    std::vector<int32_t> kept = counts();
    c_unprotect(l);
    EXPECT_EQ(cells_in_use(), in_use);
    EXPECT_EQ(l->count, 0);  // a temporary again
    c_protect(l);
    EXPECT_EQ(counts(), kept);
    c_unprotect(l);
    // Inside a new temporary, and counted through it.
    Cell *outer = c_protect(c_cons(l, l));
    EXPECT_EQ(l->count, 2);
    EXPECT_EQ(l->cdr->count, 1);
    c_unprotect(outer);
    c_release(c_protect(outer));
    EXPECT_EQ(cells_in_use(), before);
}

TEST_F(Cells, ReleasingAListFreesOnlyWhatASharedTailDoesNotKeep) {
    Protected shared(read_text("(2 3)"));
    Cell *first = c_protect(c_cons(c_fixnum(1), shared));
    EXPECT_EQ(shared.get()->count, 2);
    int32_t free_before = pool.free;
    c_release(first);
    EXPECT_EQ(pool.free, free_before + 2);  // the pair and the fixnum 1
    EXPECT_EQ(shared.get()->count, 1);
}

TEST_F(Cells, ConstantsAreNeverReleasedAndTheirCountSaturates) {
    int32_t free_before = pool.free;
    for (int i = 0; i < 10; i++) {
        c_release(&t_cell);
        c_release(NIL);
    }
    EXPECT_EQ(pool.free, free_before);
    int32_t saved = t_cell.count;
    t_cell.count = INT32_MAX - 1;
    c_protect(&t_cell);
    c_protect(&t_cell);
    EXPECT_EQ(t_cell.count, INT32_MAX);
    t_cell.count = saved;
}

TEST_F(Cells, ReleasingAGensymFreesItsNameValueAndList) {
    int32_t in_use = cells_in_use();
    Cell *g = make_symbol(c_chunk("G1"));
    c_protect(g);
    set_value(g, read_text("(1 2)"));
    c_release(g);
    EXPECT_EQ(cells_in_use(), in_use);
}

TEST_F(Cells, ManyReferencesToOneSymbolAreReleasedWithoutHarm) {
    Cell *sym = intern_cstring("many-refs");
    int32_t count = sym->count;
    Protected list(NIL);
    for (int i = 0; i < 40000; i++) list.reset(c_cons(sym, list));
    EXPECT_EQ(sym->count, count + 40000);
    list.drop();
    EXPECT_EQ(sym->count, count);
}

TEST_F(Cells, ReplaceCopiesContentsAndSettlesCounts) {
    Protected x(read_text("(1 2)")), y(read_text("(3 4)"));
    c_replace(x, y);
    EXPECT_EQ(printed(x), "(3 4)");
    EXPECT_EQ(c_eq(x, y), NIL);
    EXPECT_NE(c_equal(x, y), NIL);
    y.drop();
    EXPECT_EQ(printed(x), "(3 4)");
}

// A pair handed back as a temporary still counts its fields: replacing its
// contents gives the old fields back and counts the new ones, and freeing it
// then gives back exactly what it holds (the audit at the end checks every
// count).
TEST_F(Cells, ReplaceInAHandedBackPairSettlesCounts) {
    int32_t before = cells_in_use();
    Protected y(read_text("(3 (4))"));
    Cell *x = c_protect(read_text("(1 (2))"));
    c_unprotect(x);
    c_replace(x, y);
    EXPECT_EQ(printed(x), "(3 (4))");
    EXPECT_EQ(y.get()->cdr->count, 2);  // y's tail, now also x's
    c_release(c_protect(x));
    EXPECT_EQ(y.get()->cdr->count, 1);
    y.drop();
    EXPECT_EQ(cells_in_use(), before);
}

TEST_F(Cells, ReplaceWithAChainCopiesTheChain) {
    Protected x(c_string("short")), y(c_string("a much longer text"));
    c_replace(x, y);
    EXPECT_EQ(string_text(x), "a much longer text");
    EXPECT_NE(x.get()->car, y.get()->car);  // each head owns its own chunks
    y.drop();
    EXPECT_EQ(string_text(x), "a much longer text");
    Protected z(c_string("abc"));
    c_replace(x, z);  // the old chain is given back
    EXPECT_EQ(string_text(x), "abc");
}

TEST_F(Cells, ReplaceRefusals) {
    Protected x(read_text("(1 2)"));
    Protected holder(c_cons(x, NIL));
    EXPECT_THROW(c_replace(x, holder), Unwind);  // circular structure
    c_release(c_protect(take_thrown_value()));
    EXPECT_EQ(printed(x), "(1 2)");
    EXPECT_THROW(c_replace(NIL, x), Unwind);
    EXPECT_THROW(c_replace(x, &t_cell), Unwind);  // unknown Cell type
    EXPECT_EQ(printed(x), "(1 2)");
    Cell *before = t_cell.car;
    EXPECT_THROW(c_replace(&t_cell, x), Unwind);  // a constant keeps its contents
    c_release(c_protect(take_thrown_value()));
    EXPECT_EQ(t_cell.car, before);
    EXPECT_EQ(c_replace(x, x), x.get());
}

TEST_F(Cells, CopycellRefusesNilAndPointers) {
    Protected a(c_fixnum(1));
    EXPECT_THROW(c_copycell(a, NIL), Unwind);
    Protected p(c_pointer(nullptr));
    EXPECT_THROW(c_copycell(a, p), Unwind);
    EXPECT_EQ(a.get()->type, FIXNUM);
}

TEST_F(Cells, CheckedAccessors) {
    Protected f(c_float(-2.7f)), big(c_float(70000.0f)), s(c_string("abc"));
    EXPECT_EQ(cir(f), -2);
    EXPECT_EQ(cir(big), 4464);
    EXPECT_THROW(CAR(NIL), Unwind);
    c_release(c_protect(take_thrown_value()));
    EXPECT_THROW(cir(s), Unwind);
    EXPECT_THROW(cir(NIL), Unwind);
    EXPECT_THROW(ccr(NIL), Unwind);
    EXPECT_THROW(cvoidr(s), Unwind);
    EXPECT_THROW(cfr(s), Unwind);
    Protected huge(c_float(1e30f)), nan(c_float(__builtin_nanf("")));
    cir(huge);  // out of range: wraps, never undefined
    EXPECT_EQ(cir(nan), 0);
}

// The audit itself: a count one too high is a mismatch and the cell it keeps
// is unreachable; both are reported, then the count is put right again.
TEST_F(Cells, TheAuditFindsAWrongCountAndAnUnreachableCell) {
    Cell *x = c_protect(c_cons(c_fixnum(7), NIL));
    Cell *held = intern_cstring("audit-probe");
    set_value(held, x);
    c_release(x);
    x->count++;  // one reference nobody holds
    AuditResult r = audit_cells();
    EXPECT_EQ(r.mismatches, 1u) << r.report;
    EXPECT_NE(r.report.find("count 2, expected 1"), std::string::npos) << r.report;
    x->count--;
    set_value(held, NIL);
    Cell *lost = c_protect(c_cons(c_fixnum(8), NIL));  // counted, yet no root reaches it
    r = audit_cells();
    EXPECT_EQ(r.mismatches, 1u) << r.report;
    EXPECT_GE(r.leaks, 1u) << r.report;
    c_release(lost);
}
