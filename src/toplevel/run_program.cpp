// Running what the command line names after the start-up file: the -l files
// and -e forms in order, then the script, each form read and evaluated with
// nothing printed but what it prints itself.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>
#include <sys/stat.h>
#include "eval/backtrace.h"
#include "eval/eval.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"
#include "toplevel/command_line.h"
#include "toplevel/toplevel.h"

namespace {
// Every form of the stream, evaluated in turn, until its end: the loop of
// load, printing nothing. !
void run_forms(Stream *in) { toploop(in, std_out(), 0, false); }

// A registered stream, as a file's would be: a program that takes it with
// rds holds a stream that is closed afterwards, never a dangling one.
struct TextSource {
    Stream *s;
    TextSource(const std::string &text, const std::string &name)
        : s(stream_register(-1, Stream::MEMORY, true, false, name)) {
        s->set_source(text);
    }
    ~TextSource() { s->close_without_report(); }
};

void run_text(const std::string &text, const std::string &name) {  // !
    TextSource source(text, name);
    run_forms(source.s);
}

// The whole text of a file; false with a line on standard error naming it
// and saying why when it cannot be read.
bool read_file(const std::string &path, std::string &text) {
    struct stat st;
    int why = 0;
    if (stat(path.c_str(), &st) != 0) why = errno;
    else if (S_ISDIR(st.st_mode)) why = EISDIR;
    std::ifstream in;
    if (!why) {
        in.open(path, std::ios::binary);
        if (!in) why = errno ? errno : EACCES;
    }
    if (!why) {
        std::ostringstream all;
        all << in.rdbuf();
        if (in.bad()) why = EIO;
        text = all.str();
    }
    if (!why) return true;
    std_out()->flush();  // what the program wrote so far comes first
    std_err()->write("quorvex: cannot read " + path + ": " + strerror(why) + "\n");
    std_err()->flush();
    return false;
}

// A first line "#!..." (how the system starts a script) is passed over; its
// line end stays, so reports count the file's own lines.
void pass_over_interpreter_line(std::string &text) {
    if (text.compare(0, 2, "#!") != 0) return;
    size_t end = text.find('\n');
    text.erase(0, end == std::string::npos ? text.size() : end);
}

// A file of forms: false when it cannot be read. !
bool run_file(const std::string &path) {
    std::string text;
    if (!read_file(path, text)) return false;
    pass_over_interpreter_line(text);
    run_text(text, path);
    return true;
}

// The script: a file, or standard input read as it comes, without prompts. !
bool run_script(const std::string &script) {
    if (script != "-") return run_file(script);
    run_forms(std_in());
    return true;
}

// After a report that ended a program, the calls it abandoned go to
// standard error when asked for (-v, or QUORVEX_BACKTRACE=1).
bool backtrace_wanted = false;

// One step; its exit status when it ends the program, or -1 to go on.
template <class Step> int run_step(Step step) {
    try {
        try {
            return step() ? -1 : 1;
        } catch (const std::bad_alloc &) {
            fatal_error("no more free memory");
        }
    } catch (const Unwind &) {
        c_release(c_protect(take_thrown_value()));
        if (backtrace_wanted) {
            backtrace_write(std_err());
            std_err()->flush();
        }
        return last_report_user_break ? 130 : 1;
    }
}

Cell *string_list(const std::vector<std::string> &words) {  // temp; !
    Protected list(NIL);
    for (size_t i = words.size(); i-- > 0;) list.reset(c_cons(c_string(words[i]), list));
    return list.give();
}
}  // namespace

void bind_script_variables(const CommandLine &cl) {
    set_value(intern_cstring("*script-name*"), cl.has_script ? c_string(cl.script) : NIL);
    set_value(intern_cstring("*script-args*"), string_list(cl.script_args));
}

int run_program(const CommandLine &cl) {
    const char *env = getenv("QUORVEX_BACKTRACE");
    backtrace_wanted = cl.verbosity > 0 || (env && *env && strcmp(env, "0") != 0);
    for (const CommandLine::Step &s : cl.steps) {
        int status = s.kind == CommandLine::Step::LOAD
                         ? run_step([&] { return run_file(s.text); })
                         : run_step([&] { run_text(s.text, "-e"); return true; });
        if (status >= 0) return status;
    }
    if (!cl.has_script) return 0;
    int status = run_step([&] { return run_script(cl.script); });
    return status >= 0 ? status : 0;
}
