// The command line as the program reads it: options, the script and its
// arguments, and running them after the start-up file.
#pragma once
#include <string>
#include <vector>

struct CommandLine {
    enum Action { RUN, HELP, VERSION, USAGE_ERROR };
    struct Step {
        enum Kind { LOAD, EVAL } kind;  // -l FILE or -e EXPR, in the order given
        std::string text;
    };
    Action action = RUN;
    std::string error;               // the usage error's line
    std::vector<Step> steps;
    bool has_script = false;
    std::string script;              // a file, or "-" for standard input
    std::vector<std::string> script_args;
    bool interactive = false;        // -i: the console after the program
    int verbosity = 0;               // -q: -1, -v: +1
    // A program runs: a script or -e forms; the console then only with -i.
    bool runs_program() const;
    bool console_follows() const { return interactive || !runs_program(); }
    // The start-up file's "; reading" line: at the console, unless -q; with a
    // program, only with -v.
    bool startup_verbose() const;
};

// Reads argv[1..]: options up to the first other word (or after --), which
// is the script; every word after the script is its argument.
CommandLine parse_command_line(int argc, char **argv);
// --help, --version and a usage error: what they print; the exit status.
int answer_without_running(const CommandLine &cl);
// *script-name* and *script-args* (nil without a script). !
void bind_script_variables(const CommandLine &cl);
// The -l files, the -e forms and the script, in order; the first that ends
// in a report stops the rest. 0, 1 after a report or an unreadable file,
// 130 after a break; (exit N) ends the process itself.
int run_program(const CommandLine &cl);
