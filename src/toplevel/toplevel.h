// Top level: program entry, the interpreter's large stack, the
// stack check, the break key, the read-eval-print loop and file loading.
#pragma once
#include <csignal>
#include <string>
#include <vector>
#include "cells/cells.h"
#include "cells/report.h"

class Stream;

// ---------------------------------------------------------------- break key
// The flag and the check every walk makes are in cells/report.h; here the
// handler and what the top level does with a break nothing took.
extern volatile sig_atomic_t console_waiting, console_interrupted;  // the line editor is waiting
void install_break_handler();

// ---------------------------------------------------------------- stack
// (the stack check itself is in cells/report.h)
// Runs f on a stack of the given size; returns f's result.
int run_with_big_stack(int (*f)(void *), void *arg, size_t bytes);
void stack_check_init_current_thread(size_t bytes);
// The depth of nested calls of user functions allowed unless QUORVEX_DEPTH
// says otherwise (cells/report.h has the count and its check).
constexpr int32_t DEFAULT_USER_CALL_LIMIT = 110000;

// ---------------------------------------------------------------- limits
// Before anything else runs: standard descriptors 0-2 that are closed are
// held by /dev/null, so no file opened later takes their place.
void reserve_standard_descriptors();
// Checks LISPCELLS and sets the cell limit from it, or from the share of
// memory the process limits leave (a quarter of physical memory at most);
// gives the interpreter stack's size. false after a one-line report on
// standard error when LISPCELLS is not a whole number of cells.
bool configure_memory(size_t &stack_bytes);
// Sets the depth of nested user calls from QUORVEX_DEPTH; false after a
// one-line report on standard error when it is not a whole number of calls.
bool configure_call_depth();
// While the start-up file runs under LISPCELLS, reaching the limit ends the
// interpreter with one line (a script it runs is reported as usual). !
void startup_limit_watch(bool on);

// ---------------------------------------------------------------- audit
// Walks every root and checks that each cell's count equals the counted
// references to it, that the free list and the counters agree with the
// pool, and lists the cells in use that no root reaches.
struct AuditResult {
    size_t mismatches = 0;
    size_t leaks = 0;
    size_t pool_errors = 0;
    std::string report;
};
// recount: cells that take the count the references to them make before
// the check, for a caller that changed a cell's kind back by hand (the fuzz
// target undoing a defconstant), whose count could not follow the change.
AuditResult audit_cells(const std::vector<Cell *> &recount = {});

// ---------------------------------------------------------------- loops
void prompt();
// On a terminal the line editor shows the prompt (without its leading line
// end, which goes to standard output); false when the console is not one.
bool console_take_prompt(const std::string &text);
bool console_is_interactive();
// The prompt and the audit in the loop of reader/load.cpp, before the console runs.
void init_console_loop();
// The nine module initialisers in their fixed order; the start-up file name.
std::string init_modules();
// How the program, the unit tests and the fuzzer start the interpreter: the
// three standard streams over the given descriptors (before anything is
// printed), then the modules, command-line-args (the words given) and
// error-tag. !
void start_standard_streams(int in_fd, int out_fd, int err_fd);
void interpreter_start(const std::vector<std::string> &words);
// The whole interpreter: start-up, start-up file, console loop; the exit status.
int quorvex_main(int argc, char **argv);
// After every top-level form in the audit build; prints and aborts on mismatch.
void audit_after_form();
