// Checked accessors and replacers, each with the report the interpreter has
// always made for the wrong kind of cell.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "cells/cells.h"
#include "cells/report.h"

// Reads or overwrites a cell's contents after testing what the cell is; a failed test ends in an
// error report and no value comes back. The inline CAR and CDR come here only on failure, while
// cir and cflor both ask fixp first.
void report_not_pair_car(Cell *x) {
    // In poisoning builds a freed cell has its own type and so lands here; this stops the process
    // before the cell is reported as a Lisp error.
    check_live(x, "CAR");
    lisp_error("not PAIR for CAR", x);
}
void report_not_pair_cdr(Cell *x) {
    check_live(x, "CDR");
    lisp_error("not PAIR for CDR", x);
}

void freed_cell_used(const char *where) {
    fprintf(stderr, "Quorvex: a freed cell was used by %s\n", where);
    abort();
}

void count_below_zero(Cell *x) {
    fprintf(stderr, "Quorvex: a reference was given back that was never taken (type %d, count %d)\n",
            x->type, (int)x->count);
    abort();
}

void temporary_held(Cell *x) {
    fprintf(stderr, "Quorvex: a temporary was taken for a held cell (type %d)\n", x->type);
    abort();
}

const char *CSR(Cell *x) {
    // A CHAIN is refused too. The pointer returned is into the cell itself, so it lasts no longer
    // than the cell.
    if (x->type != STRING) lisp_error(" not STRING for CSR", x);
    return x->text;
}

void *cvoidr(Cell *x) {
    if (x->type != POINTER) fatal_error("non-pointer passed to cvoidr");
    return x->ptr;
}

Stream *cor(Cell *x) {
    if (x->type != STREAM) fatal_error("non-file passed to cor");
    return x->stream;
}

Builtin cfr(Cell *x) {
    if (x->type != SUBR && x->type != FSUBR) fatal_error("non-subrp passed to cfr");
    return x->fn;
}

int16_t ccr(Cell *x) {
    if (x == NIL) fatal_error("nil passed to ccr");
    // A count of 40000 reads as -25536.
    return (int16_t)(uint16_t)(uint32_t)x->count;
}

Cell *fixp(Cell *x) {
    if (x == NIL) fatal_error("nil passed to fixp");
    return truth(x->type == FIXNUM);
}

// A float truncated toward zero keeps the low 16 bits of its 32-bit value;
// values beyond 32 bits wrap the same way instead of being undefined.
static int16_t low16_of_float(float f) {
    if (!std::isfinite(f)) return 0;
    double t = std::trunc((double)f);
    double m = std::fmod(t, 4294967296.0);
    // Makes a negative remainder its 32-bit two's complement: -1.5 truncates to -1, becomes
    // 4294967295, and its low 16 bits read as -1.
    if (m < 0) m += 4294967296.0;
    return (int16_t)(uint16_t)(uint32_t)(uint64_t)m;
}

int16_t cir(Cell *x) {
    // NIL never gets past fixp, so it is reported under that name.
    if (fixp(x) != NIL) return x->fix;
    if (x->type == FLOAT) return low16_of_float(x->flo);
    fatal_error("non-integer passed to cir");
}

float cflor(Cell *x) {
    if (fixp(x) != NIL) return (float)x->fix;
    if (x->type == FLOAT) return x->flo;
    fatal_error("non-float passed to cflor");
}

void rplcf(Cell *x, Builtin f, uint8_t type) {
    if (x == NIL) fatal_error("nil passed to rplcf");
    x->type = type;
    x->subr_flags = type == SUBR ? subr_flags_of(f) : 0;
    x->fn = f;
}

void rplci(Cell *x, int16_t v) {
    if (x == NIL) fatal_error("nil passed to rplci");
    x->fix = v;
}
