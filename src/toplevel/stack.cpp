// The interpreter's stack: about 1 GiB mapped without reserving memory (pages
// are committed as they are used), entered on the process's own thread, or a
// thread with a stack that size where mapping fails (and under the address
// sanitizer, which does not follow a switch of stacks); a cheap check near
// its end, whose bound a waiting break raises; the count of the depth of
// user calls.
#include <cstdint>
#include <sys/mman.h>
#include <ucontext.h>
#include <csignal>
#include <pthread.h>
#include "printer/printer.h"
#include "toplevel/toplevel.h"

char *volatile stack_limit = nullptr;
int32_t user_calls_left = DEFAULT_USER_CALL_LIMIT;

namespace {
char *stack_low_limit = nullptr;  // stack_limit when no break waits
char *const ABOVE_EVERY_STACK = reinterpret_cast<char *>(UINTPTR_MAX);  // stack_limit while one waits
char *stack_base_end = nullptr;  // lowest usable address
char *stack_top_end = nullptr;   // above the frames the interpreter runs in
char *mapped_stack_low = nullptr, *mapped_stack_top = nullptr;  // a stack run_with_big_stack mapped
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
#ifndef __SANITIZE_ADDRESS__
// The stack is mapped without reserving memory (pages are committed as they
// are used), with an inaccessible page at its end, and entered by a context
// switch on this thread; f returns through uc_link.
ucontext_t caller_context, big_context;
Job *mapped_job = nullptr;

void mapped_main() { thread_main(mapped_job); }

bool run_on_mapped_stack(Job &job) {
    const size_t page = 4096;
    void *mem = mmap(nullptr, job.bytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (mem == MAP_FAILED) return false;
    if (mprotect(mem, page, PROT_NONE) != 0 || getcontext(&big_context) != 0) {
        munmap(mem, job.bytes);
        return false;
    }
    big_context.uc_stack.ss_sp = mem;
    big_context.uc_stack.ss_size = job.bytes;
    big_context.uc_link = &caller_context;
    mapped_job = &job;
    mapped_stack_low = static_cast<char *>(mem) + page;
    mapped_stack_top = static_cast<char *>(mem) + job.bytes;
    makecontext(&big_context, mapped_main, 0);
    if (swapcontext(&caller_context, &big_context) != 0) {
        munmap(mem, job.bytes);
        return false;
    }
    mapped_stack_top = nullptr;
    munmap(mem, job.bytes);
    return true;
}
#endif

uintptr_t current_sp() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

// The ends of the stack this code runs on; false when they are not known.
bool current_stack(char *&low, char *&top) {
    if (mapped_stack_top) {
        low = mapped_stack_low;
        top = mapped_stack_top;
        return true;
    }
    pthread_attr_t attr;
    void *addr = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        pthread_attr_getstack(&attr, &addr, &size);
        pthread_attr_destroy(&attr);
    }
    low = static_cast<char *>(addr);
    top = low + size;
    return addr != nullptr;
}
}  // namespace

void stack_check_init_current_thread(size_t bytes) {
    char *low_end, *top_end;
    bool known = current_stack(low_end, top_end);
    stack_top_end = known ? top_end : reinterpret_cast<char *>(current_sp() + 64 * 1024);
    // Never more than the stack really has below this frame (the main
    // thread's is what RLIMIT_STACK gives it).
    if (known && current_sp() - reinterpret_cast<uintptr_t>(low_end) < bytes)
        bytes = current_sp() - reinterpret_cast<uintptr_t>(low_end);
    // The thread starts near the top of its stack; keep a margin below.
    uintptr_t low = current_sp() - bytes + 64 * 1024;
    stack_base_end = reinterpret_cast<char *>(low);
    stack_low_limit = reinterpret_cast<char *>(low + MARGIN);
    stack_limit = break_requested ? ABOVE_EVERY_STACK : stack_low_limit;
}

void stack_check_passed() {
    if (stack_position() < stack_low_limit) report_stack_exhausted();
    break_check();
}

void break_raised() {
    break_requested = 1;
    stack_limit = ABOVE_EVERY_STACK;
}

void break_dropped() {
    break_requested = 0;
    stack_limit = stack_low_limit;
    // A break key pressed between the two stores raised the bound, and the
    // second store lowered it again.
    if (break_requested) stack_limit = ABOVE_EVERY_STACK;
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

void report_calls_too_deep() {
    user_calls_left++;  // the level that was refused is not entered
    report_stack_exhausted();
}

int run_with_big_stack(int (*f)(void *), void *arg, size_t bytes) {
    Job job{f, arg, bytes, 0};
#ifndef __SANITIZE_ADDRESS__
    // On the process's own thread when a stack of that size can be mapped:
    // a second thread would start on another processor with cold caches.
    if (run_on_mapped_stack(job)) return job.result;
#endif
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
    // Ctrl-C and the continue after Ctrl-Z must interrupt the interpreter's
    // own waits, so only its thread takes them.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigaddset(&interrupt, SIGCONT);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);
    pthread_join(tid, nullptr);
    return job.result;
}
