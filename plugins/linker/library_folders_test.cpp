// The folders libraries are searched in, by series: the set's "-i" list, the series' library
// variable, the project folder, then the installation's "lib" beside the linker's folder
// (no compiler-library folder is registered here).
#include "plugins/linker/linker_plugin.h"
#include "plugins/linker/lk_test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace q3v::lkq3v0p {
namespace {

TEST(LibraryFolders, OrderBySeries) {
    ::setenv("Q3V_REGISTRY", "/nonexistent/q3v-registry", 1);
    ::setenv("LIBQ3V0", "/l0a:/l0b", 1);
    ::setenv("LIBQ3V4", "/l4", 1);
    ::unsetenv("LIBQ3V0S");
    testing::LinkModule m;
    CLinkOptionSet set = m.Set();
    set.SetString(kIList, "inc,my libs");
    struct Case {
        int series;
        plugin::StringList want;
    };
    const Case cases[] = {
        {0, {"inc", "my libs", "/l0a", "/l0b", "/prj", "/opt/q3v/lib"}},
        {10, {"inc", "my libs", "/l4", "/prj", "/opt/q3v/lib"}},
        {20, {"inc", "my libs", "/prj", "/opt/q3v/lib"}},
    };
    for (const Case& c : cases) {
        plugin::StringList got;
        GetLibraryFolders(set, "/prj", c.series, "/opt/q3v/bin/", got);
        EXPECT_EQ(got, c.want) << c.series;
    }
    ::unsetenv("LIBQ3V0");
    ::unsetenv("LIBQ3V4");
}

} // namespace
} // namespace q3v::lkq3v0p
