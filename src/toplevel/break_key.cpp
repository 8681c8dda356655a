// The break key: Ctrl-C sets a flag that the next setq, call, loop round or
// step of a long walk turns into the "user break" report. A second Ctrl-C
// before the first is taken ends the interpreter, so that something which
// never asks (a wait for a program) can still be stopped.
#include <csignal>
#include <cstring>
#include <unistd.h>
#include "eval/eval.h"
#include "toplevel/toplevel.h"

volatile sig_atomic_t break_requested = 0;
volatile sig_atomic_t console_waiting = 0;
volatile sig_atomic_t console_interrupted = 0;
bool breaks_held = false;

namespace {
void on_interrupt(int) {
    if (console_waiting) {  // at the prompt: drop the line, never end the interpreter
        console_interrupted = 1;
        return;
    }
    if (break_requested) _exit(130);
    break_raised();
}
}  // namespace

void install_break_handler() {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_interrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a read at the prompt sees the interrupt
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);  // a closed pipe is a write error, reported
}

bool take_break() {
    if (!break_requested) return false;
    break_dropped();
    return true;
}

void report_pending_break() {
    take_break();
    report_user_break();
}
