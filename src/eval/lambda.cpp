// Lambda application with shallow dynamic binding: each parameter's own value
// field takes the argument after its previous value is saved; the saved
// values go back when the body returns. An unwind does not restore them (the
// interpreter's documented behaviour) but gives back the save list.
#include "eval/eval.h"
#include "eval/evlis.h"
#include "printer/printer.h"
#include "symbols/symbols.h"

namespace {
Cell *param_symbol(Cell *spec) { return spec->type == PAIR ? spec->car : spec; }
}  // namespace

Cell *savelis(Cell *lambda_list) {
    if (lambda_list == NIL) return NIL;
    if (lambda_list->type != PAIR) {
        if (!is_identifier(lambda_list)) lisp_error("cannot take value of", lambda_list);
        return c_cons(c_cons(lambda_list, lambda_list->car), NIL);
    }
    Protected result(NIL);
    for (Cell *p = lambda_list; p != NIL; p = CDR(p)) {
        Cell *sym = param_symbol(CAR(p));
        if (!is_identifier(sym)) lisp_error("cannot take value of", sym);
        result.reset(c_cons(c_cons(sym, sym->car), result));
    }
    return result.give();
}

void setlis(Cell *lambda_list, Cell *args) {
    bool optional = false;
    while (lambda_list != NIL) {
        if (CAR(lambda_list) == sym_optional) {
            optional = true;
            lambda_list = CDR(lambda_list);
        }
        if (CAR(lambda_list) == sym_rest) {
            set_value(CAR(CDR(lambda_list)), args);
            return;
        }
        Cell *spec = CAR(lambda_list);
        Cell *sym = param_symbol(spec);
        if (args == NIL) {
            if (!optional) lisp_error("setlis: missing args in function", lambda_list);
            Cell *rest = spec->type == PAIR ? spec->cdr : NIL;
            if (rest != NIL) {
                Protected v(eval(CAR(rest)));
                set_value(sym, v);
            } else {
                set_value(sym, NIL);
            }
        } else {
            set_value(sym, CAR(args));
            args = CDR(args);
        }
        lambda_list = CDR(lambda_list);
    }
    if (args != NIL) lisp_error("setlis: too many args in function", args);
}

namespace {
[[gnu::always_inline]] inline void restore_saved(Cell *saved) {
    for (Cell *p = saved; p != NIL; p = p->cdr) set_value(p->car->car, p->car->cdr);
}
}  // namespace

void restorelis(Cell *saved) { restore_saved(saved); }

namespace {
// restore_saved for a save list given back right after: each previous value
// goes back to its symbol with the entry's own reference, the entry keeping
// NIL, so the value is neither counted again nor given back with the entry.
// The same stores, reports and final counts. !
[[gnu::always_inline]] inline void restore_moving(Cell *saved) {
    for (Cell *p = saved; p != NIL; p = p->cdr) {
        Cell *entry = p->car;
        Cell *sym = entry->car;
        if (sym->type != SYMBOL) refuse_set_value(sym);
        Cell *old = sym->car;
        sym->car = entry->cdr;
        entry->cdr = NIL;
        c_release(old);
    }
}
}  // namespace

namespace {
// The save list of a call, built counted: (symbol . previous value) for each
// element of the lambda list, the last one first, exactly as savelis makes
// it and c_protect counts it; a report part-way gives back what was built.
struct SaveList : GuardLink {
    Cell *head = NIL;
    SaveList() : GuardLink(&head) {}
    ~SaveList() { c_release(head); }
    void add(Cell *sym) {
        Cell *entry = c_newcell();
        if (sym->type == SYMBOL) sym->count++;  // as c_protect counts a symbol
        else c_protect(sym);
        entry->car = sym;
        entry->cdr = c_protect(sym->car);
        entry->count = 1;
        Cell *pair = c_newcell();
        pair->car = entry;
        pair->cdr = head;  // the reference to the rest moves to the new pair
        pair->count = 1;
        head = pair;
    }
};

// True when the lambda list is a proper list of plain symbols, neither
// &optional nor &rest among them: then binding needs no special cases.
[[gnu::always_inline]] inline bool save_parameters(SaveList &saved, Cell *lambda_list) {
    if (lambda_list == NIL) return false;
    if (lambda_list->type != PAIR) {
        if (!is_identifier(lambda_list)) lisp_error("cannot take value of", lambda_list);
        saved.add(lambda_list);
        return false;
    }
    bool plain = true;
    for (Cell *p = lambda_list; p != NIL; p = CDR(p)) {
        Cell *spec = CAR(p);
        Cell *sym = param_symbol(spec);
        if (!is_identifier(sym)) lisp_error("cannot take value of", sym);
        if (spec->type != SYMBOL || spec == sym_optional || spec == sym_rest) plain = false;
        saved.add(sym);
    }
    return plain;
}

// setlis for a lambda list save_parameters found plain: the same stores and
// the same reports. !
[[gnu::always_inline]] inline void bind_plain(Cell *lambda_list, Cell *args) {
    for (Cell *p = lambda_list; p != NIL; p = p->cdr) {
        if (args == NIL) lisp_error("setlis: missing args in function", p);
        Cell *sym = p->car;
        Cell *v = c_protect(CAR(args));
        Cell *old = sym->car;
        sym->car = v;
        c_release(old);
        args = CDR(args);
    }
    if (args != NIL) lisp_error("setlis: too many args in function", args);
}
}  // namespace

namespace {
// Binds the parameters, runs the body and puts the old values back. The
// body's value is kept by r, so the caller gives back what it holds first.
[[gnu::always_inline]] inline void bind_run_restore(Protected &r, Cell *body, Cell *lambda_list, Cell *args) {
    SaveList saved;
    if (save_parameters(saved, lambda_list)) bind_plain(lambda_list, args);
    else setlis(lambda_list, args);
    r.reset(progn_inline(body));
    restore_moving(saved.head);
    Cell *s = saved.head;
    saved.head = NIL;
    c_release_list(s);
}
}  // namespace

Cell *applylambda(Cell *body, Cell *lambda_list, Cell *args) {
    Protected r(NIL);
    bind_run_restore(r, body, lambda_list, args);
    return r.give();
}

[[gnu::noinline]] Cell *call_lambda(Cell *f, Cell *v, Cell *args) {  // temp or held; !
    SymbolBorrowed p(f);
    Protected pv(v);
    Owned l(evlis_inline(args));
    Cell *rest = CDR(v);
    Cell *lambda_list = CAR(rest);  // a malformed lambda reports on its list first
    Cell *body = CDR(rest);
    Protected r(NIL);
    bind_run_restore(r, body, lambda_list, l);
    l.drop_list();
    pv.drop();
    return r.give();
}
