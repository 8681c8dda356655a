// Micro-benchmarks of the cell store: allocating and freeing cells, and
// counting and releasing a 1000-element list.
#include <benchmark/benchmark.h>
#include "cells/cells.h"
#include "support.h"

// Times three uses of the cell store once the interpreter is started: one pair taken and freed, a
// list built, counted and released, and a new pair counted in front of a list that is already
// held.
static void AllocateAndFree(benchmark::State &state) {
    start_interpreter_once();
    for (auto _ : state) {
        Cell *c = c_cons(NIL, NIL);
        // Keeps the compiler from treating the pair as unused.
        benchmark::DoNotOptimize(c);
        c_free(c);
    }
}
BENCHMARK(AllocateAndFree);

static void ProtectAndReleaseList(benchmark::State &state) {
    start_interpreter_once();
    for (auto _ : state) {
        Cell *l = NIL;
        for (int i = 0; i < 1000; i++) l = c_cons(c_fixnum((int16_t)i), l);
        c_protect(l);
        c_release(l);
    }
    // Reports the rate per list element: 10 iterations count as 10000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ProtectAndReleaseList);

static void ProtectUnprotectSharedTail(benchmark::State &state) {
    start_interpreter_once();
    Cell *tail = NIL;
    for (int i = 0; i < 1000; i++) tail = c_cons(c_fixnum((int16_t)i), tail);
    c_protect(tail);
    for (auto _ : state) {
        Cell *head = c_cons(NIL, tail);
        c_protect(head);
        c_unprotect(head);
        c_free(head);
    }
    c_release(tail);
}
BENCHMARK(ProtectUnprotectSharedTail);

BENCHMARK_MAIN();
