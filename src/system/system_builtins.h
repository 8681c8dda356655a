// The system-services built-ins and the helpers they share, for the module's
// own registration table; nothing outside src/system includes this.
#pragma once
#include <string>
#include "cells/cells.h"

// ---------------------------------------------------------------- text arguments
// The whole text of a name or string argument. Refused with a report naming
// the built-in when x is neither, when the text holds a NUL byte (the system
// would see a shorter text), or when it is longer than `limit` bytes. !
std::string text_arg(Cell *x, const char *builtin, size_t limit);
size_t path_limit();     // the longest path the system takes
size_t command_limit();  // the longest argument vector the system takes

// ---------------------------------------------------------------- error number
// The error number of the last failing system operation of these built-ins.
// Kept here because the interpreter's own housekeeping between two forms
// (terminal checks at the prompt) changes the process's errno.
void note_os_error();  // records errno
int last_os_error();

// ---------------------------------------------------------------- time
void time_start();                    // sets the difference-time mark
Cell *subr_get_universal_time(Cell *args);  // temp; !
Cell *subr_get_diff_time(Cell *args);       // temp; !
Cell *subr_get_decoded_time(Cell *args);    // temp; !

// ---------------------------------------------------------------- process
Cell *subr_system(Cell *args);  // temp; !
Cell *subr_exit(Cell *args);    // does not return; !
Cell *subr_getenv(Cell *args);  // temp or NIL; !

// ---------------------------------------------------------------- files
Cell *subr_open(Cell *args);       // temp stream; !
Cell *subr_chdir(Cell *args);      // temp string or NIL; !
Cell *subr_directory(Cell *args);  // temp list or NIL; !
Cell *subr_strerrno(Cell *args);   // temp; !
Cell *subr_errno(Cell *args);      // temp; !

// ---------------------------------------------------------------- conversions
Cell *subr_atoi(Cell *args);  // temp; !
Cell *subr_itoa(Cell *args);  // temp; !
Cell *subr_ftoa(Cell *args);  // temp; !
