// Every built-in, in the order of its number: the Nth name here prints as
// <subr:N> or <fsubr:N>, wherever its code lives and whenever its module
// registers it. The specified built-ins come first (1-123), then the
// additions (124 on), each new one at the end so no number ever changes.
// A name registered that is not here, or a name here never registered,
// stops the interpreter at start-up (check_builtin_registrations).
#include "symbols/builtin_numbering.h"

// Gives each built-in its number by position: the entry at index i has number i + 1, so
// "defconstant" at index 0 is 1 and "draw-cells" at index 147 is 148. BuiltinNumbering looks up a
// name here when a module's table, such as reader_table, is registered, and the function comes
// from that table. The numbers in the comments are for people and nothing compares them with the
// positions, so they must be kept in step by hand. Taking out, inserting or moving an entry
// renumbers those after it. A name listed twice is reported as a problem, as one of its places is
// never registered.
extern const char *const builtin_names[] = {
    // defining constants; symbols, values, property lists
    "defconstant",          // 1
    "set",                  // 2
    "hash",                 // 3
    "boundp",               // 4
    "oblist",               // 5
    "symbol-plist",         // 6
    "symbol-name",          // 7
    "symbol-value",         // 8
    "put",                  // 9
    "get",                  // 10
    "intern",               // 11
    "remprop",              // 12
    "gensym",               // 13
    // patterns and slots
    "_match",               // 14
    "outsym",               // 15
    "addsym",               // 16
    "rdpsym",               // 17
    "inpsym",               // 18
    "slot",                 // 19
    // reading and lists
    "backquote",            // 20
    "reverse",              // 21
    "append",               // 22
    "close",                // 23
    "read",                 // 24
    "load",                 // 25
    "rds",                  // 26
    "read-char",            // 27
    // output
    "force-output",         // 28
    "write-char",           // 29
    "prin1",                // 30
    "princ",                // 31
    "write",                // 32
    "wrs",                  // 33
    // list primitives
    "ccr",                  // 34
    "car",                  // 35
    "cdr",                  // 36
    "nth",                  // 37
    "cadr",                 // 38
    "caddr",                // 39
    "cons",                 // 40
    "move",                 // 41
    "atom",                 // 42
    "symbolp",              // 43
    "member",               // 44
    "stringp",              // 45
    "numberp",              // 46
    "integerp",             // 47
    "floatp",               // 48
    "consp",                // 49
    "equal",                // 50
    "eq",                   // 51
    "eval",                 // 52
    "apply",                // 53
    "null",                 // 54
    // special forms
    "quote",                // 55
    "cond",                 // 56
    "do-while",             // 57
    "do-until",             // 58
    "setq",                 // 59
    "defun",                // 60
    "defmacro",             // 61
    "df",                   // 62
    "progn",                // 63
    // diagnostics
    "eroom",                // 64
    "room",                 // 65
    "dump",                 // 66
    "extensions",           // 67
    "error",                // 68
    // system services
    "strerrno",             // 69
    "errno",                // 70
    "open",                 // 71
    "get-universal-time",   // 72
    "get-diff-time",        // 73
    "get-decoded-time",     // 74
    "atoi",                 // 75
    "itoa",                 // 76
    "ftoa",                 // 77
    "system",               // 78
    "exit",                 // 79
    "getenv",               // 80
    "catch",                // 81
    "throw",                // 82
    "directory",            // 83
    "chdir",                // 84
    // numbers and the logical forms
    "length",               // 85
    "and",                  // 86
    "or",                   // 87
    "+",                    // 88
    "-",                    // 89
    "rem",                  // 90
    "floor",                // 91
    "*",                    // 92
    "/",                    // 93
    ">",                    // 94
    "<",                    // 95
    "string<",              // 96
    "abs",                  // 97
    "random",               // 98
    "seed",                 // 99
    "float",                // 100
    "zerop",                // 101
    "log",                  // 102
    "log10",                // 103
    "exp",                  // 104
    "sin",                  // 105
    "cos",                  // 106
    "asin",                 // 107
    "acos",                 // 108
    // graphics
    "graphopen",            // 109
    "graphclose",           // 110
    "line",                 // 111
    "mode",                 // 112
    "textxy",               // 113
    "clear",                // 114
    "colour",               // 115
    "fillarea",             // 116
    "fillstyle",            // 117
    "getevent",             // 118
    "graphsave",            // 119
    // the 3-D view
    "setview",              // 120
    "view",                 // 121
    "lineview",             // 122
    "show",                 // 123
    // ---- additions: new built-ins go at the end
    "backtrace",            // 124
    "help",                 // 125
    "apropos",              // 126
    "concat",               // 127
    "substring",            // 128
    "string-length",        // 129
    "char-code",            // 130
    "code-char",            // 131
    "string-search",        // 132
    "string-split",         // 133
    "string-upcase",        // 134
    "string-downcase",      // 135
    "number-to-string",     // 136
    "string-to-number",     // 137
    "read-line",            // 138
    "write-line",           // 139
    "open-append",          // 140
    "rplaca",               // 141
    "rplacd",               // 142
    "nconc",                // 143
    "delete",               // 144
    "sort",                 // 145
    "unwind-protect",       // 146
    "fail",                 // 147
    "draw-cells",           // 148
};
// Worked out by the compiler from the array itself, now 148, so adding a name needs no second
// edit. It has to stand in the same file as the list, after it: elsewhere builtin_names is
// declared without a size, and sizeof cannot be applied to it. The count is of string literals as
// the compiler sees them. If the comma between two names is left out, the language joins them into
// one string, which makes the count one less and moves each later name down by one number.
extern const size_t builtin_count = sizeof builtin_names / sizeof builtin_names[0];
