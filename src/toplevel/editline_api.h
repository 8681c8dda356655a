// The line editor's library is loaded when the console first reads a line
// at a terminal, not at start-up: a script or a pipe starts without it, and
// a terminal where it is missing reads lines as a pipe does. Include in place
// of <editline/readline.h>; calls and variables keep their usual names.
#pragma once
#include <cstdio>
#include <editline/readline.h>

#define QUORVEX_EDIT_FUNCTIONS(X)                                                     \
    X(readline) X(add_history) X(remove_history) X(read_history) X(write_history)     \
    X(rl_deprep_terminal) X(rl_prep_terminal) X(rl_forced_update_display)
#define QUORVEX_EDIT_VARIABLES(X)                                                     \
    X(rl_readline_name) X(rl_catch_signals) X(rl_getc_function)                       \
    X(rl_attempted_completion_function) X(rl_attempted_completion_over)               \
    X(rl_basic_word_break_characters) X(history_length)

struct EditApi {
#define QUORVEX_EDIT_FIELD(name) decltype(&::name) name##_ref;
    QUORVEX_EDIT_FUNCTIONS(QUORVEX_EDIT_FIELD)
    QUORVEX_EDIT_VARIABLES(QUORVEX_EDIT_FIELD)
#undef QUORVEX_EDIT_FIELD
};
extern EditApi edit_api;
bool edit_load();  // false when the library or one of its names is missing

#ifndef QUORVEX_EDIT_LOADER
#define readline edit_api.readline_ref
#define add_history edit_api.add_history_ref
#define remove_history edit_api.remove_history_ref
#define read_history edit_api.read_history_ref
#define write_history edit_api.write_history_ref
#define rl_deprep_terminal edit_api.rl_deprep_terminal_ref
#define rl_prep_terminal edit_api.rl_prep_terminal_ref
#define rl_forced_update_display edit_api.rl_forced_update_display_ref
#define rl_readline_name (*edit_api.rl_readline_name_ref)
#define rl_catch_signals (*edit_api.rl_catch_signals_ref)
#define rl_getc_function (*edit_api.rl_getc_function_ref)
#define rl_attempted_completion_function (*edit_api.rl_attempted_completion_function_ref)
#define rl_attempted_completion_over (*edit_api.rl_attempted_completion_over_ref)
#define rl_basic_word_break_characters (*edit_api.rl_basic_word_break_characters_ref)
#define history_length (*edit_api.history_length_ref)
#endif
