// The options of the command line, the usage text and the version line.
#include <cstring>
#include "printer/printer.h"
#include "toplevel/command_line.h"

#ifndef QUORVEX_VERSION
// Used when the build defines no version. A replacement must be a string literal too, because the
// version line joins it to its neighbours by literal concatenation.
#define QUORVEX_VERSION "0"
#endif

namespace {
const char usage_text[] =
    "usage: quorvex [OPTION ...] [SCRIPT [ARG ...]]\n"
    "  no SCRIPT and no -e: read, evaluate and print at the console\n"
    "  SCRIPT      run the file (- reads the program from standard input), then exit;\n"
    "              the words after it are its *script-args*, never options\n"
    "  -l FILE     load FILE first (repeatable, in order with -e)\n"
    "  -e EXPR     evaluate every form of EXPR (repeatable); nothing is printed\n"
    "              but what the forms print\n"
    "  -i          go on to the console after the -l files, -e forms and script\n"
    "  -q          leave out the start-up file's \"; reading\" line\n"
    "  -v          keep that line when running a script or -e forms, and write\n"
    "              the calls an error abandoned after its report\n"
    "  --version   print the version and exit\n"
    "  --help      print this text and exit\n"
    "  --          end of the options: the next word is the script\n"
    "exit status: 0 when the program ends; 1 after an error report or a file\n"
    "that cannot be read; N after (exit N); 130 after a break; 2 for a usage error\n"
    "environment: LISPINIT (the start-up file), LISPCELLS (the cell limit),\n"
    "LISPGRAPHICS=offscreen (draw without a window), QUORVEX_BACKTRACE=1 (as -v\n"
    "for the calls an error abandoned), QUORVEX_DEPTH (how deeply calls may nest)\n";

// A lone "-" is no option: it ends the options and becomes the script, which run_script reads from
// standard input.
bool is_option(const char *w) { return w[0] == '-' && w[1] != '\0'; }

// Only records the error. Setting the action also makes parse_command_line return before it looks
// for a script; answer_without_running writes the line later.
void usage_error(CommandLine &cl, const std::string &line) {
    cl.action = CommandLine::USAGE_ERROR;
    cl.error = "quorvex: " + line + " (quorvex --help shows the usage)\n";
}

// One option at argv[i]; advances i past its argument. false when the
// options end here.
bool take_option(CommandLine &cl, int argc, char **argv, int &i) {
    const char *w = argv[i];
    if (!strcmp(w, "--")) {
        // Stepping past "--" leaves i at the script, even one that starts with "-": "-- -x" runs
        // the file "-x".
        i++;
        return false;
    }
    if (!strcmp(w, "-l") || !strcmp(w, "-e")) {
        // The next word is taken whatever it looks like, so "-e -i" evaluates "-i"; only the end
        // of the line is an error.
        if (i + 1 >= argc) {
            usage_error(cl, std::string(w) + (w[1] == 'l' ? " needs a file name" : " needs an expression"));
            return false;
        }
        // Both kinds share one list, which keeps -l and -e in the order they were given.
        cl.steps.push_back({w[1] == 'l' ? CommandLine::Step::LOAD : CommandLine::Step::EVAL, argv[i + 1]});
        i += 2;
        return true;
    }
    // -q and -v set the same field, so the last one given wins.
    if (!strcmp(w, "-i")) cl.interactive = true;
    else if (!strcmp(w, "-q")) cl.verbosity = -1;
    else if (!strcmp(w, "-v")) cl.verbosity = 1;
    else if (!strcmp(w, "--help") || !strcmp(w, "-h")) cl.action = CommandLine::HELP;
    else if (!strcmp(w, "--version")) cl.action = CommandLine::VERSION;
    else {
        usage_error(cl, std::string("unknown option ") + w);
        return false;
    }
    i++;
    // Help and version end the parsing at once: in "--help --bogus" the second word is never
    // looked at.
    return cl.action == CommandLine::RUN;
}
}  // namespace

bool CommandLine::runs_program() const {
    if (has_script) return true;
    // Files loaded with -l do not count as a program, so with those alone startup_verbose stays
    // true by default.
    for (const Step &s : steps)
        if (s.kind == Step::EVAL) return true;
    return false;
}

bool CommandLine::startup_verbose() const {
    // Zero means that neither -q nor -v was given.
    if (verbosity) return verbosity > 0;
    return !runs_program();
}

CommandLine parse_command_line(int argc, char **argv) {
    CommandLine cl;
    int i = 1;
    while (i < argc && is_option(argv[i]) && take_option(cl, argc, argv, i)) {
    }
    if (cl.action != CommandLine::RUN || i >= argc) return cl;
    cl.has_script = true;
    cl.script = argv[i++];
    // These words skip is_option, so "a.l -v" passes "-v" to the script.
    for (; i < argc; i++) cl.script_args.push_back(argv[i]);
    return cl;
}

// Runs before the modules are initialised, so it may rely on the standard streams only.
int answer_without_running(const CommandLine &cl) {
    switch (cl.action) {
        case CommandLine::HELP: std_out()->write(usage_text); break;
        case CommandLine::VERSION: std_out()->write("quorvex " QUORVEX_VERSION "\n"); break;
        default: std_err()->write(cl.error); break;
    }
    streams_flush_all();
    return cl.action == CommandLine::USAGE_ERROR ? 2 : 0;
}
