// Keys from the terminal: raw reads while graphics has no window, with the
// terminal's settings put back on every way out of the program.
#include "graphics/input_terminal.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace {

termios saved;
volatile sig_atomic_t raw_now = 0;  // read by the signal handler
bool exit_hooks = false;

constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void restore_now() {
    if (raw_now) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    raw_now = 0;
}

void on_fatal_signal(int sig) {
    restore_now();
    signal(sig, SIG_DFL);
    raise(sig);
}

// Exit hooks are installed once; a signal someone else already handles
// (the interpreter's Ctrl-C, a sanitizer's crash handler) is left alone.
void install_exit_hooks() {
    if (exit_hooks) return;
    exit_hooks = true;
    std::atexit(restore_now);
    for (int sig : kFatalSignals) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        struct sigaction act {};
        act.sa_handler = on_fatal_signal;
        sigemptyset(&act.sa_mask);
        sigaction(sig, &act, nullptr);
    }
}

bool enter_raw() {
    if (raw_now) return true;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return false;
    install_exit_hooks();
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);  // Ctrl-C still interrupts
    raw.c_iflag &= ~ICRNL;            // Enter reads as 13
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return false;
    raw_now = 1;
    return true;
}

}  // namespace

int terminal_read(unsigned char *buf, size_t max) {
    if (!enter_raw()) return -1;
    ssize_t n = read(STDIN_FILENO, buf, max);
    return n > 0 ? static_cast<int>(n) : 0;
}

void terminal_wait(int ms) {
    if (!enter_raw()) {
        poll(nullptr, 0, ms);
        return;
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    poll(&p, 1, ms);
}

void terminal_restore() { restore_now(); }
