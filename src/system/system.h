// System services: time, processes, environment, directories, files and
// number/text conversions, and the choice of the start-up file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "cells/cells.h"

// Fixes the time zone and the difference-time mark, registers the built-ins
// (catch and throw among them) and the keywords :direction :input :output,
// and returns the start-up file name: LISPINIT, else "init.lsp". !
std::string init_system();
// Registers open-append, after every other built-in. !
void init_open_append();

// ---------------------------------------------------------------- memory limits
// The bytes the process may still take: the least of its address-space and
// data limits (less what is mapped) and its memory cgroup's limit (less what
// the group uses); UINT64_MAX when nothing limits it.
uint64_t memory_available();
// The same for the memory cgroup alone, from the texts of /proc/self/mountinfo
// and /proc/self/cgroup (cgroup v2 memory.max and v1 memory.limit_in_bytes).
uint64_t cgroup_memory_available(const std::string &mountinfo, const std::string &self_cgroup);
// How the interpreter divides what it may take: its stack (1 GiB when nothing
// limits it) and its cells (UINT64_MAX bytes when nothing limits them); the
// rest is left for everything else it allocates.
struct MemoryShare {
    size_t stack_bytes;
    uint64_t cell_bytes;
};
MemoryShare memory_share(uint64_t available);

// ---------------------------------------------------------------- the program's own files
// The start-up library and the reference are found beside an installed
// binary (its ../share) or, for a binary in its build tree, in the source
// tree it was built from.
// The start-up file: the file LISPINIT names when it is set (nothing else is
// looked for then); else init.lsp in the working directory when it exists;
// else the library installed with the program; else "init.lsp", whose
// absence start-up reports.
std::string choose_startup_file();
// The start-up file start-up read, so the reference beside it can be found.
void note_startup_file(const std::string &path);
// The reference (docs/reference.md) that belongs to this program: installed
// beside the binary, in the source tree of a build-tree binary, or beside the
// start-up file read; "" when there is none.
std::string reference_file();

// ---------------------------------------------------------------- help at the prompt
// help and apropos, registered after every other built-in. !
void init_help();
