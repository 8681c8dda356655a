// The three error reports. Each leaves graphics mode, writes its message with
// the reader's line number, and unwinds to a recovery point; none returns.
#include <cstdio>
#include <cstring>
#include "printer/printer.h"
#include "symbols/symbols.h"
#include "cells/report.h"

RecoveryPoint top_level_recovery;
Cell *thrown_value = NIL;
bool last_report_user_break = false;
void (*close_graphics_hook)() = nullptr;
void (*console_wait_hook)(int fd) = nullptr;
uint32_t error_reports = 0;
bool error_unwinding = false;

namespace {
RecoveryPoint *active_catches = nullptr;

bool is_active(const RecoveryPoint *rp) {
    if (rp == &top_level_recovery) return true;
    for (RecoveryPoint *p = active_catches; p; p = p->below)
        if (p == rp) return true;
    return false;
}

void leave_graphics() {
    if (close_graphics_hook) close_graphics_hook();
}

// Output so far comes first, so a terminal shows the report after it.
void flush_before_report() {
    std_out()->flush();
    if (current_output && current_output != std_out() && !current_output->is_closed()) {
        try {
            current_output->flush();
        } catch (const Unwind &) {
        }
    }
}
}  // namespace

void set_thrown_value(Cell *v) {
    c_protect(v);
    Cell *old = thrown_value;
    thrown_value = v;
    c_release(old);
}

Cell *take_thrown_value() {
    Cell *v = thrown_value;
    thrown_value = NIL;
    c_unprotect(v);
    return v;
}

void recovery_push(RecoveryPoint *rp) {
    rp->below = active_catches;
    active_catches = rp;
}

void recovery_pop(RecoveryPoint *rp) {
    if (active_catches == rp) active_catches = rp->below;
}

void error_header(const char *msg) {
    flush_before_report();
    char buf[64];
    Stream *e = std_err();
    e->write("Quorvex: ***** ");
    e->write(" ");
    e->write(msg);
    snprintf(buf, sizeof buf, " at line %d: ", reader_line);
    e->write(buf);
}

[[noreturn]] static void unwind_to(const RecoveryPoint *rp, int code) { throw Unwind{code, rp}; }

void resume_recovery(Cell *pointer_cell, int code) {
    auto *rp = static_cast<const RecoveryPoint *>(cvoidr(pointer_cell));
    if (!is_active(rp)) fatal_error("throw to a catch that has ended");
    unwind_to(rp, code);
}

namespace {
// A built-in's argument list may be kept on the machine stack; a report made
// with it (or a tail of it) keeps a copy made of cells, since the report's
// object stays in flight after that frame is gone. The list in cells would
// have been that object, with one count on each element: the frame gives
// its counts back as it unwinds, except a constant's, which is never given
// back (constants only saturate), so the copy counts a constant no more.
// temp or obj itself; !
Cell *cells_of(Cell *obj) {
    if (!on_interpreter_stack(obj)) return obj;
    Protected copy(NIL);  // counted as it grows, so running out of cells loses none
    Cell **end = &copy.p;
    Cell *p = obj;
    for (; on_interpreter_stack(p); p = p->cdr) {
        Cell *c = c_cons(p->car, NIL);
        if (p->car->type == CONSTANT) c->count = 1;  // the frame's count on it stands for the copy's
        else c_protect(c);
        *end = c;
        end = &c->cdr;
    }
    *end = c_protect(p);
    return copy.give();
}
}  // namespace

void lisp_error(const char *msg, Cell *obj) {
    last_report_user_break = strcmp(msg, "user break") == 0;
    error_reports++;
    error_unwinding = true;
    leave_graphics();
    obj = cells_of(obj);
    Protected keep(obj);  // a temporary object survives until it is in flight
    error_header(msg);
    print_for_report(std_err(), obj);
    std_err()->write("\n");
    std_err()->flush();
    set_thrown_value(obj);
    record_last_error(msg, obj);
    Cell *tag = intern_cstring("error-tag");
    resume_recovery(tag->car, 1);
}

void fatal_error(const char *msg) {
    last_report_user_break = false;
    error_reports++;
    error_unwinding = true;
    leave_graphics();
    flush_before_report();
    char buf[64];
    Stream *e = std_err();
    e->write("Quorvex: ***** ");
    e->write(msg);
    snprintf(buf, sizeof buf, " at line %d\n", reader_line);
    e->write(buf);
    e->flush();
    unwind_to(&top_level_recovery, 2);
}

void eof_error(const char *msg) {
    last_report_user_break = false;
    error_reports++;
    error_unwinding = true;
    leave_graphics();
    flush_before_report();
    char buf[64];
    Stream *e = std_err();
    e->write("Quorvex: ");
    e->write(msg);
    snprintf(buf, sizeof buf, " at line %d\n", reader_line);
    e->write(buf);
    e->flush();
    unwind_to(&top_level_recovery, 3);
}
