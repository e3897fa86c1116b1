// A workspace fixture opened and saved again: every file the save writes must equal its
// reviewed copy in expected/, and every other file must come back untouched.
// Q3V_UPDATE_GOLDEN=1 rewrites expected/.
#include "ide/project/workspace.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void Spit(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

TEST(RoundTrip, WorkspaceOpenedAndSavedMatchesExpected) {
    const fs::path fixture = fs::path(Q3V_PROJECT_FIXTURES) / "roundtrip";
    platform::testing::ScratchDir dir;
    // The fixture names its own folder "@DIR@" (the project files keep their absolute folder).
    for (const auto& e : fs::recursive_directory_iterator(fixture / "input"))
        if (e.is_regular_file())
            Spit(dir.path() / fs::relative(e.path(), fixture / "input"),
                 Replace(Slurp(e.path()), "@DIR@", dir.path()));

    testing::RecordingHost host;
    CWorkSpace ws{host};
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    EXPECT_EQ(ws.GetSystemCount(), 2);
    EXPECT_EQ(ws.GetProjectCount(), 3);
    EXPECT_TRUE(host.shown.empty()) << host.shown.front().id;
    ws.SetModified(true);
    ASSERT_TRUE(ws.SaveWorkSpace());
    EXPECT_FALSE(ws.IsModified());

    const bool update = std::getenv("Q3V_UPDATE_GOLDEN") != nullptr;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
        if (!e.is_regular_file())
            continue;
        fs::path rel = fs::relative(e.path(), dir.path());
        std::string got = Replace(Slurp(e.path()), dir.path(), "@DIR@");
        fs::path want = fixture / "expected" / rel;
        if (!fs::exists(want) && !update) {
            EXPECT_EQ(got, Slurp(fixture / "input" / rel)) << rel << " changed";
            continue;
        }
        if (update) {
            if (got != Slurp(fixture / "input" / rel) || fs::exists(want))
                Spit(want, got);
            continue;
        }
        EXPECT_EQ(got, Slurp(want)) << rel;
    }
}

} // namespace
} // namespace q3v::ide
