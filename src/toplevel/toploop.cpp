// The console's manners in the read-eval-print loop: the prompt with the
// cells in use, and the audit after every form in the audit build.
#include <cstdio>
#include <cstdlib>
#include "printer/printer.h"
#include "reader/reader.h"
#include "toplevel/toplevel.h"

void prompt() {
    arm_failing_allocations();  // the audit build's failing allocations start after start-up
    forget_last_error();
    char buf[32];
    snprintf(buf, sizeof buf, "\n%ld> ", (long)cells_in_use());
    if (console_take_prompt(buf + 1)) return;  // a terminal: the line editor shows it
    std_out()->write(buf);
    std_out()->flush();
}

void audit_after_form() {
#ifdef QUORVEX_AUDIT
    AuditResult r = audit_cells();
    if (r.mismatches || r.pool_errors) {
        std_out()->flush();
        std::string msg = "audit failed:\n" + r.report;
        fwrite(msg.data(), 1, msg.size(), stderr);
        abort();
    }
    if (r.leaks) {
        if (const char *log = getenv("QUORVEX_AUDIT_LOG")) {
            if (FILE *f = fopen(log, "a")) {
                fputs(r.report.c_str(), f);
                fclose(f);
            }
        }
    }
#endif
}


void init_console_loop() {
    console_prompt_hook = prompt;
    console_form_done_hook = audit_after_form;
}
