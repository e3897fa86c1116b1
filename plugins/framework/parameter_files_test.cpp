// The parameter-file names of a context's sources follow every change of its source list,
// also when the list comes in the table the index saw before.
#include "plugins/framework/parameter_files.h"

#include "platform/scratch_dir_for_tests.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace q3v::plugin {
namespace {

using platform::testing::ScratchDir;

TEST(ParameterFileIndex, NamesFollowEveryChangeOfTheSourceList) {
    ScratchDir dir;
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
    std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
    // The environment's table: pointers to the names it keeps. The table and the names stay
    // where they are, so a list of the same length comes with the same pointers.
    std::array<std::string, 3> names;
    std::vector<const char*> table;
    table.reserve(names.size());
    enum File { kSaved, kUnchanged, kMissing };
    struct Step {
        const char* what;
        File file;
        std::vector<std::pair<std::string, std::string>> names; // source, its .pra
    } steps[] = {
        {"two a's", kSaved, {{"x/a.c", "a.pra"}, {"y/a.c", "a_1.pra"}, {"b.asm", "b.pra"}}},
        {"asked again", kUnchanged, {{"x/a.c", "a.pra"}, {"y/a.c", "a_1.pra"}, {"b.asm", "b.pra"}}},
        {"one fewer", kSaved, {{"y/a.c", "a.pra"}, {"b.asm", "b.pra"}}},
        // The same pointers, other names: the saved project file tells.
        {"swapped in place", kSaved, {{"x/a.c", "a.pra"}, {"y/a.c", "a_1.pra"}}},
        {"swapped back", kSaved, {{"y/a.c", "a.pra"}, {"x/a.c", "a_1.pra"}}},
        // Without a project file the names themselves are compared.
        {"no project file, swapped", kMissing, {{"x/a.c", "a.pra"}, {"y/a.c", "a_1.pra"}}},
    };
    ParameterFileIndex index;
    int saves = 0;
    for (const Step& s : steps) {
        table.clear();
        for (size_t i = 0; i < s.names.size(); ++i) {
            names[i] = s.names[i].first;
            table.push_back(names[i].c_str());
        }
        ctx->sources = table.data();
        ctx->sourceCount = static_cast<int32_t>(table.size());
        if (s.file == kSaved)
            dir.write("p.prj", "[VorazorOvazeri]\r\n;" + std::string(static_cast<size_t>(++saves), 'x') + "\r\n");
        if (s.file == kMissing)
            std::filesystem::remove(dir / "p.prj");
        for (const auto& [source, pra] : s.names)
            EXPECT_EQ(index.NameOf(*ctx, source, ".pra"), dir / pra) << s.what << ": " << source;
    }
}

} // namespace
} // namespace q3v::plugin
