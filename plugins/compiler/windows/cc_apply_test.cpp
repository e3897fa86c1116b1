// The sheet's apply on a loaded project: the refusals with their texts (the project file
// untouched each time), the slot commits, the scope choice for a C source and the question
// that carries a change of the mode's set into the sources' own sets.
#include "plugins/compiler/windows/cc_apply.h"

#include "plugins/compiler/plugin_values.h"
#include "plugins/compiler/windows/res/cc_sheet_strings.h"
#include "plugins/framework/project_text.h"

#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace q3v::ccq3v0p;
using q3v::platform::testing::ScratchDir;

namespace {

// Answers the dialogs from a script and records the warnings.
class Script : public SheetQuestions {
public:
    // The source is recorded before the answer is given, so a test can check both that the
    // question came and which name it carried.
    int AskScope(const std::string& source) override {
        asked_scope.push_back(source);
        return scope;
    }
    // Answers are used up in order, one for each question. Once the queue is empty the reply is 2
    // (no), so a test that scripts nothing leaves the sources' own sets as they were.
    int AskApplyToSource(const std::string& source) override {
        asked_sources.push_back(source);
        if (answers.empty())
            return 2;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    // The kind is ignored: output folders and other folders get the same reply from folder_ok.
    bool EnsureFolder(const std::string& path, int) override {
        folders.push_back(path);
        return folder_ok;
    }
    void Warn(const std::string& text) override { warnings.push_back(text); }

    int scope = kScopeOwn;
    std::deque<int> answers;
    bool folder_ok = true;
    std::vector<std::string> asked_scope, asked_sources, folders, warnings;
};

// Binary mode keeps the CR LF pairs, so comparing two reads compares the exact bytes. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets a fresh folder, context and plug-in, but the cases inside one test share them.
// What one case applies is therefore the starting state of the next, and several tests depend on
// that order.
class CCApply : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("ccq3v0", "");
        // The folder inc and the file param.txt are the existing targets for the include and
        // parameter file cases. Names such as nothere and none.txt are missing because nothing
        // here creates them.
        std::filesystem::create_directories(dir / "inc");
        dir.write("param.txt", "x");
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = 9;
        ctx->debugMode = 1;
        // The context only points at the fixture's array, which has to live as long as the plug-in
        // uses the context.
        ctx->sources = source_names;
        ctx->sourceCount = 4;
        // The project starts with no option section, so one that a test finds later was written
        // after this point. The file must exist before Init is called on the context that names
        // it.
        dir.write("p.prj", "[Project]\r\nName=p\r\n");
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    // Code 4's preparation and the sheet's opening for the scope and source.
    std::unique_ptr<SheetEdit> Open(int scope, const char* source = "") {
        ctx->scope = scope;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", source);
        // This has to run after the scope and source are set and before working() is read, because
        // the edit below is a copy of that working set.
        plugin.RunOptionDialog(ctx.get(), nullptr, nullptr);
        auto edit = std::make_unique<SheetEdit>(CCOptionSet(*plugin.working(), 1));
        edit->edit.SetValue(kCommandFile, plugin.module().switch_value);
        // The slots are read from the lists of the edit copy, so they are filled last. A change
        // made to those lists afterwards would not show in the slots.
        FillHistorySlots(*edit);
        return edit;
    }
    // English is fixed to true here, which is why the expected texts are taken from SheetText with
    // true.
    bool Run(SheetEdit& edit) { return ApplySheetOptions({plugin, *ctx, true}, edit, script); }
    std::string Project() const { return ReadFile(dir / "p.prj"); }
    // A source's own set is named by the section prefix followed by the full path of the source.
    // The mode's set is the prefix alone, "Options.CCQ3V0 0".
    std::string Own(const char* source) const {
        return "Options.CCQ3V0 0 " + dir.path() + "/" + source;
    }

    ScratchDir dir;
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    const char* source_names[4] = {"a.c", "util.c", "b.c", "start.asm"};
    CompilerPlugin plugin{CompilerValues()};
    Script script;
};

// The entries are numbered and so all differ: List(3, "M") gives "M0,M1,M2". A list that is too
// long thus fails on its count and not on a duplicate. With n of 0 the result is empty.
std::string List(int n, const std::string& stem) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? "," : "") + stem + std::to_string(i);
    return out;
}

// The numbers lie just outside their ranges, such as 17 for a limit of 16 or 19 in the gap between
// 0 and 20, and 31 defines stand one over the 30 accepted in the next test. A shifted limit shows
// up in one test or the other.
TEST_F(CCApply, RefusalsKeepTheSheetOpenAndTheProjectFile) {
    struct Case {
        const char* what;
        int slot; // -1: a number item
        std::string text;
        int item;
        int value;
        std::string message;
    } cases[] = {
        {"-sm 17", -1, "", kStaticmodel, 17, "Out of range.\nThe range of static model is from 0 to 16."},
        {"-sm -1", -1, "", kStaticmodel, -1, "Out of range.\nThe range of static model is from 0 to 16."},
        {"-lw 71", -1, "", kColumns, 71, "Out of range.\nThe range of columns is from 72 to 132."},
        {"-ll 19", -1, "", kLines, 19, "Out of range.\nThe range of lines is from 0, 20 to 32767."},
        {"-lt 9", -1, "", kTablength, 9, "Out of range.\nThe range of TAB character is from 0 to 8."},
        {"-w 3", -1, "", kWarninglevel, 3, "Out of range.\nThe range of warning level is from 0 to 2."},
        {"31 defines", 0, List(31, "M"), 0, 0, SheetText(kMsgDefineCount, true)},
        {"31 undefines", 1, List(31, "U"), 0, 0, SheetText(kMsgUndefineCount, true)},
        {"define of 257", 0, "A," + std::string(257, 'D'), 0, 0, SheetText(kMsgDefineLength, true)},
        {"define twice", 0, "A=1,B,A=1", 0, 0, "Multiple define definition."},
        {"undefine twice", 1, "X,X", 0, 0, "Multiple undefine definition."},
        {"include twice, trailing /", 2, "inc,inc/", 0, 0, "Multiple Include Search Path definition."},
        {"include missing", 2, "inc,nothere", 0, 0, SheetText(kMsgNotFound, true)},
        {"65 includes", 2, List(65, "i"), 0, 0, SheetText(kMsgIncludeCount, true)},
        {"include '#'", 2, "in#c", 0, 0, "Illegal File Name."},
        {"output '#'", 3, "out#/", 0, 0, "Illegal File Name."},
        {"parameter file missing", 10, "none.txt", 0, 0, SheetText(kMsgNotFound, true)},
        {"function file not .fin", 12, "calls.txt", 0, 0, "Only fin of an extension is effective."},
    };
    for (const Case& c : cases) {
        // Taken before Open, so the comparison also covers the preparation of the sheet and not
        // just the refused apply.
        const std::string before = Project();
        auto edit = Open(0);
        if (c.slot >= 0)
            SetSlotText(*edit, c.slot, c.text);
        else
            edit->edit.SetValue(c.item, c.value);
        // Set by hand because SetValue on the edit copy does not go through the sheet. The check
        // at the end of the loop then shows that a refusal leaves the flag standing.
        edit->modified = true;
        script.warnings.clear();
        EXPECT_FALSE(Run(*edit)) << c.what;
        ASSERT_EQ(script.warnings.size(), 1u) << c.what;
        EXPECT_EQ(script.warnings[0], c.message) << c.what;
        EXPECT_EQ(Project(), before) << c.what;
        EXPECT_TRUE(edit->modified) << c.what;
    }
    // Japanese texts of the range message.
    CCOptionSet set(*plugin.working(), 1);
    // 19 lies between the two accepted forms, 0 and 20 to 32767, so it is refused although it is
    // above the minimum of 0.
    set.SetValue(kLines, 19);
    EXPECT_EQ(ValidateNumericOptions(set, false)->text,
              "１ﾍﾟｰｼﾞ行数で指定された値が不正です。\n\n指定可能範囲は 0, 20≦LL≦32767 です。");
}

TEST_F(CCApply, AcceptedValuesAndLists) {
    struct Case {
        int item;
        int value;
    } numbers[] = {{kStaticmodel, 16}, {kColumns, 72}, {kLines, 0}, {kLines, 20}, {kTablength, 8},
                   {kWarninglevel, 2}};
    for (const Case& c : numbers) {
        auto edit = Open(0);
        edit->edit.SetValue(c.item, c.value);
        EXPECT_TRUE(Run(*edit)) << c.item << "=" << c.value;
        // The value is read from the plug-in's list of sets, not from the edit copy, which would
        // hold it even if the apply had stored nothing.
        EXPECT_EQ(plugin.sets().Find("Options.CCQ3V0 0")->GetValue(c.item), c.value);
    }
    struct Text {
        int slot;
        std::string text;
    } texts[] = {
        {0, List(30, "M")}, {0, "a,A"}, {0, "X=a b"}, {1, List(30, "U")}, {2, "inc"},
        {10, "param.txt"}, {12, ""}, {12, "calls.FIN"}, {0, "X=a b"},
    };
    // "a,A" passes because defines are compared with case, and calls.FIN passes because its
    // extension is not. The fixture never creates calls.FIN, so slot 12 checks the extension
    // without needing the file. The repeated "X=a b" covers committing a text that the slot
    // already shows.
    for (const Text& t : texts) {
        auto edit = Open(0);
        SetSlotText(*edit, t.slot, t.text);
        script.warnings.clear();
        EXPECT_TRUE(Run(*edit)) << t.text;
        EXPECT_TRUE(script.warnings.empty()) << t.text;
        EXPECT_EQ(plugin.sets().Find("Options.CCQ3V0 0")->Current(SlotRules()[t.slot].list_item),
                  t.text);
    }
    EXPECT_NE(Project().find("X=a b"), std::string::npos) << Project();
}

TEST_F(CCApply, AnOutputFolderTheUserDoesNotMakeRefusesWithoutAFurtherMessage) {
    const std::string before = Project();
    auto edit = Open(0);
    SetSlotText(*edit, 3, "obj/");
    script.folder_ok = false;
    EXPECT_FALSE(Run(*edit));
    // The question receives the entry as typed, relative and with its slash, not joined to the
    // project folder.
    EXPECT_EQ(script.folders, std::vector<std::string>{"obj/"});
    EXPECT_TRUE(script.warnings.empty());
    EXPECT_EQ(Project(), before);
}

TEST_F(CCApply, SymbolicLinkToAnIncludeFolderIsTheSameFolder) {
    std::filesystem::create_directory_symlink(dir / "inc", dir / "link");
    auto edit = Open(0);
    // One entry is relative and the other an absolute path through the link, so their texts share
    // nothing useful. Only resolving both to the folder on disk reveals the duplicate.
    SetSlotText(*edit, 2, "inc," + dir.path() + "/link");
    EXPECT_FALSE(Run(*edit));
    ASSERT_EQ(script.warnings.size(), 1u);
    EXPECT_EQ(script.warnings[0], SheetText(kMsgIncludeTwice, true));
}

TEST_F(CCApply, SlotCommits) {
    struct Case {
        const char* what;
        q3v::plugin::StringList history;
        std::string text;
        q3v::plugin::StringList expected;
    } cases[] = {
        {"moves to the top", {"a", "b", "c"}, "c", {"c", "a", "b"}},
        {"the sixth dropped", {"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
        {"an empty first dropped", {"", "b"}, "n", {"n", "b"}},
        {"empty text on an empty list", {}, "", {""}},
    };
    for (const Case& c : cases) {
        auto edit = Open(0);
        // History and text are set directly, without SetSlotText, so the commit is tested on
        // exactly this state. In the first case "c" is taken out of a, b, c and put in front,
        // giving c, a, b.
        edit->history_slots[11].history = c.history;
        edit->history_slots[11].text = c.text;
        CommitHistorySlot(*edit, 11);
        EXPECT_EQ(edit->history_slots[11].history, c.expected) << c.what;
        // The commit must also write the history into the edit copy's list, since that list is
        // what an apply stores.
        q3v::plugin::StringList stored;
        edit->edit.CopyList(kOther, stored);
        EXPECT_EQ(stored, c.expected) << c.what;
    }
}

TEST_F(CCApply, ReopeningOffersOnlyTheStoredHistory) {
    auto edit = Open(0);
    // One edit is applied five times, so its history grows to E, D, C, B, A, the most a slot
    // keeps.
    for (const char* t : {"A", "B", "C", "D", "E"}) {
        SetSlotText(*edit, 0, t);
        ASSERT_TRUE(Run(*edit));
    }
    EXPECT_EQ(edit->history_slots[0].history.size(), 5u);
    // Setting a list item's number to 2 leaves two of its entries on offer. The sheet opened next
    // must show E and D only, without the older texts that the first edit still holds.
    plugin.mutable_working()->SetValue(kDefine, 2);
    auto again = std::make_unique<SheetEdit>(CCOptionSet(*plugin.working(), 1));
    FillHistorySlots(*again);
    EXPECT_EQ(again->history_slots[0].history, (q3v::plugin::StringList{"E", "D"}));
    EXPECT_EQ(again->history_slots[0].text, "E");
}

TEST_F(CCApply, ScopeOfACSource) {
    struct Case {
        int answer;
        bool own_kept;
    } cases[] = {{SheetQuestions::kScopeOwn, true}, {SheetQuestions::kScopeAll, false}};
    // The order of the cases matters: the own-scope case expects the mode's set still to hold 1
    // for kJumpoptimize, and the second case changes it to 0.
    for (const Case& c : cases) {
        // util.c gets a set of its own first.
        script.scope = SheetQuestions::kScopeOwn;
        auto own = Open(1, "util.c");
        own->edit.SetValue(kUnsignedchar, 1);
        ASSERT_TRUE(Run(*own));
        ASSERT_TRUE(plugin.sets().Find(Own("util.c")));
        ASSERT_NE(Project().find("[" + Own("util.c") + "]"), std::string::npos);

        // A refused apply after "set as all options" keeps the own set and its section.
        script.scope = c.answer;
        auto edit = Open(1, "util.c");
        edit->edit.SetValue(kJumpoptimize, 0);
        // The jump option is a valid change and this value is not, so the refusal must hold back
        // both, along with the removal of the own set.
        edit->edit.SetValue(kStaticmodel, 17);
        const std::string before = Project();
        EXPECT_FALSE(Run(*edit));
        EXPECT_EQ(Project(), before);
        EXPECT_TRUE(plugin.sets().Find(Own("util.c")));
        EXPECT_EQ(script.asked_scope.back(), "util.c");

        // The same edit is used again after its refusal with only the bad value corrected. The
        // earlier change to 0 has to survive in it and be applied now.
        edit->edit.SetValue(kStaticmodel, 3);
        ASSERT_TRUE(Run(*edit));
        const std::string after = Project();
        EXPECT_EQ(plugin.sets().Find(Own("util.c")) != nullptr, c.own_kept) << c.answer;
        EXPECT_EQ(after.find("[" + Own("util.c") + "]") != std::string::npos, c.own_kept);
        const auto* global = plugin.sets().Find("Options.CCQ3V0 0");
        ASSERT_TRUE(global);
        EXPECT_EQ(global->GetValue(kJumpoptimize), c.own_kept ? 1 : 0) << c.answer;
        EXPECT_EQ(plugin.working()->name(), c.own_kept ? Own("util.c") : "Options.CCQ3V0 0");
    }
    // An assembler source is never asked.
    script.asked_scope.clear();
    // Being limited to one source is not enough for the scope question; the source must be a C
    // source too.
    auto edit = Open(1, "start.asm");
    EXPECT_TRUE(Run(*edit));
    EXPECT_TRUE(script.asked_scope.empty());
}

TEST_F(CCApply, ChangesOfTheModesSetOfferedToTheSourcesOwnSets) {
    struct Case {
        const char* what;
        std::deque<int> answers;
        std::vector<bool> changed; // a.c, util.c, b.c
        size_t asked;
    } cases[] = {
        {"yes, no, yes", {1, 2, 1}, {1, 0, 1}, 3},
        {"yes to all", {607}, {1, 1, 1}, 1},
        {"no, yes to all", {2, 607}, {0, 1, 1}, 2},
        {"no to all", {609}, {0, 0, 0}, 1},
        {"yes, no to all", {1, 609}, {1, 0, 0}, 2},
    };
    const char* owners[] = {"a.c", "util.c", "b.c"};
    for (const Case& c : cases) {
        script.scope = SheetQuestions::kScopeOwn;
        // Every C source gets its own set with the option back at 1, which undoes what the
        // previous case carried over.
        for (const char* s : owners) {
            auto own = Open(1, s);
            own->edit.SetValue(kJumpoptimize, 1);
            ASSERT_TRUE(Run(*own));
        }
        // The mode's set must return to 1 as well, or the later apply of 0 would change nothing
        // and ask nothing. Questions raised by this apply find an empty script and are answered
        // no, and their record is cleared afterwards.
        auto ground = Open(0);
        ground->edit.SetValue(kJumpoptimize, 1);
        ASSERT_TRUE(Run(*ground));
        script.asked_sources.clear();
        auto edit = Open(0);
        edit->edit.SetValue(kJumpoptimize, 0);
        // For {2, 607}, a.c is declined, util.c answers yes to all, and b.c then changes without a
        // question: two questions, with changes 0, 1, 1.
        script.answers = c.answers;
        ASSERT_TRUE(Run(*edit));
        EXPECT_EQ(script.asked_sources.size(), c.asked) << c.what;
        if (!script.asked_sources.empty()) {
            EXPECT_EQ(script.asked_sources[0], dir / "a.c");
        }
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(plugin.sets().Find(Own(owners[i]))->GetValue(kJumpoptimize),
                      c.changed[i] ? 0 : 1)
                << c.what << " " << owners[i];
    }
}

TEST_F(CCApply, ListsOverTheirLimitInASourcesSetAreReported) {
    script.scope = SheetQuestions::kScopeOwn;
    auto own = Open(1, "a.c");
    SetSlotText(*own, 0, List(30, "M"));
    SetSlotText(*own, 1, List(0, "U"));
    ASSERT_TRUE(Run(*own));
    auto edit = Open(0);
    // The set of a.c already holds 30 defines, so carrying NEW into it would make 31, one over the
    // limit. The apply still succeeds; the count message and then one naming the source come as
    // warnings.
    SetSlotText(*edit, 0, "NEW");
    script.answers = {1};
    script.warnings.clear();
    ASSERT_TRUE(Run(*edit));
    ASSERT_EQ(script.warnings.size(), 2u);
    EXPECT_EQ(script.warnings[0], SheetText(kMsgDefineCount, true));
    EXPECT_EQ(script.warnings[1], "Can't set options correctly to\n\n" + dir / "a.c" + "\n\n ");
}

} // namespace
