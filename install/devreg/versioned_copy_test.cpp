/*
 * Runs the copy routine on real files in a scratch folder and checks the returned answer, the
 * bytes on disk and the questions asked. A scripted prompt stands in for the dialog, so each test
 * fixes the user's reply beforehand and can count and inspect what was asked. Where no question is
 * expected, several tests pass a null prompt instead. The fixture supplies src and dst folders and
 * resets the remembered choices, which would otherwise leak from one test into the next.
 */
#include "install/devreg/versioned_copy.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "install/devreg/device_header_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::install {
namespace {

using testing::device_bytes;
using testing::HeaderSpec;

// Answers every question with the reply it was given and keeps the questions.
class ScriptedPrompt : public OverwritePrompt {
  public:
    explicit ScriptedPrompt(OverwriteReply reply) : reply_(reply) {}
    OverwriteReply Ask(const OverwriteQuestion& q) override {
        questions.push_back(q);
        return reply_;
    }
    std::vector<OverwriteQuestion> questions;

  private:
    OverwriteReply reply_;
};

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file is there.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class VersionedCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        // These choices belong to the process, not to the fixture; without the reset the
        // preselection checks would depend on the order of the tests.
        RememberedOverwriteChoices().overwrite = 0;
        RememberedOverwriteChoices().remaining = 0;
        std::filesystem::create_directory(dir.path() + "/src");
        std::filesystem::create_directory(dir.path() + "/dst");
    }
    std::string src() const { return dir / "src"; }
    std::string dst() const { return dir / "dst"; }
    platform::testing::ScratchDir dir;
};

// Also given to the cases that must not ask: a question put by mistake would come back as -2 and
// fail the case.
constexpr OverwriteReply kCancel{false, 0, 0};

TEST_F(VersionedCopy, EveryCarriedAnswer) {
    struct Case {
        const char* what;
        uint16_t source_version;   // the destination holds V1.02
        bool destination_exists;
        int answer;
        OverwriteReply reply;      // used when the dialog is asked
        int result;
        bool copied;
        bool asked;
    };
    // The existing file is 0x0102, so 0x0101, 0x0102 and 0x0103 stand for an older, an equal and a
    // newer source. In the "ask, never, ask again" row the reply {true, 2, 0} refuses the copy,
    // yet the result is 0 because only "same setting" carries a choice onward.
    const Case cases[] = {
        {"ask, newer only, ask again: newer copied", 0x0103, true, 0, {true, 0, 0}, 0, true, true},
        {"ask, newer only, same setting: equal kept", 0x0102, true, 0, {true, 0, 1}, 1, false, true},
        {"ask, always, same setting: older copied", 0x0101, true, 0, {true, 1, 1}, 2, true, true},
        {"ask, never, same setting", 0x0103, true, 0, {true, 2, 1}, 3, false, true},
        {"ask, never, ask again", 0x0103, true, 0, {true, 2, 0}, 0, false, true},
        {"ask, Cancel", 0x0103, true, 0, kCancel, -2, false, true},
        {"newer only, equal versions", 0x0102, true, 1, kCancel, 1, false, false},
        {"newer only, newer source", 0x0103, true, 1, kCancel, 1, true, false},
        {"always, older source", 0x0101, true, 2, kCancel, 2, true, false},
        {"never, newer source", 0x0103, true, 3, kCancel, 3, false, false},
        {"missing destination keeps 0", 0x0101, false, 0, kCancel, 0, true, false},
        {"missing destination keeps 3", 0x0101, false, 3, kCancel, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the equal-version rows the two calls differ only in the words old and new, which is
        // what lets the final comparison tell a kept file from a copied one.
        std::string old_bytes = device_bytes({0x0102, 0}, "old");
        std::string new_bytes = device_bytes({c.source_version, 0}, "new");
        dir.write("src/D.DEV", new_bytes);
        // Clears what the previous case left; remove does not throw when the file is already gone.
        std::filesystem::remove(dst() + "/D.DEV");
        if (c.destination_exists)
            dir.write("dst/D.DEV", old_bytes);
        ScriptedPrompt prompt(c.reply);
        CopyOutcome out = CopyDeviceFileEx(&prompt, "D.DEV", src(), dst(), c.answer);
        EXPECT_EQ(out.answer, c.result);
        EXPECT_EQ(out.copied, c.copied);
        EXPECT_EQ(prompt.questions.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(read_text(dst() + "/D.DEV"), c.copied ? new_bytes : old_bytes);
    }
}

TEST_F(VersionedCopy, QuestionCarriesVersionsAndRememberedChoices) {
    dir.write("src/D.DEV", device_bytes({0x0103, 0}));
    dir.write("dst/D.DEV", device_bytes({0x0102, 'A'}));
    ScriptedPrompt prompt({true, 2, 1});
    EXPECT_EQ(CopyDeviceFile(&prompt, "D.DEV", src(), dst(), 0), 3);
    // Passing 0 again, and not the returned 3, forces a second question. The target still exists
    // with its old version because the first reply was never.
    EXPECT_EQ(CopyDeviceFile(&prompt, "D.DEV", src(), dst(), 0), 3);
    ASSERT_EQ(prompt.questions.size(), 2u);
    const OverwriteQuestion& first = prompt.questions[0];
    EXPECT_EQ(first.existing_path, dst() + "/D.DEV");
    // The sixth character is a blank when the header's second value is 0; with 'A' there, the text
    // below starts with E and ends in that letter.
    EXPECT_EQ(first.source.version_text, "V1.03 ");
    EXPECT_EQ(first.existing.version_text, "E1.02A");
    EXPECT_TRUE(first.source_newer);
    EXPECT_EQ(first.overwrite_choice, 0);
    EXPECT_EQ(first.remaining_choice, 0);
    EXPECT_EQ(prompt.questions[1].overwrite_choice, 2); // preselected from the first answer
    EXPECT_EQ(prompt.questions[1].remaining_choice, 1);
}

TEST_F(VersionedCopy, NeverSameSettingStillCopiesMissingFiles) {
    dir.write("src/A.DEV", "new a");
    dir.write("src/B.DEV", "new b");
    dir.write("dst/A.DEV", "old a");
    ScriptedPrompt prompt({true, 2, 1});
    int answer = CopyDeviceFile(&prompt, "A.DEV", src(), dst(), 0);
    EXPECT_EQ(answer, 3);
    // The 3 from the first file is passed on here. B.DEV has no target, so it is copied without a
    // look at the answer, which comes back as 3 for the next file.
    answer = CopyDeviceFile(&prompt, "B.DEV", src(), dst(), answer);
    EXPECT_EQ(answer, 3);
    EXPECT_EQ(read_text(dst() + "/A.DEV"), "old a");
    EXPECT_EQ(read_text(dst() + "/B.DEV"), "new b");
    EXPECT_EQ(prompt.questions.size(), 1u);
}

TEST_F(VersionedCopy, KeepsTimeStampAndMode) {
    std::string s = dir.write("src/PLAIN.TXT", "plain");
    // The first entry is the access time and the second the modification time, the one checked
    // below.
    struct timespec times[2] = {{1000, 0}, {1798441200, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, s.c_str(), times, 0), 0);
    ASSERT_EQ(chmod(s.c_str(), 0640), 0);
    // A null prompt will do because answer 1 never leads to a question; here the target is missing
    // as well, so the copy goes ahead.
    EXPECT_EQ(CopyDeviceFile(nullptr, "PLAIN.TXT", src(), dst(), 1), 1);
    struct stat st{};
    ASSERT_EQ(stat((dst() + "/PLAIN.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1798441200);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Equal times: the newer-only answer copies nothing the second time.
    EXPECT_EQ(CopyDeviceFileEx(nullptr, "PLAIN.TXT", src(), dst(), 1).copied, false);
}

TEST_F(VersionedCopy, InstallNameReplacesOnlyTheTarget) {
    dir.write("src/A.EX_", "new program");
    // A file under the source's own name in the destination must stay untouched, as the given
    // target path replaces folder plus name.
    std::string other = dir.write("dst/A.EX_", "unrelated");
    std::string target = dir.write("dst/A.EXE", "old program");
    ScriptedPrompt never({true, 2, 1});
    // The question concerns A.EXE, not A.EX_; "never, same setting" turns the carried 0 into 3.
    EXPECT_EQ(CopyDeviceFile(&never, "A.EX_", src(), dst(), 0, target), 3);
    EXPECT_EQ(read_text(target), "old program");
    EXPECT_EQ(read_text(other), "unrelated");
    EXPECT_EQ(CopyDeviceFile(nullptr, "A.EX_", src(), dst(), 2, target), 2);
    EXPECT_EQ(read_text(target), "new program");
    EXPECT_EQ(read_text(other), "unrelated");
}

TEST_F(VersionedCopy, FailuresLeaveTheOldFile) {
    std::string old = dir.write("dst/D.DEV", "old");
    // The existing target is read without trouble, then the missing source ends the copy before
    // anything is written, even with the answer always.
    EXPECT_EQ(CopyDeviceFile(nullptr, "D.DEV", src(), dst(), 2), -1); // no source
    EXPECT_EQ(read_text(old), "old");
    dir.write("src/D.DEV", "new");
    std::filesystem::create_directory(dst() + "/DIR.DEV");
    dir.write("src/DIR.DEV", "new");
    EXPECT_EQ(CopyDeviceFile(nullptr, "DIR.DEV", src(), dst(), 2), -1); // a folder in the way
    // A file where a folder of the destination should be.
    dir.write("dst/FILE", "x");
    // Nothing can exist below a plain file, so the target counts as missing; the copy then fails
    // when CreateFolderChain meets FILE, which is no folder.
    EXPECT_EQ(CopyDeviceFile(nullptr, "D.DEV", src(), dst() + "/FILE/SUB", 2), -1);
    EXPECT_EQ(read_text(dst() + "/FILE"), "x");
    // Nothing but the final files is left behind.
    EXPECT_EQ(dir.listing().find(".tmp"), std::string::npos);
}

TEST_F(VersionedCopy, CreateFolderChainKeepsCase) {
    std::string deep = dst() + "/Tools/DEV/sub";
    EXPECT_TRUE(CreateFolderChain(deep));
    EXPECT_TRUE(std::filesystem::is_directory(dst() + "/Tools"));
    EXPECT_TRUE(std::filesystem::is_directory(dst() + "/Tools/DEV/sub"));
    EXPECT_FALSE(std::filesystem::exists(dst() + "/TOOLS"));
    // The trailing slash must not matter, and levels that exist already count as success.
    EXPECT_TRUE(CreateFolderChain(deep + "/")); // all there already
    dir.write("dst/plain", "x");
    EXPECT_FALSE(CreateFolderChain(dst() + "/plain/below"));
    // A copy into a missing chain makes it.
    dir.write("src/D.DEV", "d");
    // The answer 0 needs no prompt while the target is missing, and comes back as 0.
    EXPECT_EQ(CopyDeviceFile(nullptr, "D.DEV", src(), dst() + "/New/Two/Three", 0), 0);
    EXPECT_EQ(read_text(dst() + "/New/Two/Three/D.DEV"), "d");
}

} // namespace
} // namespace q3v::install
