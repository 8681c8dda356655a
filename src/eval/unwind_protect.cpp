// unwind-protect: cleanup forms that run however the protected form is left
// (its value, an error report, a throw), and fail, a program's own error
// report.
#include <new>
#include <string>
#include "eval/eval.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
// The cleanup forms while an unwind is on its way: the value in flight is
// kept aside, since the cleanup may throw and catch values of its own, and
// put back for the unwind to go on. A report or throw out of the cleanup
// replaces the unwind (and the value kept aside is given back).
void clean_up_in_flight(Cell *forms) {
    Protected in_flight(take_thrown_value());
    Protected done(progn(forms));
    done.drop();
    set_thrown_value(in_flight);
}

// (unwind-protect form cleanup ...): the value of form, after the cleanup
// forms have run.
Cell *fsubr_unwind_protect(Cell *args) {
    CodeStep code(args);  // the cleanup forms are read from it after the form ran
    Protected r(NIL);
    try {
        try {
            r.reset(eval(CAR(args)));
        } catch (const std::bad_alloc &) {
            fatal_error("no more free memory");  // the pool's own report, an unwind like the others
        }
    } catch (const Unwind &) {
        clean_up_in_flight(rest_of(args));
        throw;
    }
    Protected done(progn(rest_of(args)));
    done.drop();
    return code.give_back(r.give());
}

// (fail message [object]): the error report with the program's own message,
// which a catch of error-tag takes as it takes any other.
Cell *subr_fail(Cell *args) {
    Cell *message = arg1(args);
    std::string text;
    if (!is_string(message) && !is_identifier(message)) lisp_error("fail: not a name or string", message);
    c_text(text, is_string(message) ? message : symbol_name(message));
    Cell *object = has_arg2(args) ? arg2(args) : NIL;
    lisp_error(text.c_str(), object);
}

const BuiltinEntry unwind_protect_table[] = {
    {"unwind-protect", K_FSUBR, fsubr_unwind_protect},
    {"fail", K_SUBR, subr_fail},
};
}  // namespace

void init_unwind_protect() { register_builtins(unwind_protect_table); }
