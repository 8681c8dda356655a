// catch and throw. A catch binds its tag to a fresh POINTER cell for its own
// recovery point and restores the tag's previous value however it is left,
// so an abandoned recovery point is never resumed.
#include <new>
#include "eval/eval.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
struct CatchFrame {
    RecoveryPoint rp;
    Cell *tag;
    Protected<> saved;
    // This catch's POINTER cell. It may outlive the catch (kept in a
    // variable, or returned), so it is emptied when the catch ends: a later
    // throw to it is refused instead of reaching whatever catch reuses the
    // same stack place.
    Protected<> self;
    CatchFrame(Cell *t) : tag(t), saved(t->car), self(c_pointer(&rp)) {}
    ~CatchFrame() { end(); }
    void end() {
        if (self.get() == NIL) return;
        self.get()->ptr = nullptr;
        self.drop();
    }
    // Puts the previous value back with the count it had before the call.
    void restore() {
        recovery_pop(&rp);
        end();
        Cell *old = saved.give();
        set_value(tag, old);
    }
};

Cell *fsubr_catch(Cell *args) {
    Protected tag(eval(arg1(args)));
    if (!is_identifier(tag)) lisp_error("cannot take value of", tag);
    CatchFrame frame(tag);
    set_value(tag, frame.self);
    recovery_push(&frame.rp);
    Cell *body = rest_of(args);
    try {
        Protected r(progn(body));
        frame.restore();  // the body's value stays kept across the restoring
        return r.give();
    } catch (const Unwind &u) {
        frame.restore();
        if (u.target != &frame.rp) throw;
        return take_thrown_value();
    } catch (const std::bad_alloc &) {
        // The heap failed inside the body: the pool's own report, which
        // goes to the top level as every fatal report does.
        frame.restore();
        fatal_error("no more free memory");
    }
}

Cell *subr_throw(Cell *args) {
    Protected target(eval(arg1(args)));
    set_thrown_value(arg2(args));
    error_unwinding = false;  // a throw abandons calls without an error to trace
    resume_recovery(target, 1);
}

const BuiltinEntry catch_table[] = {
    {"catch", K_FSUBR, fsubr_catch},
    {"throw", K_SUBR, subr_throw},
};
}  // namespace

void init_catch() { register_builtins(catch_table); }
