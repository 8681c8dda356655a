// Program start-up: the command line, the module initialisers in their fixed
// order, the command-line words, the top-level recovery point, the start-up
// file, the program the command line names, and the console loop until its
// input ends.
#include <cstdio>
#include <new>
#include <vector>
#include "eval/backtrace.h"
#include "eval/eval.h"
#include "eval/subr_ops.h"
#include "graphics/graphics.h"
#include "numbers/numbers.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "toplevel/command_line.h"
#include "toplevel/toplevel.h"

void start_standard_streams(int in_fd, int out_fd, int err_fd) {
    stream_register(in_fd, Stream::STD_IN, true, false, "standard input");
    stream_register(out_fd, Stream::STD_OUT, false, true, "standard output");
    stream_register(err_fd, Stream::STD_ERR, false, true, "standard error");
}

void interpreter_start(const std::vector<std::string> &words) {
    init_modules();
    Protected args(NIL);
    for (size_t i = words.size(); i-- > 0;) args.reset(c_cons(c_string(words[i]), args));
    set_value(intern_cstring("command-line-args"), args);
    set_value(intern_cstring("error-tag"), c_pointer(&top_level_recovery));
}

std::string init_modules() {
    // The cell store, the symbol table with its four constants, the reader's
    // token symbols, then each module's built-ins and symbols: in this order,
    // which fixes the oblist's. A built-in's number comes from the list of
    // names (symbols/builtin_names.cpp), not from this order.
    init_console_loop();
    init_cells();
    init_symbol_table();
    init_reader_tokens();
    init_symbols();
    init_reader();
    init_printer();
    init_eval();
    std::string startup_file = init_system();
    init_numbers();
    init_graphics();
    init_view3d();
    init_backtrace();
    init_help();
    // Built-ins for scripts.
    init_last_error();
    init_strings_more();
    init_lines();
    init_open_append();
    init_list_surgery();
    init_unwind_protect();
    init_draw_cells();
    check_builtin_registrations();
    init_subr_ops();
    return startup_file;
}

namespace {
// Output still buffered at the end; output that cannot be written has been
// reported by then and changes nothing more.
void flush_at_exit() {
    for (size_t tries = 0; tries <= streams_count(); tries++) {
        try {
            streams_flush_all();
            return;
        } catch (const Unwind &) {
        }
    }
}

// What a report that reached the top level had in flight is given back.
void drop_thrown_value() { c_release(c_protect(take_thrown_value())); }

// Runs one stage. A failure of the C++ heap (a std::vector or std::string in
// a built-in or a walk) is the cell pool's own report, "no more free
// memory", made once the failed work has been unwound and what it held
// given back; from there it goes on like any fatal report.
template <class Stage> void run_stage(Stage stage) {
    try {
        stage();
    } catch (const std::bad_alloc &) {
        fatal_error("no more free memory");
    }
}

// The start-up file; false when a report ended it and a script asked that
// a fatal report end the interpreter. Before a program (a script or -e
// forms) the notice of a skipped file ends its line: no prompt follows.
bool load_startup_file(const std::string &startup_file, const CommandLine &cl) {
    note_startup_file(startup_file);
    try {
        run_stage([&] {
            if (!loadfile(startup_file.c_str(), nullptr, 0, cl.startup_verbose()))
                std_err()->write("; cannot read " + startup_file + ", continuing...\n");
            std_err()->flush();
        });
    } catch (const Unwind &) {
        drop_thrown_value();
        std_err()->write(cl.console_follows() ? "; skipping files..." : "; skipping files...\n");
        std_err()->flush();
        // A script run from the start-up file sets *exit-on-fatal*: a report
        // no catch can take (a fatal one) then ends it with status 1.
        Cell *flag = intern_cstring("*exit-on-fatal*");
        if (flag->car != &unbound_cell && flag->car != NIL) {
            std_err()->write("\n");
            streams_flush_all();
            return false;
        }
    }
    return true;
}
}  // namespace

int quorvex_main(int argc, char **argv) {
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer cannot clean up after an exception thrown from more
    // than 64 MiB down the stack and then reports errors that are not there,
    // so under it the stack check stops Lisp recursion well before that.
    stack_check_init_current_thread(size_t(48) << 20);
#endif
    start_standard_streams(0, 1, 2);
    CommandLine cl = parse_command_line(argc, argv);
    if (cl.action != CommandLine::RUN) return answer_without_running(cl);
    install_break_handler();
    try {
        run_stage([&] {
            interpreter_start(std::vector<std::string>(argv, argv + argc));
            bind_script_variables(cl);
        });
        startup_limit_watch(true);
    } catch (const Unwind &) {
        std_out()->write("Intialisation error, exiting...\n");
        streams_flush_all();
        return -1;
    }
    bool go_on = load_startup_file(choose_startup_file(), cl);
    startup_limit_watch(false);
    if (!go_on) return 1;
    if (cl.runs_program() || !cl.steps.empty()) {
        int status = run_program(cl);
        if (!cl.console_follows()) {
            flush_at_exit();
            return status;
        }
    }
    for (;;) {
        try {
            run_stage([] { toploop(std_in(), std_out(), 1, true); });
            break;
        } catch (const Unwind &) {
            drop_thrown_value();
            std_in()->drop_typed_line();
            std_out()->write("back to top level...\n");
        }
    }
    flush_at_exit();
    return 0;
}
