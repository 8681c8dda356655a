// The evaluator's initialiser: its five symbols and its table, in order.
#include <cstdlib>
#include "eval/eval.h"
#include "symbols/symbols.h"

extern const BuiltinEntry list_table[], special_form_table[], diagnostics_table[];
extern const size_t list_count, special_form_count, diagnostics_count;
extern const BuiltinEntry null_entry;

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
    for (size_t i = 0; i < list_count; i++) register_builtin(list_table[i]);
    register_builtin(null_entry);
    for (size_t i = 0; i < special_form_count; i++) register_builtin(special_form_table[i]);
    for (size_t i = 0; i < diagnostics_count; i++) register_builtin(diagnostics_table[i]);
}
