// The evaluator's initialiser: its five symbols, then the tables of its
// files. The order is the order of interning, which fixes where each symbol
// stands in its oblist bucket: the list primitives come before catch and
// throw (throw shares a bucket with symbolp and has always followed it).
#include <cstdlib>
#include "eval/eval.h"
#include "eval/registration.h"
#include "symbols/symbols.h"

Cell *sym_lambda, *sym_macro, *sym_lambdaq, *sym_optional, *sym_rest;

void init_eval() {
    general_path_flag = getenv("QUORVEX_GENERAL_PATH") != nullptr;
    eval_switches_changed();
    sym_lambda = held_symbol("lambda");
    sym_macro = held_symbol("macro");
    sym_lambdaq = held_symbol("lambdaq");
    sym_optional = held_symbol("&optional");
    sym_rest = held_symbol("&rest");
    sym_optional->subr_flags = SYMBOL_LAMBDA_KEYWORD;
    sym_rest->subr_flags = SYMBOL_LAMBDA_KEYWORD;
    init_list_builtins();
    init_special_forms();
    init_diagnostics();
    init_catch();
    init_and_or();
    init_backquote();
}
