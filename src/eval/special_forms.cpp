// The special forms: FSUBRs that receive the unevaluated rest of their form.
#include "eval/eval.h"
#include "eval/registration.h"
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

Cell *progn(Cell *forms) {
    stack_check();
    return progn_inline(forms);
}

Cell *fsubr_quote(Cell *args) { return CAR(args); }
Cell *fsubr_cond(Cell *args) { return cond_inline(args); }
Cell *fsubr_setq(Cell *args) { return setq_inline(args); }
Cell *fsubr_do_while(Cell *args) { return do_while_inline(args); }
void report_null_while() { fatal_error("null while"); }
void report_user_break() { lisp_error("user break", NIL); }

namespace {
// The name takes the value and becomes a constant: set, move and binding
// refuse it from then on.
Cell *fsubr_defconstant(Cell *args) {
    Cell *name = arg1(args);
    Protected value(eval(arg2(args)));
    set_value(name, value);
    name->type = CONSTANT;
    // A symbol changed in place, as by a move: a call whose parameter it is
    // binds it the general way, and what was learnt of lambda lists goes.
    cells_replaced++;
    pair_marks_forget();
    return value.give();
}

Cell *fsubr_progn(Cell *args) { return progn(args); }

// The new expression is kept while it is stored, so a refused name (a
// constant) gives it back instead of losing it.
Cell *define(Cell *args, Cell *kind) {
    Cell *name = arg1(args);
    Protected e(c_cons(kind, CDR(args)));
    set_value(name, e);
    return name;
}

Cell *fsubr_defun(Cell *args) { return define(args, sym_lambda); }
Cell *fsubr_defmacro(Cell *args) { return define(args, sym_macro); }
Cell *fsubr_df(Cell *args) { return define(args, sym_lambdaq); }

Cell *fsubr_do_until(Cell *args) {
    if (args == NIL) fatal_error("null until");
    CodeStep code(args);  // the clause and the forms are read from it each round
    Protected r(NIL);
    for (;;) {
        stack_check();  // also the fuzzer's budget of steps, for a loop of atoms
        Cell *clause = CAR(args);
        CodeStep in(clause);
        Protected test(eval(CAR(clause)));
        if (test.get() != NIL) {
            r.drop();
            r.reset(progn_inline(CDR(clause)));
            test.drop();
            return code.give_back(in.give_back(r.give()));
        }
        test.drop();
        in.let_go();
        r.drop();
        r.reset(progn_inline(CDR(args)));
    }
}

const BuiltinEntry special_form_table[] = {
    {"quote", K_FSUBR, fsubr_quote},
    {"cond", K_FSUBR, fsubr_cond},
    {"do-while", K_FSUBR, fsubr_do_while},
    {"do-until", K_FSUBR, fsubr_do_until},
    {"setq", K_FSUBR, fsubr_setq},
    {"defun", K_FSUBR, fsubr_defun},
    {"defmacro", K_FSUBR, fsubr_defmacro},
    {"df", K_FSUBR, fsubr_df},
    {"progn", K_FSUBR, fsubr_progn},
    {"defconstant", K_FSUBR, fsubr_defconstant},
};
}  // namespace

void init_special_forms() { register_builtins(special_form_table); }
