// The memory cgroup's limit as start-up reads it, on small fake hierarchies,
// and how the interpreter divides what the process may take.
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "system/system.h"

namespace fs = std::filesystem;

namespace {
// Writes small trees of cgroup limit files under a temporary directory and checks the byte count
// that cgroup_memory_available works out from them. A test lays out its files, describes the mount
// as a mountinfo line and passes that text with the process's group lines, so the result does not
// depend on the machine's own cgroups. UINT64_MAX is the answer for no limit. The last test gives
// memory_share plain totals and needs no files.
class Cgroup : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // The process id and the test name keep overlapping test runs out of each other's trees.
        root = fs::temp_directory_path() / ("quorvex-cgroup-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void file(const std::string &rel, const std::string &text) {
        fs::create_directories((root / rel).parent_path());
        // Opening the stream truncates, so a test can write a file again to change a limit halfway
        // through.
        std::ofstream(root / rel) << text;
    }
    // One mountinfo line: the hierarchy's root and where it is mounted.
    std::string mount(const std::string &hroot, const std::string &at, const std::string &type,
                      const std::string &opts) {
        return "36 27 0:32 " + hroot + " " + (root / at).string() + " rw,relatime shared:9 - " + type + " " +
               type + " " + opts + "\n";
    }
};
}  // namespace

TEST_F(Cgroup, V2TheLeastLimitOnThePathLessWhatTheGroupUsesBesidesPageCache) {
    file("cg/a/memory.max", "1000000\n");
    file("cg/a/memory.current", "300000\n");
    file("cg/a/memory.stat", "anon 200000\nfile 100000\n");
    file("cg/a/b/memory.max", "max\n");
    file("cg/memory.max", "max\n");
    std::string info = mount("/", "cg", "cgroup2", "rw");
    // Group a has 1000000 less its use besides cache, 300000 - 100000, which leaves 800000. The
    // "max" entries above and below it set no bound.
    EXPECT_EQ(cgroup_memory_available(info, "0::/a/b\n"), 800000u);
    // A tighter limit deeper down wins.
    file("cg/a/b/memory.max", "500000\n");
    file("cg/a/b/memory.current", "100000\n");
    // Group b now allows 500000 - 100000 = 400000, less than the 800000 of its parent. It has no
    // memory.stat, so its whole use counts.
    EXPECT_EQ(cgroup_memory_available(info, "0::/a/b\n"), 400000u);
}

TEST_F(Cgroup, V1MemoryControllerAndItsUnlimitedValue) {
    file("mem/x/memory.limit_in_bytes", "5000000\n");
    file("mem/x/memory.usage_in_bytes", "1500000\n");
    file("mem/x/memory.stat", "cache 7\ntotal_cache 500000\n");
    file("mem/memory.limit_in_bytes", "9223372036854771712\n");
    std::string info = mount("/", "cpu", "cgroup", "rw,cpu") + mount("/", "mem", "cgroup", "rw,memory");
    std::string self = "5:cpu,cpuacct:/elsewhere\n4:memory:/x\n0::/\n";
    // 5000000 - (1500000 - 500000) gives 4000000: total_cache is what counts here, not cache. The
    // cpu mount and its /elsewhere group come first and must be passed over.
    EXPECT_EQ(cgroup_memory_available(info, self), 4000000u);
    EXPECT_EQ(cgroup_memory_available(info, "4:memory:/\n"), UINT64_MAX);
}

TEST_F(Cgroup, ANamespacedMountShowsTheGroupAsItsRoot) {
    file("mem/memory.limit_in_bytes", "2000000\n");
    file("mem/memory.usage_in_bytes", "0\n");
    // The mount's root is already /x, so the group's files sit directly in mem and not in mem/x.
    EXPECT_EQ(cgroup_memory_available(mount("/x", "mem", "cgroup", "rw,memory"), "4:memory:/x\n"), 2000000u);
}

TEST_F(Cgroup, NoHierarchyOrNoFilesIsNoLimit) {
    EXPECT_EQ(cgroup_memory_available("", ""), UINT64_MAX);
    EXPECT_EQ(cgroup_memory_available(mount("/", "none", "cgroup2", "rw"), "0::/a\n"), UINT64_MAX);
    // A limit already used up leaves nothing, not a wrapped-around number.
    file("cg/memory.max", "1000\n");
    file("cg/memory.current", "5000\n");
    EXPECT_EQ(cgroup_memory_available(mount("/", "cg", "cgroup2", "rw"), "0::/\n"), 0u);
}

TEST(MemoryShare, TheStackKeepsOneGibibyteUnlessALimitIsTighter) {
    const uint64_t MiB = 1 << 20;
    MemoryShare none = memory_share(UINT64_MAX);
    EXPECT_EQ(none.stack_bytes, size_t(1) << 30);
    EXPECT_EQ(none.cell_bytes, UINT64_MAX);
    MemoryShare big = memory_share(uint64_t(64) << 30);
    EXPECT_EQ(big.stack_bytes, size_t(1) << 30);
    // One gibibyte no longer fits, so the stack gets 100 MiB and the cells 150 MiB, which leaves
    // 150 MiB of the 400 to neither.
    MemoryShare mid = memory_share(400 * MiB);
    EXPECT_EQ(mid.stack_bytes, 100 * MiB);
    EXPECT_EQ(mid.cell_bytes, 150 * MiB);
    MemoryShare small = memory_share(10 * MiB);  // the stack never takes more than half
    EXPECT_EQ(small.stack_bytes, 5 * MiB);
    EXPECT_LE(small.stack_bytes + small.cell_bytes, 10 * MiB);
}
