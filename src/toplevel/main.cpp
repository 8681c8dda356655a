// Program entry: the process's limits are taken into account, then the
// interpreter runs on a large stack of its own.
#include <cstdlib>
#include "toplevel/toplevel.h"

namespace {
struct Args {
    int argc;
    char **argv;
};
int run(void *p) {
    auto *a = static_cast<Args *>(p);
    return quorvex_main(a->argc, a->argv);
}
}  // namespace

int main(int argc, char **argv) {
    reserve_standard_descriptors();
    size_t stack_bytes;
    if (!configure_memory(stack_bytes) || !configure_call_depth()) return 1;
    Args a{argc, argv};
    return run_with_big_stack(run, &a, stack_bytes);
}
