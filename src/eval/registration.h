// The evaluator's files that register built-ins, each its own table; the
// evaluator's initialiser calls them (catch and throw: init_catch).
#pragma once

void init_list_builtins();  // the list primitives and predicates, null
void init_special_forms();  // quote, cond, setq, defun … progn, defconstant
void init_and_or();         // and, or
void init_backquote();      // backquote
void init_diagnostics();    // eroom, room, dump, extensions, error
