// The console on a terminal: a line editor with history and completion of
// symbol names. The prompt is handed to the editor; what a pipe sees is
// unchanged, since none of this runs unless standard input is a terminal.
// The editor works in a UTF-8 locale while it reads a line, and only then,
// so evaluation sees the same locale at the console as on a pipe.
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <vector>
#include <unistd.h>
#include "toplevel/editline_api.h"
#include "graphics/graphics.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "toplevel/console_keys.h"
#include "toplevel/console_text.h"
#include "toplevel/toplevel.h"

namespace {
std::string pending_prompt;  // "N> " until the editor shows it
std::string history_path;
std::string entry;  // the expression typed since the last prompt, as one history entry
bool started = false;

// ---------------------------------------------------------------- locale
// The user's locale when it is a UTF-8 one, else any UTF-8 locale there is;
// empty when there is none (the console then reads as a pipe does).
const std::string &editor_locale() {
    static std::string name;
    static bool looked = false;
    if (looked) return name;
    looked = true;
    std::string saved = setlocale(LC_CTYPE, nullptr);
    const char *tries[] = {"", "C.UTF-8", "C.utf8", "en_US.UTF-8"};
    for (const char *t : tries) {
        const char *got = setlocale(LC_CTYPE, t);
        if (got && strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
            name = got;
            break;
        }
    }
    setlocale(LC_CTYPE, saved.c_str());
    return name;
}

struct EditorLocale {
    std::string saved = setlocale(LC_CTYPE, nullptr);
    EditorLocale() { setlocale(LC_CTYPE, editor_locale().c_str()); }
    EditorLocale(const EditorLocale &) = delete;
    EditorLocale &operator=(const EditorLocale &) = delete;
    ~EditorLocale() { setlocale(LC_CTYPE, saved.c_str()); }
};

// ---------------------------------------------------------------- completion
// Symbol names of the oblist that begin with the bytes typed so far, as the
// editor holds them.
std::vector<std::string> symbols_beginning(const std::string &typed) {
    std::vector<std::string> found;
    for (int bucket = 0; bucket < OBLIST_BUCKETS; bucket++) {
        for (Cell *entry = oblist[bucket]; entry != NIL; entry = entry->cdr) {
            Cell *s = entry->car;
            if (!is_identifier(s)) continue;
            Cell *name = get_property(s, &pname_cell);
            if (!is_string(name)) continue;
            std::string t = string_text(name);
            if (t.compare(0, typed.size(), typed) == 0) found.push_back(editor_text(t));
        }
    }
    return found;
}

// The editor's list: what replaces the word (the matches' common beginning,
// ending on a whole character), then every match; allocated with malloc, as
// the editor frees it.
char **completion(const char *text, int, int) {
    rl_attempted_completion_over = 1;  // symbol names only, no file names
    std::vector<std::string> found = symbols_beginning(typed_bytes(text));
    if (found.empty()) return nullptr;
    size_t common = found[0].size();
    for (const std::string &f : found) common = std::min(common, common_prefix(found[0], f));
    auto **list = static_cast<char **>(calloc(found.size() + 2, sizeof(char *)));
    if (!list) return nullptr;
    list[0] = strdup(found[0].substr(0, common).c_str());
    for (size_t i = 0; i < found.size(); i++) list[i + 1] = strdup(found[i].c_str());
    return list;
}

// ---------------------------------------------------------------- history
void save_history() {
    if (!history_path.empty()) write_history(history_path.c_str());
}

// A line typed at the prompt begins an entry; a line that continues an
// unfinished expression joins it, so the whole expression is recalled as one.
// A line a program reads is an entry of its own (breaks are held only while
// the console's loop reads its next form).
void remember(const std::string &line, bool at_prompt) {
    if (at_prompt || entry.empty() || !breaks_held) {
        entry = line.find_first_not_of(" \t") == std::string::npos ? "" : line;
        if (!entry.empty()) add_history(entry.c_str());
    } else {
        entry += "\n" + line;
        if (history_length > 0) {
            if (HIST_ENTRY *last = remove_history(history_length - 1)) {
                free(const_cast<char *>(last->line));  // the editor's copies, both from malloc
                free(last);
            }
        }
        add_history(entry.c_str());
    }
    if (!entry.empty()) save_history();
}

// ---------------------------------------------------------------- the editor
void start_editor() {
    started = true;
    rl_readline_name = "quorvex";
    rl_catch_signals = 0;  // our handler sees Ctrl-C; the read is interrupted
    rl_getc_function = editor_getc;
    rl_attempted_completion_function = completion;
    rl_basic_word_break_characters = (char *)" \t\n\"'`();,@#";
    editor_keys_start();
    if (const char *home = getenv("HOME")) {
        history_path = std::string(home) + "/.quorvex_history";
        read_history(history_path.c_str());
    }
}

// One line from the editor, with its line end; false at the end of input
// (Ctrl-D at an empty line). ! "user break" when the window's close button
// ends a line a program waits for
bool editor_line(std::string &line) {
    EditorLocale utf8;
    if (!started) start_editor();
    bool at_prompt = !pending_prompt.empty();
    std::string shown = at_prompt ? pending_prompt : "   ";
    pending_prompt.clear();
    errno = 0;
    if (graphics_console_poll(0, 0) < 0) graphics_close_break();  // terminal in line mode, window alive
    editor_keys_new_line();
    console_waiting = 1;
    char *text = readline(shown.c_str());
    console_waiting = 0;
    if (console_interrupted || editor_keys_take_window_break()) {  // the input so far is dropped
        bool interrupted = console_interrupted;
        console_interrupted = 0;
        editor_keys_drop();
        entry.clear();
        free(text);
        fputs("\n", stdout);
        fflush(stdout);
        if (!interrupted) graphics_close_break();
        throw Unwind{4, &top_level_recovery};
    }
    if (!text) {  // the shell's prompt begins on a line of its own
        std_out()->write("\n");
        std_out()->flush();
        return false;
    }
    std::string typed = text;
    free(text);
    remember(typed, at_prompt);
    line = typed_bytes(typed) + '\n';
    break_dropped();  // a Ctrl-C while typing is not a break
    return true;
}
}  // namespace

bool console_is_interactive() {
    int saved = errno;  // the answer must not disturb what errno reports
    bool yes = isatty(0) && isatty(1);
    errno = saved;
    return yes;
}

// The prompt goes to the editor when the console is a terminal whose bytes
// the editor can keep, and the editor's library is there.
bool console_take_prompt(const std::string &text) {
    if (!console_is_interactive() || editor_locale().empty() || !edit_load()) return false;
    Stream::console_line = editor_line;
    std_out()->write("\n");
    std_out()->flush();
    pending_prompt = text;
    return true;
}
