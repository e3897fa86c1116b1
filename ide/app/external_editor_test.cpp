// The external editor's argument vector, and its start: a real program gets exactly the
// words built here.
#include "ide/app/external_editor.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace q3v::ide::app {
namespace {

using V = std::vector<std::string>;

TEST(ExternalEditor, ArgumentVector) {
    // Each row gives the pattern, path and line, then the whole expected vector. In the last row
    // the first $ precedes another $ and is copied, $F and $L are replaced, and $X is no
    // placeholder, which leaves "$/a:5$X".
    struct Case {
        const char* pattern;
        const char* path;
        int line;
        V argv;
    } cases[] = {
        {"-g $F:$L", "/w/util.c", 12, {"ed", "-g", "/w/util.c:12"}},
        {"-G $f:$l", "/w/util.c", 12, {"ed", "-G", "/w/util.c:12"}},
        {"-g $F:$L", "/w/util.c", 0, {"ed", "-g", "/w/util.c:1"}},
        {"+$L $F", "/w/my dir/a b.c", 7, {"ed", "+7", "/w/my dir/a b.c"}},
        {"\"$F\" --line=$L", "/w/x.c", 3, {"ed", "/w/x.c", "--line=3"}},
        {"", "/w/util.c", 12, {"ed", "/w/util.c"}},
        {"-g $F", "/w/util.c", 12, {"ed", "/w/util.c"}},
        {"-l $L", "/w/util.c", 12, {"ed", "/w/util.c"}},
        {"-g $F:$L", "", 12, {"ed"}},
        {"$$F:$L$X", "/a", 5, {"ed", "$/a:5$X"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExternalEditorVector("ed", c.pattern, c.path, c.line), c.argv) << c.pattern << " " << c.path;
}

// The script writes each argument in brackets on its own line, so the word boundaries the started
// program received can be compared.
TEST(ExternalEditor, StartsWithoutWaitingAndReportsAMissingProgram) {
    platform::testing::ScratchDir dir;
    const std::string out = dir.path() + "/args";
    const std::string script = dir.path() + "/ed.sh";
    {
        std::ofstream s(script);
        // The output is written under a temporary name and then renamed, so the polling loop
        // cannot read a half-written file.
        s << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"" << out << ".tmp\"; mv \"" << out
          << ".tmp\" \"" << out << "\"\n";
    }
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    ASSERT_TRUE(StartExternalEditor(ExternalEditorVector(script, "-g $F:$L", dir.path() + "/a b.c", 0)));
    std::string text;
    // The start does not wait for the script, so the result is polled up to 200 times with 10 ms
    // pauses, about two seconds in all.
    for (int i = 0; i < 200 && text.empty(); ++i) {
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
        if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(text, "[-g]\n[" + dir.path() + "/a b.c:1]\n");
    EXPECT_FALSE(StartExternalEditor({dir.path() + "/no-such-editor", "x"}));
    EXPECT_FALSE(StartExternalEditor({""}));
}

} // namespace
} // namespace q3v::ide::app
