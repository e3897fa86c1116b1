/*
 * Checks the line templates, the history, the placeholder expansion, the choice of the target file
 * and the save check, mostly as tables of cases whose `what` text names the failing row. No
 * command is started: the expansion is compared as data, and the save check runs against a host
 * that answers from its fields. Only the history round trip touches the registry, and it expects
 * to find no CVS values there at the start.
 */
#include "ide/build/cvs_commands.h"

#include "ide/build/make_engine.h"
#include "ide/util/registry_keys.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using Lines = std::vector<std::string>;

// The space at the end of the lines without a target is part of the result, so the user can type
// on directly.
TEST(CvsCommands, DefaultLines) {
    EXPECT_EQ(CvsDefaultLine("log", true), "cvs.exe log \"%f\"");
    EXPECT_EQ(CvsDefaultLine("update", false), "cvs.exe update ");
    EXPECT_EQ(CvsCommitDefaultLine(true), "cvs.exe commit -m \"%m\" \"%f\"");
    EXPECT_EQ(CvsCommitDefaultLine(false), "cvs.exe commit -m \"%m\" ");
}

// The typed line takes one of the ten places: with l0 to l9 listed, l0 to l8 follow it and l9
// drops out. In the case variant row the older spelling goes and the typed one stays.
TEST(CvsCommands, HistoryKeepsTenWithoutCaseDuplicates) {
    const Lines ten = {"l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"};
    const struct {
        const char* what;
        std::string typed;
        Lines listed;
        Lines next;
    } cases[] = {
        {"first line", "cvs.exe log \"%f\"", {}, {"cvs.exe log \"%f\""}},
        {"a case variant replaces the older line",
         "CVS.EXE log -h \"%f\"",
         {"cvs.exe log \"%f\"", "cvs.exe log -h \"%f\""},
         {"CVS.EXE log -h \"%f\"", "cvs.exe log \"%f\""}},
        {"the oldest of ten drops out",
         "new",
         ten,
         {"new", "l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8"}},
        {"an empty line is kept first, empty listed ones are skipped", "", {"", "a"}, {"", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextCvsHistory(c.typed, c.listed), c.next) << c.what;
}

TEST(CvsCommands, HistoryRoundTripThroughTheRegistry) {
    CRegistry reg("Orvex");
    EXPECT_TRUE(LoadCvsHistory(reg, "log").empty());
    SaveCvsHistory(reg, "log", {"cvs.exe log \"%f\"", "b", "c"});
    EXPECT_EQ(reg.GetString("CVS", "log0", ""), "cvs.exe log \"%f\"");
    EXPECT_EQ(reg.GetString("CVS", "log2", ""), "c");
    // A shorter list leaves later positions as they were; an empty value is skipped.
    SaveCvsHistory(reg, "log", {""});
    // Position 0 now holds an empty value while log1 and log2 still hold "b" and "c", so loading
    // passes over the first and returns the other two.
    EXPECT_EQ(LoadCvsHistory(reg, "log"), (Lines{"b", "c"}));
    EXPECT_TRUE(LoadCvsHistory(reg, "status").empty());
    SaveCvsHistory(reg, "", {"x"});
    // An empty word writes nothing, so the count stays at log0, log1 and log2; the emptied log0
    // still counts as a value.
    EXPECT_EQ(reg.GetValueCount("CVS"), 3u);
}

TEST(CvsCommands, PlaceholdersGoIntoSingleArguments) {
    // The space in the folder would split the path in two if the words were separated after the
    // replacement.
    const std::string target = "/w/my src/main.c";
    // Holds everything that could upset the splitting: quotes, something that looks like an
    // option, a line break and a placeholder of its own.
    const std::string message = "fix \"quoted\" -m x\nsecond line %f";
    const struct {
        const char* what;
        std::string line;
        const std::string* message;
        Lines argv;
        std::string echo;
    } cases[] = {
        {"the default log line",
         "cvs.exe log \"%f\"",
         nullptr,
         {"cvs", "log", target},
         "cvs.exe log \"" + target + "\""},
        {"unquoted %f is still one argument",
         "cvs.exe status %f",
         nullptr,
         {"cvs", "status", target},
         "cvs.exe status " + target},
        {"only the first %f",
         "cvs.exe log %f %f",
         nullptr,
         {"cvs", "log", target, "%f"},
         "cvs.exe log " + target + " %f"},
        {"no placeholder runs as typed",
         "cvs.exe -n update -d",
         nullptr,
         {"cvs", "-n", "update", "-d"},
         "cvs.exe -n update -d"},
        {"the message is one argument and gets the path before the file word",
         "cvs.exe commit -m \"%m\" \"%f\"",
         &message,
         {"cvs", "commit", "-m", "fix \"quoted\" -m x\nsecond line " + target, "%f"},
         "cvs.exe commit -m \"fix \"quoted\" -m x\nsecond line " + target + "\" \"%f\""},
        {"another program keeps its name",
         "/opt/cvs/bin/cvs up %f",
         nullptr,
         {"/opt/cvs/bin/cvs", "up", target},
         "/opt/cvs/bin/cvs up " + target},
    };
    for (const auto& c : cases) {
        CvsCommand cmd = ExpandCvsLine(c.line, target, c.message);
        // The vector and the shown line are checked apart, because each is filled by its own
        // replacement: the vector has "cvs" without quotes, the line still has "cvs.exe" and the
        // quotes.
        EXPECT_EQ(cmd.argv, c.argv) << c.what;
        EXPECT_EQ(cmd.echo, c.echo) << c.what;
        EXPECT_EQ(cmd.folder, "/w/my src") << c.what;
    }
    // Without a slash there is no folder part. An empty template gives no words, which is the
    // vector ExecuteCvs refuses.
    EXPECT_EQ(ExpandCvsLine("cvs.exe log %f", "main.c", nullptr).folder, "");
    EXPECT_TRUE(ExpandCvsLine("", "/w/a.c", nullptr).argv.empty());
}

TEST(CvsCommands, TargetFileAndEnableRule) {
    using V = CvsActiveView;
    // The last three project rows each break one condition: the node is the project, no node is
    // selected, or another page is in front. The views are filled by position, so the order of the
    // fields in CvsActiveView matters.
    const struct {
        const char* what;
        V view;
        std::string target;
    } cases[] = {
        {"no view", V{}, ""},
        {"editor view", V{V::kEditor, "/w/a.c", false, false, false, ""}, "/w/a.c"},
        {"selected file on the files page", V{V::kProject, "", true, true, false, "/w/b.c"},
         "/w/b.c"},
        {"project node selected", V{V::kProject, "", true, true, true, "/w/p.prj"}, ""},
        {"nothing selected", V{V::kProject, "", true, false, false, ""}, ""},
        {"another page", V{V::kProject, "", false, true, false, "/w/b.c"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCvsTargetFile(c.view), c.target) << c.what;
    // One call with everything in order, then three that each break a single condition.
    EXPECT_TRUE(CvsCommandEnabled("/w/a.c", false, false));
    EXPECT_FALSE(CvsCommandEnabled("", false, false));
    EXPECT_FALSE(CvsCommandEnabled("/w/a.c", true, false));
    EXPECT_FALSE(CvsCommandEnabled("/w/a.c", false, true));
}

// Logs only the question and the save, so an empty log proves that the user was not asked and
// nothing was saved.
class SaveHost : public CvsSaveCheckHost {
  public:
    bool editor = true, found = true, modified = false, untitled = false;
    int answer = kAnswerYes, saveResult = 1;
    Lines log;
    bool ActiveViewIsEditor() override { return editor; }
    bool ActiveEditorFound() override { return found; }
    bool ActiveModified() override { return modified; }
    bool ActiveUntitled() override { return untitled; }
    std::string ActiveFileName() override { return "main.c"; }
    int AskSaveChanges(const std::string& name) override {
        log.push_back("Q2000 " + name);
        return answer;
    }
    int SaveActive() override {
        log.push_back("save");
        return saveResult;
    }
};

TEST(CvsCommands, SaveCheck) {
    // In rows with an empty log the function returns before the question, so their answer and
    // saveResult are not read. The first row is modified and still goes on, because outside an
    // editor view the other states are not looked at.
    const struct {
        const char* what;
        bool editor, found, modified, untitled;
        int answer, saveResult;
        bool goesOn;
        Lines log;
    } cases[] = {
        {"not an editor view", false, false, true, false, 0, 0, true, {}},
        {"editor not found", true, false, true, false, 0, 0, false, {}},
        {"unmodified", true, true, false, false, 0, 0, true, {}},
        {"modified and never saved", true, true, true, true, 0, 0, false, {}},
        {"Cancel", true, true, true, false, kAnswerCancel, 1, false, {"Q2000 main.c"}},
        {"No", true, true, true, false, kAnswerNo, 1, true, {"Q2000 main.c"}},
        {"Yes saves", true, true, true, false, kAnswerYes, 1, true, {"Q2000 main.c", "save"}},
        {"Yes, save cancelled",
         true,
         true,
         true,
         false,
         kAnswerYes,
         2,
         false,
         {"Q2000 main.c", "save"}},
    };
    for (const auto& c : cases) {
        // A new host for each row keeps the log of one case out of the next.
        SaveHost h;
        h.editor = c.editor, h.found = c.found, h.modified = c.modified, h.untitled = c.untitled;
        h.answer = c.answer, h.saveResult = c.saveResult;
        EXPECT_EQ(ConfirmSaveActive(h), c.goesOn) << c.what;
        EXPECT_EQ(h.log, c.log) << c.what;
    }
}

} // namespace
} // namespace q3v::ide
