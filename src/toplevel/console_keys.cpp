// Reading the terminal for the line editor; see console_keys.h.
#include "toplevel/console_keys.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <string>
#include <unistd.h>
#include "toplevel/editline_api.h"

#include "graphics/graphics.h"
#include "toplevel/console_text.h"
#include "toplevel/toplevel.h"

namespace {
// The rest of one character arrives with its first byte; a first byte left
// alone this long is a byte of its own.
constexpr int kFollowMs = 50;

volatile sig_atomic_t continued = 0;
int held = -1;           // a byte read after a cut-off sequence: the next one
std::deque<int> queued;  // bytes of a sequence that is not a character
bool window_break = false;

void on_continue(int) { continued = 1; }

// After a stop the shell has the terminal in its own mode: the editor's mode
// is set again and the prompt with the line so far drawn anew.
void redraw() {
    rl_deprep_terminal();
    rl_prep_terminal(1);
    rl_forced_update_display();
}

// The next byte within ms milliseconds (negative: however long it takes);
// -1 when none comes, at the end of input, after Ctrl-C or a window break.
int read_byte(int ms) {
    if (held >= 0) {
        int b = held;
        held = -1;
        return b;
    }
    for (;;) {
        if (console_interrupted || window_break) return -1;
        if (continued) {
            continued = 0;
            redraw();
        }
        int ready = graphics_console_poll(0, ms);
        if (ready < 0) {
            window_break = true;
            return -1;
        }
        if (ready == 0) {
            if (ms >= 0) return -1;
            continue;
        }
        unsigned char c;
        ssize_t n = read(0, &c, 1);
        if (n == 1) return c;
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return -1;
    }
}
}  // namespace

void editor_keys_start() {
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_continue;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // only the editor's wait (a poll) sees it
    sigaction(SIGCONT, &sa, nullptr);
}

int editor_getc(FILE *) {
    if (queued.empty()) {
        int b = read_byte(-1);
        if (b < 0) return EOF;
        if (b < 0x80) return b;
        std::string seq(1, char(b));
        for (size_t want = utf8_length(static_cast<unsigned char>(b)); seq.size() < want;) {
            int c = read_byte(kFollowMs);
            if (c < 0) break;
            if ((c & 0xC0) != 0x80) {  // not a continuation: it begins what follows
                held = c;
                break;
            }
            seq += char(c);
        }
        int cp = 0;
        if (utf8_char(reinterpret_cast<const unsigned char *>(seq.data()), seq.size(), cp) == seq.size()) return cp;
        for (char x : seq) queued.push_back(EDITOR_BYTE_BASE + static_cast<unsigned char>(x));
    }
    int cp = queued.front();
    queued.pop_front();
    return cp;
}

void editor_keys_new_line() { continued = 0; }

bool editor_keys_take_window_break() {
    bool was = window_break;
    window_break = false;
    if (was) editor_keys_drop();
    return was;
}

void editor_keys_drop() {
    queued.clear();
    held = -1;
}
