// The built-ins the evaluator computes itself for the common arguments (two
// fixnums, a pair), giving what the built-in gives; for any other arguments
// the built-in runs. The operation is kept in a SUBR cell's flags above the
// first bit (SUBR_READS_ARGUMENTS).
#pragma once
#include <cstdint>

// In groups: two arguments and a result that holds neither (a new number,
// t or NIL), up to SUBR_OP_EQUAL; cons and get; put (three); then the
// operations of one argument, from SUBR_OP_CAR on.
enum SubrOp : uint8_t {
    SUBR_OP_NONE, SUBR_OP_ADD, SUBR_OP_SUBTRACT, SUBR_OP_LESS, SUBR_OP_GREATER,
    SUBR_OP_EQ, SUBR_OP_REM, SUBR_OP_TIMES, SUBR_OP_EQUAL,
    SUBR_OP_CONS, SUBR_OP_GET, SUBR_OP_PUT,
    SUBR_OP_CAR, SUBR_OP_CDR, SUBR_OP_NULL, SUBR_OP_CADR, SUBR_OP_CADDR, SUBR_OP_ATOM,
    SUBR_OP_NUMBERP, SUBR_OP_ZEROP,
};

// Gives those built-ins their operation: their SUBR cells and every one
// made for them later. After every built-in is registered. !
void init_subr_ops();
