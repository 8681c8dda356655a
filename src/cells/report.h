// What the cell store, and every layer above it, calls when an operation
// cannot go on: the error reports and the stack check. They are declared at
// this level so that no folder includes one above it for them; the reports
// are made by printer/ (they print and unwind to a recovery point) and the
// stack is set up by toplevel/.
#pragma once
#include <csignal>
#include <cstddef>
#include <cstdint>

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
#ifdef QUORVEX_FUZZ
// The fuzzer gives each input a budget of evaluation steps, so that a loop
// without end is cut short instead of being reported as a hang; every step
// of a long walk over data (hashing, printing, searching) costs one too, so
// that repeating such walks at every level of a deep recursion is cut short
// as well.
extern long fuzz_budget;
[[noreturn]] void report_budget_exhausted();
#endif
// One read of the flag: cheap enough for every step of a walk. !
[[gnu::always_inline]] inline void break_check() {
    if (break_requested && !breaks_held) [[unlikely]]
        report_pending_break();
#ifdef QUORVEX_FUZZ
    if (--fuzz_budget < 0) report_budget_exhausted();
#endif
}
// True when a break is waiting to be taken: for printers that abbreviate
// instead of reporting.
inline bool break_pending() { return break_requested && !breaks_held; }
bool take_waiting_break();  // takes a break that waits: true
// setq asks: was the break key pressed? (takes it)
[[gnu::always_inline]] inline bool take_break() { return break_requested && take_waiting_break(); }
// A break is requested (the break key, the graphics window's close button):
// the flag is set and the stack check's bound raised (below). Safe in a signal
// handler. break_dropped is the reverse, when the break is taken or dropped.
void break_raised();
void break_dropped();
// Holds breaks while the console's next form is read, and drops any break
// still waiting once it has been read (or the read ended otherwise).
struct BreaksHeldWhileReading {
    explicit BreaksHeldWhileReading(bool console) : on(console) {
        if (on) breaks_held = true;
    }
    ~BreaksHeldWhileReading() {
        if (!on) return;
        break_dropped();
        breaks_held = false;
    }
    BreaksHeldWhileReading(const BreaksHeldWhileReading &) = delete;
    BreaksHeldWhileReading &operator=(const BreaksHeldWhileReading &) = delete;
    bool on;
};

// ---------------------------------------------------------------- stack
// The interpreter runs on a large stack of its own; recursive code over
// user data calls stack_check, which reports before the stack runs out.
// stack_limit is that check's bound; while a break waits it is raised above
// every stack position, so the one comparison also notices the break.
extern char *volatile stack_limit;
[[noreturn]] void report_stack_exhausted();
// The check's bound was passed: the stack is nearly exhausted (reported), or
// a break waits (taken unless breaks are held). !
[[gnu::cold]] void stack_check_passed();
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
// Also where the break key is noticed: every call that evaluates further
// forms (all but a built-in computed of arguments that run no code, and
// quote), loop round and step of a recursive walk asks for it.
inline void stack_check() {
    if (stack_position() < stack_limit) [[unlikely]] stack_check_passed();
#ifdef QUORVEX_FUZZ
    if (--fuzz_budget < 0) report_budget_exhausted();
#endif
}
// How deeply calls of user functions by name may nest (QUORVEX_DEPTH sets
// it). Unwinding an abandoned recursion costs far more per level than
// making it, so a runaway one is stopped at this depth, with the report of
// an exhausted stack, long before the stack itself runs out. The count is
// of the levels still allowed: one subtraction and its sign per call.
extern int32_t user_calls_left;
[[noreturn]] void report_calls_too_deep();  // ! gives the level back first
// One level of calls for as long as it lives; an unwind gives it back. !
struct UserCallLevel {
    [[gnu::always_inline]] UserCallLevel() {
        if (--user_calls_left < 0) [[unlikely]]
            report_calls_too_deep();
    }
    [[gnu::always_inline]] ~UserCallLevel() { user_calls_left++; }
    UserCallLevel(const UserCallLevel &) = delete;
    UserCallLevel &operator=(const UserCallLevel &) = delete;
};
// True when less than `margin` bytes of stack are left (for printers that
// abbreviate instead of reporting).
bool stack_nearly_exhausted(size_t margin);
// True for an address in the interpreter's stack (a record the evaluator
// keeps there rather than in a cell).
bool on_interpreter_stack(const void *p);
