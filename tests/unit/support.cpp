// Start-up of the interpreter for unit tests.
#include "support.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include "eval/eval.h"
#include "graphics/graphics.h"
#include "numbers/numbers.h"
#include "printer/printer.h"
#include "reader/reader.h"
#include "symbols/symbols.h"
#include "system/system.h"
#include "toplevel/toplevel.h"

// Brings the interpreter up once per process and turns text into cells and back for the tests. The
// flag is set before the start-up calls, so later calls return at once; the stack check and the
// standard streams are set up before interpreter_start.
void start_interpreter_once() {
    static bool started = false;
    if (started) return;
    started = true;
    stack_check_init_current_thread(4u << 20);
    start_standard_streams(0, 1, 2);
    interpreter_start({});
}

Cell *read_text(const std::string &text) {
    int fds[2];
    if (pipe(fds) != 0) return NIL;
    ssize_t n = write(fds[1], text.data(), text.size());
    (void)n;
    // With the write end closed, the reader meets end of file after the text instead of waiting
    // for more.
    close(fds[1]);
    Stream *s = stream_register(fds[0], Stream::FILE_STREAM, true, false, "test");
    Cell *x = read_expression(s);
    s->close();
    return x;
}

std::string printed(Cell *x) { return print_to_string(x, READABLE); }

void expect_audit_clean() {
    AuditResult r = audit_cells();
    EXPECT_EQ(r.mismatches, 0u) << r.report;
    EXPECT_EQ(r.pool_errors, 0u) << r.report;
}
