// Reader: the tokenizer with its character classes and line counter, the
// reader of expressions and prefixes, loading files and list utilities.
#pragma once
#include "cells/cells.h"

class Stream;

// ---------------------------------------------------------------- tokenizer
extern Stream *reader_input;
extern Cell *current_token;   // held: symbols are interned, atoms are temps
extern int current_char;
int is_constituent(int c);    // 0 for a delimiter; end of input counts as 1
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

// ---------------------------------------------------------------- lists
Cell *reverse_list(Cell *list);       // temp; ! improper lists
Cell *append2(Cell *a, Cell *b);      // temp; shares b; !

void init_reader();
