// What the cell store, and every layer above it, calls when an operation
// cannot go on: the error reports and the stack check. They are declared at
// this level so that no folder includes one above it for them; the reports
// are made by printer/ (they print and unwind to a recovery point) and the
// stack is set up by toplevel/.
#pragma once
#include <cstddef>

struct Cell;

// ---------------------------------------------------------------- reports
// The three reports: an error with its offending object (resumes the
// recovery point held by error-tag), a fatal report and an unexpected end of
// input (both resume the top level).
[[noreturn]] void lisp_error(const char *msg, Cell *obj);
[[noreturn]] void fatal_error(const char *msg);
[[noreturn]] void eof_error(const char *msg);

// ---------------------------------------------------------------- stack
// The interpreter runs on a large stack of its own; recursive code over
// user data calls stack_check, which reports before the stack runs out.
extern char *stack_limit;
[[noreturn]] void report_stack_exhausted();
#ifdef QUORVEX_FUZZ
// The fuzzer gives each input a budget of evaluation steps, so that a loop
// without end is cut short instead of being reported as a hang.
extern long fuzz_budget;
[[noreturn]] void report_budget_exhausted();
#endif
// The stack pointer, read without making the caller keep a frame pointer.
[[gnu::always_inline]] inline char *stack_position() {
#if defined(__x86_64__)
    char *sp;
    asm volatile("mov %%rsp, %0" : "=r"(sp));
    return sp;
#else
    return static_cast<char *>(__builtin_frame_address(0));
#endif
}
inline void stack_check() {
    if (stack_position() < stack_limit) report_stack_exhausted();
#ifdef QUORVEX_FUZZ
    if (--fuzz_budget < 0) report_budget_exhausted();
#endif
}
// True when less than `margin` bytes of stack are left (for printers that
// abbreviate instead of reporting).
bool stack_nearly_exhausted(size_t margin);
