// Reader: the tokenizer with its character classes and line counter, the
// reader of expressions and prefixes, loading files, and the list surgery.
#pragma once
#include "cells/cells.h"

class Stream;

// ---------------------------------------------------------------- tokenizer
extern Stream *reader_input;
extern Cell *current_token;   // held: symbols are interned, atoms are temps
extern int current_char;
void next_token();            // !

// ---------------------------------------------------------------- reader
// The next expression of the stream, or the symbol _*eof* at its end. The
// result is a temporary (symbols aside). ! unexpected ), missing ), EOF.
// The reader's token symbols (lpar, rpar, the prefixes, *eof*), interned
// right after the symbol table so the oblist's order is fixed.
void init_reader_tokens();
Cell *read_expression(Stream *s);
// The line on which the expression read last began.
extern int form_start_line;

// ---------------------------------------------------------------- the loop
// Reads, evaluates and (with print_flag) prints every form of in until its
// end. On the console it calls the top level's prompt before each form and
// its check after each, and a break left from the reading is dropped.
void toploop(Stream *in, Stream *out, int print_flag, bool console);
extern void (*console_prompt_hook)();
extern void (*console_form_done_hook)();
// 1 after reading the file to its end, 0 when a file cannot be opened. !
// a directory is reported ("is a directory"), as is any error in the file.
int loadfile(const char *in_name, const char *out_name, int print_flag, int verbose);

void init_reader();
void init_list_surgery();  // rplaca, rplacd, nconc, delete, sort: after every other built-in
