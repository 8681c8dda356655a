// The interpreter's stack: a thread with about 1 GiB reserved (pages are
// committed as they are used) and a cheap check near its end.
#include <cstdint>
#include <csignal>
#include <pthread.h>
#include "printer/printer.h"
#include "toplevel/toplevel.h"

char *stack_limit = nullptr;

namespace {
char *stack_base_end = nullptr;  // lowest usable address
char *stack_top_end = nullptr;   // above the frames the interpreter runs in
constexpr size_t MARGIN = 256 * 1024;  // room for a report and its printing

struct Job {
    int (*f)(void *);
    void *arg;
    size_t bytes;
    int result;
};

void *thread_main(void *p) {
    Job *job = static_cast<Job *>(p);
    stack_check_init_current_thread(job->bytes);
    job->result = job->f(job->arg);
    return nullptr;
}
}  // namespace

namespace {
uintptr_t current_sp() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }
}  // namespace

void stack_check_init_current_thread(size_t bytes) {
    // The thread starts near the top of its stack; keep a margin below.
    uintptr_t low = current_sp() - bytes + 64 * 1024;
    stack_base_end = reinterpret_cast<char *>(low);
    stack_top_end = reinterpret_cast<char *>(current_sp() + (1u << 20));
    stack_limit = reinterpret_cast<char *>(low + MARGIN);
}

bool stack_nearly_exhausted(size_t margin) {
    return current_sp() < reinterpret_cast<uintptr_t>(stack_base_end) + margin;
}

bool on_interpreter_stack(const void *p) {
    const char *c = static_cast<const char *>(p);
    return c >= stack_base_end && c < stack_top_end;
}

void report_stack_exhausted() {
    lisp_error("stack exhausted: nesting too deep", NIL);
}

int run_with_big_stack(int (*f)(void *), void *arg, size_t bytes) {
    Job job{f, arg, bytes, 0};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_t tid;
    if (pthread_attr_setstacksize(&attr, bytes) != 0 ||
        pthread_create(&tid, &attr, thread_main, &job) != 0) {
        // No big thread: run here with what the main thread has (8 MiB usual).
        pthread_attr_destroy(&attr);
        stack_check_init_current_thread(8u << 20);
        return f(arg);
    }
    pthread_attr_destroy(&attr);
    // Ctrl-C must interrupt the interpreter's own reads, so only its thread takes it.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    pthread_join(tid, nullptr);
    return job.result;
}
