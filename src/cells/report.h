// What the cell store, and every layer above it, calls when an operation
// cannot go on: the error reports and the stack check. They are declared at
// this level so that no folder includes one above it for them; the reports
// are made by printer/ (they print and unwind to a recovery point) and the
// stack is set up by toplevel/.
#pragma once
#include <csignal>
#include <cstddef>

struct Cell;

// ---------------------------------------------------------------- reports
// The three reports: an error with its offending object (resumes the
// recovery point held by error-tag), a fatal report and an unexpected end of
// input (both resume the top level).
[[noreturn]] void lisp_error(const char *msg, Cell *obj);
[[noreturn]] void fatal_error(const char *msg);
[[noreturn]] void eof_error(const char *msg);
// The reader's line counter, which every report names (kept by reader/).
extern int reader_line;
// Writes a cell in plain mode on standard output, as some reports do before
// they are made (a refused name).
void print_to_stdout(Cell *x);

// ---------------------------------------------------------------- break key
// Ctrl-C only sets break_requested (toplevel/ installs the handler); a call,
// a loop round, a setq and every long walk over user data (printing,
// equality, hashing, counting, matching) turn it into the "user break"
// report. A second Ctrl-C before the first is taken ends the interpreter
// with status 130.
extern volatile sig_atomic_t break_requested;
// While the top level reads its next form a break waits; one still waiting
// when the form has been read is dropped (it was meant for something already
// over), so it never fires at an unrelated setq.
extern bool breaks_held;
[[noreturn]] void report_pending_break();  // takes the break; ! "user break"
// One read of the flag: cheap enough for every step of a walk. !
[[gnu::always_inline]] inline void break_check() {
    if (break_requested && !breaks_held) [[unlikely]]
        report_pending_break();
}
// True when a break is waiting to be taken: for printers that abbreviate
// instead of reporting.
inline bool break_pending() { return break_requested && !breaks_held; }
bool take_break();  // setq asks: was the break key pressed? (takes it)
// Holds breaks while the console's next form is read, and drops any break
// still waiting once it has been read (or the read ended otherwise).
struct BreaksHeldWhileReading {
    explicit BreaksHeldWhileReading(bool console) : on(console) {
        if (on) breaks_held = true;
    }
    ~BreaksHeldWhileReading() {
        if (!on) return;
        break_requested = 0;
        breaks_held = false;
    }
    BreaksHeldWhileReading(const BreaksHeldWhileReading &) = delete;
    BreaksHeldWhileReading &operator=(const BreaksHeldWhileReading &) = delete;
    bool on;
};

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
// Also where the break key is noticed: every call, loop round and step of a
// recursive walk asks for it.
inline void stack_check() {
    if (stack_position() < stack_limit) report_stack_exhausted();
    break_check();
#ifdef QUORVEX_FUZZ
    if (--fuzz_budget < 0) report_budget_exhausted();
#endif
}
// True when less than `margin` bytes of stack are left (for printers that
// abbreviate instead of reporting).
bool stack_nearly_exhausted(size_t margin);
// True for an address in the interpreter's stack (a record the evaluator
// keeps there rather than in a cell).
bool on_interpreter_stack(const void *p);
