// Program entry: the interpreter runs on a large stack of its own.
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
    Args a{argc, argv};
    int status = run_with_big_stack(run, &a, size_t(1) << 30);
    return status;
}
