// The console on a terminal: a line editor with history and completion of
// symbol names. The prompt is handed to the editor; what a pipe sees is
// unchanged, since none of this runs unless standard input is a terminal.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <editline/readline.h>
#include "printer/printer.h"
#include <csignal>
#include "graphics/graphics.h"
#include "symbols/symbols.h"
#include "toplevel/toplevel.h"

namespace {
std::string pending_prompt;  // "N> " until the editor shows it
std::string history_path;
bool started = false;

// Symbol names of the oblist that begin with the text typed so far.
char *complete_symbol(const char *text, int state) {
    static int bucket;
    static Cell *entry;
    static size_t len;
    if (state == 0) {
        bucket = 0;
        entry = oblist[0];
        len = strlen(text);
    }
    while (bucket < OBLIST_BUCKETS) {
        while (entry != NIL) {
            Cell *s = entry->car;
            entry = entry->cdr;
            if (!is_identifier(s)) continue;
            Cell *name = get_property(s, &pname_cell);
            if (!is_string(name)) continue;
            std::string t = string_text(name);
            if (t.compare(0, len, text) == 0) return strdup(t.c_str());
        }
        if (++bucket < OBLIST_BUCKETS) entry = oblist[bucket];
    }
    return nullptr;
}

char **completion(const char *text, int, int) {
    rl_attempted_completion_over = 1;  // symbol names only, no file names
    return rl_completion_matches(text, complete_symbol);
}

// Reads the terminal for the editor; a Ctrl-C ends the line being edited.
int editor_getc(FILE *) {
    for (;;) {
        unsigned char c;
        ssize_t n = read(0, &c, 1);
        if (n == 1) return c;
        if (n < 0 && errno == EINTR) {
            if (console_interrupted) return EOF;
            continue;
        }
        return EOF;
    }
}

void start_editor() {
    started = true;
    rl_readline_name = "quorvex";
    rl_catch_signals = 0;  // our handler sees Ctrl-C; the read is interrupted
    rl_getc_function = editor_getc;
    rl_attempted_completion_function = completion;
    rl_basic_word_break_characters = (char *)" \t\n\"'`();,@#";
    if (const char *home = getenv("HOME")) {
        history_path = std::string(home) + "/.quorvex_history";
        read_history(history_path.c_str());
    }
}

// One line from the editor, with its line end; false at the end of input
// (Ctrl-D at an empty line).
bool editor_line(std::string &line) {
    if (!started) start_editor();
    for (;;) {
        std::string shown = pending_prompt.empty() ? "   " : pending_prompt;
        pending_prompt.clear();
        errno = 0;
        graphics_console_wait(0);  // the terminal in line mode, the window kept alive
        console_waiting = 1;
        char *text = readline(shown.c_str());
        console_waiting = 0;
        if (console_interrupted) {  // Ctrl-C at the prompt: the input so far is dropped
            console_interrupted = 0;
            free(text);
            fputs("\n", stdout);
            fflush(stdout);
            throw Unwind{4, &top_level_recovery};
        }
        if (!text) return false;
        line = text;
        if (*text) {
            add_history(text);
            if (!history_path.empty()) write_history(history_path.c_str());
        }
        free(text);
        line += '\n';
        break_requested = 0;  // a Ctrl-C while typing is not a break
        return true;
    }
}
}  // namespace

bool console_is_interactive() {
    int saved = errno;  // the answer must not disturb what errno reports
    bool yes = isatty(0) && isatty(1);
    errno = saved;
    return yes;
}

// The prompt goes to the editor when the console is a terminal.
bool console_take_prompt(const std::string &text) {
    if (!console_is_interactive()) return false;
    Stream::console_line = editor_line;
    std_out()->write("\n");
    std_out()->flush();
    pending_prompt = text;
    return true;
}
