// Pointer, shift and key state for the event poll, gathered from the window,
// the terminal or the test seam into small queues.
#include "graphics/input.h"

#include <chrono>
#include <deque>

#include "graphics/display.h"
#include "graphics/input_terminal.h"

namespace {

// Collects pointer, shift and key input from the window, the terminal or injected test values, and
// hands it out one sample or key at a time. Incoming data passes through set_pointer and push_key
// into two bounded queues, which input_pointer and input_take_key empty from the front. Once
// anything is injected, the window and terminal are ignored until input_inject_reset.
constexpr size_t kQueueLimit = 256;  // older entries are dropped beyond this

std::deque<InputPointer> changes;  // button changes not yet read
InputPointer now{0, 0, 0};
std::deque<InputKeyPress> keys;
int shift = 0;
unsigned long arrivals = 0;  // grows with every pointer or key that comes in
bool injected = false;
// Negative means no flags were injected, so that an injected 0 still counts as "no shift held".
int injected_shift = -1;
std::chrono::steady_clock::time_point last_break_look;

bool window() { return !injected && display_has_window(); }

void push_key(InputKeyPress k) {
    ++arrivals;
    if (keys.size() >= kQueueLimit) keys.pop_front();
    keys.push_back(k);
}

void set_pointer(int x, int y, int buttons) {
    int before = changes.empty() ? now.buttons : changes.back().buttons;
    // A plain movement counts as an arrival too, though it is never queued; this is what lets
    // input_idle wake for it.
    if (x != now.x || y != now.y || buttons != now.buttons) ++arrivals;
    now = {x, y, buttons};
    // Movement with unchanged buttons only overwrites now, so a slow reader gets the latest
    // position, not the whole path.
    if (buttons == before) return;
    if (changes.size() >= kQueueLimit) changes.pop_front();
    changes.push_back(now);
}

// Collects keys from wherever they come from now.
void gather_keys() {
    if (injected) return;
    if (display_has_window()) {
        // The window delivers its keys through input_feed_key, so nothing is read here.
        display_pump();
        return;
    }
    unsigned char buf[64];
    int n = terminal_read(buf, sizeof buf);
    if (n <= 0) return;
    std::vector<InputKeyPress> decoded;
    input_decode_terminal(buf, static_cast<size_t>(n), decoded);
    for (const InputKeyPress &k : decoded) push_key(k);
}

// ---- Terminal escape sequences ----

InputKey tilde_key(int n) {
    switch (n) {
    case 1: case 7: return InputKey::home;
    case 2: return InputKey::insert;
    case 3: return InputKey::del;
    case 4: case 8: return InputKey::end;
    case 5: return InputKey::page_up;
    case 6: return InputKey::page_down;
    // The codes skip 16, hence two ranges. Both count on f1 to f10 being consecutive in InputKey:
    // 18 gives f6 + 1, which is f7.
    case 11: case 12: case 13: case 14: case 15:
        return static_cast<InputKey>(static_cast<int>(InputKey::f1) + n - 11);
    case 17: case 18: case 19: case 20: case 21:
        return static_cast<InputKey>(static_cast<int>(InputKey::f6) + n - 17);
    case 23: return InputKey::f11;
    case 24: return InputKey::f12;
    default: return InputKey::other;
    }
}

InputKey final_key(unsigned char c, int param) {
    switch (c) {
    case 'A': return InputKey::up;
    case 'B': return InputKey::down;
    case 'C': return InputKey::right;
    case 'D': return InputKey::left;
    case 'H': return InputKey::home;
    case 'F': return InputKey::end;
    case 'P': return InputKey::f1;
    case 'Q': return InputKey::f2;
    case 'R': return InputKey::f3;
    case 'S': return InputKey::f4;
    case '~': return tilde_key(param);
    default: return InputKey::other;
    }
}

// Length of the escape sequence at s (ESC [ or ESC O, parameters, a final
// byte), or 0 when there is none or it is cut off.  Sets key.
size_t escape_sequence(const unsigned char *s, size_t n, InputKey &key) {
    // The caller has already checked that s[0] is Escape; the shortest sequence is three bytes,
    // such as ESC [ A.
    if (n < 3 || (s[1] != '[' && s[1] != 'O')) return 0;
    int param = 0;
    bool first = true;
    for (size_t i = 2; i < n; ++i) {
        unsigned char c = s[i];
        if (c >= '0' && c <= '9') {
            // Only the first parameter picks the key; later ones are skipped but still count
            // towards the length. ESC [ 3 ; 5 ~ gives param 3, so del, and length 6.
            if (first) param = param * 10 + (c - '0');
        } else if (c == ';') {
            first = false;
        } else if (c >= 0x40 && c <= 0x7E) {
            key = final_key(c, param);
            return i + 1;
        } else {
            return 0;
        }
    }
    return 0;
}

}  // namespace

void input_decode_terminal(const unsigned char *bytes, size_t n, std::vector<InputKeyPress> &out) {
    for (size_t i = 0; i < n;) {
        InputKey key = InputKey::none;
        // Length 0 sends the Escape down the ordinary path as code 27, and the bytes after it are
        // then decoded on their own.
        size_t len = bytes[i] == 27 ? escape_sequence(bytes + i, n - i, key) : 0;
        if (len) {
            out.push_back({0, key, 0, 0});
            i += len;
            continue;
        }
        int code = bytes[i] == 127 ? 8 : bytes[i];
        out.push_back({code, InputKey::none, 0, 0});
        ++i;
    }
}

InputPointer input_pointer() {
    if (window()) display_pump();
    // Queued changes go first, each with its own position; now is reported only once they are used
    // up.
    if (changes.empty()) return now;
    InputPointer p = changes.front();
    changes.pop_front();
    return p;
}

int input_shift_flags() {
    if (injected_shift >= 0) return injected_shift;
    if (!window()) return 0;
    display_pump();
    return shift;
}

bool input_right_shift_held() {
    if (injected_shift >= 0) return injected_shift & INPUT_RIGHT_SHIFT;
    if (!window()) return false;
    auto t = std::chrono::steady_clock::now();
    // Between looks the flags last fed by the window are returned, so frequent calls cost little
    // more than a clock read.
    if (t - last_break_look >= std::chrono::milliseconds(10)) {
        last_break_look = t;
        display_pump();
    }
    return shift & INPUT_RIGHT_SHIFT;
}

bool input_key_waiting() {
    // The sources are asked only when the queue is empty, so keys already queued come out first
    // and in order.
    if (keys.empty()) gather_keys();
    return !keys.empty();
}

InputKeyPress input_take_key() {
    if (!input_key_waiting()) return {0, InputKey::none, 0, 0};
    InputKeyPress k = keys.front();
    keys.pop_front();
    return k;
}

int input_take_char() { return input_take_key().code; }

void input_idle(int ms) {
    // Input already queued must not be delayed by a wait, so this returns at once.
    if (ms <= 0 || !keys.empty() || !changes.empty()) return;
    // Injected input comes only from calls by the test itself, so waiting here could bring
    // nothing.
    if (injected) return;
    if (!display_has_window()) {
        terminal_wait(ms);
        return;
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Compares the counter rather than the queue sizes, because a movement changes no queue. The
    // loop ends at the first arrival or at the deadline.
    unsigned long seen = arrivals;
    while (arrivals == seen && std::chrono::steady_clock::now() < until) {
        display_wait_readable(-1, 4);  // pumps the window, then naps briefly
        display_pump();
    }
}

void input_terminal_restore() { terminal_restore(); }

void input_inject_pointer(int x, int y, int buttons) {
    injected = true;
    set_pointer(x, y, buttons);
}

void input_inject_key(int code, InputKey key) {
    injected = true;
    push_key({code, key, 0, 0});
}

void input_inject_shift(int flags) {
    injected = true;
    injected_shift = flags;
}

// Arrivals keeps its value: input_idle only looks for a difference from its own starting point.
void input_inject_reset() {
    injected = false;
    injected_shift = -1;
    changes.clear();
    keys.clear();
    now = {0, 0, 0};
    shift = 0;
}

void input_feed_pointer(int x, int y, int buttons) {
    // While a test injects, real window input is dropped here rather than kept for later.
    if (!injected) set_pointer(x, y, buttons);
}

void input_feed_key(InputKeyPress k) {
    if (!injected) push_key(k);
}

void input_feed_shift(int flags) {
    if (!injected) shift = flags;
}

void input_window_closed() {
    if (injected) return;
    // Unread button changes go as well, so a button last reported as held reads as released at the
    // next poll.
    changes.clear();
    now = {0, 0, 0};
    shift = 0;
}
