/*
 * Runs the checker against real files in a scratch folder, with a scripted function in place of
 * the message dialog. Each test builds a checker through Make, queues the button answers, calls
 * Run and compares the accepted and rejected lists with the ids of the messages shown. The script
 * and the two lists belong to the fixture, so a test with several runs resets the script between
 * them.
 */
#include "ide/project/add_file_check.h"
#include "ide/project/messages.h"
#include "ide/util/messages.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

namespace q3v::ide {
namespace {

using platform::testing::ScratchDir;
using C = CAddFileCheck;

// The message dialog as a script: each shown message is logged with whether it offered the
// do-not-ask-again box; answers are taken in order (closed when none is left).
struct ScriptedDialog {
    struct Shown {
        int id;
        std::string text;
        bool offered;
    };
    std::vector<Shown> shown;
    std::deque<AddFileCheckAnswer> answers;

    // The function holds a pointer to this object, so the script must outlive each checker that
    // uses it and must not be moved. Assigning `dialog = {}` is fine: it empties the same object
    // in place.
    AddFileCheckDialog Fn() {
        return [this](int id, const std::string& text, bool offered) {
            shown.push_back({id, text, offered});
            // The default answer has code 0, which stops at an asking message but lets a plain one
            // go on. Tests of plain messages can therefore leave the queue empty.
            if (answers.empty())
                return AddFileCheckAnswer{};
            // Copied before pop_front, which destroys the element.
            AddFileCheckAnswer a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const Shown& s : shown)
            ids.push_back(s.id);
        return ids;
    }
};

class AddFileCheckTest : public ::testing::Test {
  protected:
    // Fixture members outlive the checkers, which are locals of the test bodies, so the pointer
    // held by the scripted function stays valid.
    ScratchDir dir;
    ScriptedDialog dialog;
    std::vector<std::string> accepted, rejected;

    // Puts a real file on disk, since a candidate must exist to pass the last check.
    std::string File(const std::string& name) { return dir.write(name, "x"); }

    C Make(std::vector<std::string> registered = {}, std::vector<std::string> os = {},
           std::vector<std::string> startup = {}) {
        // The blanks at both ends matter: without them C and H would not be found as whole
        // entries.
        C check(std::move(registered), std::move(os), std::move(startup), " C ASM H ");
        check.SetDialog(dialog.Fn());
        return check;
    }
    // The options are passed by address, so these tests go through the non-null branch of
    // CheckFiles. Both lists are overwritten by each call.
    void Run(C& check, const std::vector<std::string>& names, uint32_t options = 0) {
        check.CheckFiles(names, accepted, rejected, &options);
    }
};

// Each row names one candidate that fails exactly one of the tests, in their order; a name
// failing an earlier test as well shows that the earlier one decides.
TEST_F(AddFileCheckTest, TheChecksRunInTheirOrderAndTheFirstFailureDecides) {
    // The folder has a blank in its own name, to show that only a blank in the file name is
    // refused: "in folder.c" fails there while "fine.c" passes.
    std::filesystem::create_directories(dir / "sub dir");
    const std::string ok = File("ok.c");
    const std::string spaced = File("sub dir/in folder.c");
    const std::string blankInFolder = File("sub dir/fine.c");
    const std::string registered = File("reg.c");
    const std::string os = File("kernel_cfg.c");
    const std::string startup = File("start.asm");
    struct Case {
        const char* what;
        std::string name;
        uint32_t options;
        int row; // 0: accepted; -1: rejected without a row
    };
    // 1 + 258 + 2 characters, one more than the limit of 260. The next case has the same length
    // with a bad extension and so proves that length is tested first.
    const std::string longName = "/" + std::string(258, 'a') + ".c"; // 261 characters
    // Several of these names have no file on disk, such as a.txt and REG.C. They still get their
    // own message rather than "not found", because existence is tested last.
    const Case cases[] = {
        {"empty", "", 0, -1},
        {"260 or more", longName, 0, kMsgNameTooLong},
        {"260 and a bad extension: length first", "/" + std::string(258, 'b') + ".x", 0, kMsgNameTooLong},
        {"extension not allowed", dir / "a.txt", 0, C::kE1413},
        {"no extension", dir / "Makefile", 0, C::kE1413},
        {"extension before blanks", dir / "a b.txt", 0, C::kE1413},
        {"blank in the name", spaced, 0, msg::kE1027},
        {"forbidden character", dir / "a?b.c", 0, kMsgBadCharacters},
        {"blank before forbidden", dir / "a ?b.c", 0, msg::kE1027},
        {"network path", "//server/share/a.c", 0, msg::kE1032},
        {"registered, other case", dir / "REG.C", 0, C::kE1415},
        {"same title as a registered name", dir / "reg.asm", 0, C::kE1422},
        {"OS file", os, 0, C::kQ2404},
        {"start-up file", startup, 0, C::kE1420},
        {"missing, creation not offered", dir / "none.c", 0, kMsgFileNotFound},
        {"missing, creation offered", dir / "none.c", C::kOfferCreate, C::kQ2403},
        {"a folder is not a file", dir / "sub dir", 0, C::kE1413},
        {"accepted", ok, 0, 0},
        {"blank in the folder part only", blankInFolder, 0, 0},
    };
    for (const Case& c : cases) {
        // A new checker for each case keeps the cases independent. CheckFile is called directly,
        // so no dialog is involved.
        C check = Make({registered}, {os}, {startup});
        C::MessageRow* row = nullptr;
        const bool pass = check.CheckFile(c.name, row, c.options);
        EXPECT_EQ(pass, c.row == 0) << c.what;
        // Both 0 and -1 expect a null row: a pass has none, and neither has the empty name.
        if (c.row > 0) {
            ASSERT_NE(row, nullptr) << c.what;
            EXPECT_EQ(row->id, c.row) << c.what;
        } else {
            EXPECT_EQ(row, nullptr) << c.what;
        }
    }
}

TEST_F(AddFileCheckTest, AFullListRefusesTheNextName) {
    std::vector<std::string> registered;
    // One below the limit of 2048. These files are not created, as the checker only compares
    // registered names and does not look for them on disk.
    for (int i = 0; i < 2047; ++i)
        registered.push_back(dir / ("r" + std::to_string(i) + ".c"));
    const std::string a = File("new1.c"), b = File("new2.c"), c = File("new3.c");
    C check = Make(registered);
    Run(check, {a, b, c});
    // The first name brings the count to 2047 + 1 = 2048, so the second is refused. The third is
    // never looked at and is in neither list.
    EXPECT_EQ(accepted, std::vector<std::string>{a});
    EXPECT_EQ(rejected, std::vector<std::string>{b}) << "the run stops at E1421";
    ASSERT_EQ(dialog.Ids(), std::vector<int>{msg::kE1421});
    // Three candidates, yet no box: kE1421 has no asking form and ends the run whatever the
    // answer.
    EXPECT_FALSE(dialog.shown[0].offered);
    EXPECT_EQ(dialog.shown[0].text, "E1421: これ以上ﾌｧｲﾙを登録することは、できません。");
}

// One candidate gets the plain form; several get the form that asks whether to go on.
TEST_F(AddFileCheckTest, SeveralCandidatesAskWhetherToGoOn) {
    // The argument is the text the message must contain. It is the name itself, except for the
    // bad-characters message, which lists the characters.
    struct Case {
        int plain, asking;
        std::string name;
        std::string argument;
    };
    const std::string registered = File("reg.c");
    const Case cases[] = {
        {C::kE1413, C::kE1414, dir / "a.txt", dir / "a.txt"},
        {msg::kE1027, C::kE1030, dir / "a b.c", dir / "a b.c"},
        {kMsgBadCharacters, C::kE1031, dir / "a*b.c", "\\/:*?\"<>|"},
        {msg::kE1032, C::kE1033, "//srv/a.c", "//srv/a.c"},
        {C::kE1415, C::kE1416, registered, registered},
        {C::kE1422, C::kE1423, dir / "reg.h", dir / "reg.h"},
    };
    // Placed after the failing name, this valid file shows whether the run went on or stopped.
    const std::string good = File("good.c");
    for (const Case& c : cases) {
        dialog = {};
        C one = Make({registered});
        Run(one, {c.name});
        // An ASSERT, because the following lines read shown[0].
        ASSERT_EQ(dialog.Ids(), std::vector<int>{c.plain}) << c.name;
        EXPECT_FALSE(dialog.shown[0].offered);
        EXPECT_NE(dialog.shown[0].text.find(c.argument), std::string::npos) << dialog.shown[0].text;
        EXPECT_EQ(rejected, std::vector<std::string>{c.name});

        // Several: the asking form; its second button stops before the good name.
        dialog = {};
        // Code 11 on an asking message becomes kStop, so the good name behind it is never checked.
        dialog.answers = {{11, false}};
        C several = Make({registered});
        Run(several, {c.name, good});
        ASSERT_EQ(dialog.Ids(), std::vector<int>{c.asking}) << c.name;
        EXPECT_TRUE(dialog.shown[0].offered);
        EXPECT_TRUE(accepted.empty()) << c.name;

        // The first button goes on.
        dialog = {};
        dialog.answers = {{10, false}};
        C goOn = Make({registered});
        Run(goOn, {c.name, good});
        EXPECT_EQ(accepted, std::vector<std::string>{good}) << c.name;
    }
}

// The remembered answer lives in the checker's message table, so both runs must use the same
// checker object to show that CheckFiles resets it.
TEST_F(AddFileCheckTest, DoNotAskAgainHoldsForTheRestOfTheRunOnly) {
    const std::string good = File("good.c");
    C check = Make();
    // One answer is enough for two failures: a.txt stores kGoOn in the kE1414 row, and b.doc reads
    // it from there. A second dialog would be logged and break the Ids check.
    dialog.answers = {{10, true}};
    Run(check, {dir / "a.txt", good, dir / "b.doc"});
    EXPECT_EQ(dialog.Ids(), std::vector<int>{C::kE1414}) << "the second failure passes silently";
    EXPECT_EQ(accepted, std::vector<std::string>{good});
    // Silencing the message does not change the verdict; b.doc is still rejected.
    EXPECT_EQ(rejected, (std::vector<std::string>{dir / "a.txt", dir / "b.doc"}));

    // The next run of the same checker asks again.
    dialog.shown.clear();
    dialog.answers = {{10, false}, {10, false}};
    Run(check, {dir / "c.txt", dir / "d.txt"});
    EXPECT_EQ(dialog.Ids(), (std::vector<int>{C::kE1414, C::kE1414}));
    EXPECT_TRUE(accepted.empty()) << "what the last run accepted is gone";

    // The second button ends the run before the good name.
    dialog.shown.clear();
    // The box is ticked together with the stop button. The run still ends at once, before the good
    // name.
    dialog.answers = {{11, true}};
    Run(check, {dir / "e.txt", good});
    EXPECT_EQ(dialog.Ids(), std::vector<int>{C::kE1414});
    EXPECT_TRUE(accepted.empty());
}

TEST_F(AddFileCheckTest, AcceptedNamesCountAsRegisteredWithinTheRun) {
    const std::string a = File("main.c"), b = File("Main.asm");
    C check = Make();
    // Only one answer for two messages. The repeat of a is answered with go on; b then finds the
    // queue empty and counts as closed, which stops a run that is at its last name anyway.
    dialog.answers = {{10, false}};
    Run(check, {a, a, b});
    EXPECT_EQ(accepted, std::vector<std::string>{a});
    // The second a matches by full name and gives kE1416. Main.asm differs from main.c in full but
    // shares the title "main", so it gives kE1423.
    EXPECT_EQ(dialog.Ids(), (std::vector<int>{C::kE1416, C::kE1423}));
}

// The registered file has another extension and another case, so the full-name check passes and
// the title check decides.
TEST_F(AddFileCheckTest, MainCBesideMainAsmGivesE1422) {
    const std::string registered = File("main.asm");
    const std::string candidate = File("Main.c");
    C check = Make({registered});
    Run(check, {candidate});
    EXPECT_EQ(dialog.Ids(), std::vector<int>{C::kE1422});
    EXPECT_EQ(rejected, std::vector<std::string>{candidate});
}

TEST_F(AddFileCheckTest, AMissingFileIsCreatedWithItsFolderOnYes) {
    // Neither "new" nor "new/deeper" exists, so the folder has to be made before the file.
    const std::string name = dir / "new/deeper/made.c";
    C check = Make();
    dialog.answers = {{10, false}};
    Run(check, {name}, C::kOfferCreate);
    ASSERT_EQ(dialog.Ids(), std::vector<int>{C::kQ2403});
    EXPECT_FALSE(dialog.shown[0].offered) << "one candidate: no do-not-ask-again box";
    EXPECT_EQ(accepted, std::vector<std::string>{name});
    EXPECT_TRUE(std::filesystem::is_regular_file(name));
    // Files made by the helper hold one character, so size 0 shows that the checker created this
    // one.
    EXPECT_EQ(std::filesystem::file_size(name), 0u);
}

TEST_F(AddFileCheckTest, MissingFileAnswers) {
    struct Case {
        const char* what;
        std::vector<AddFileCheckAnswer> answers;
        size_t accepted;
        size_t rejected;
        size_t shown;
    };
    // With two missing files, code 11 skips one name and goes on, so both are asked about. Code 12
    // is neither button and stops before y.c. The ticked yes is stored in the kQ2403 row and
    // applied to y.c without a second message.
    const Case cases[] = {
        {"no leaves both names out", {{11, false}, {11, false}}, 0, 0, 2},
        {"closing stops the run", {{12, false}}, 0, 0, 1},
        {"yes with the box ticked creates the second silently", {{10, true}}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        // A separate folder for each case, so that files created in one case cannot exist in
        // another.
        ScratchDir d;
        dialog = {};
        dialog.answers.assign(c.answers.begin(), c.answers.end());
        C check = Make();
        Run(check, {d / "x.c", d / "y.c"}, C::kOfferCreate);
        EXPECT_EQ(accepted.size(), c.accepted) << c.what;
        EXPECT_EQ(rejected.size(), c.rejected) << c.what;
        EXPECT_EQ(dialog.shown.size(), c.shown) << c.what;
        if (!dialog.shown.empty()) {
            EXPECT_TRUE(dialog.shown[0].offered) << c.what;
        }
    }
}

TEST_F(AddFileCheckTest, AFolderThatCannotBeMadeGivesE1025) {
    // A path below a plain file can be neither found nor created, so yes leads to the folder
    // error.
    const std::string blocker = File("plain"); // a file where the folder should be
    C check = Make();
    dialog.answers = {{10, false}};
    Run(check, {blocker + "/x.c"}, C::kOfferCreate);
    // The single answer goes to kQ2403. The kE1025 message gets the closed reply, which has no
    // effect on a plain row.
    EXPECT_EQ(dialog.Ids(), (std::vector<int>{C::kQ2403, msg::kE1025}));
    EXPECT_EQ(rejected, std::vector<std::string>{blocker + "/x.c"});
    EXPECT_TRUE(accepted.empty());
}

TEST_F(AddFileCheckTest, OsFileAnswers) {
    const std::string os = File("kernel_id.h");
    // Yes, no and closed. The last two are both treated as no, so the file is left out without
    // being rejected.
    for (int code : {10, 11, 0}) {
        dialog = {};
        dialog.answers = {{code, false}};
        C check = Make({}, {os});
        Run(check, {os});
        EXPECT_EQ(dialog.Ids(), std::vector<int>{C::kQ2404});
        EXPECT_FALSE(dialog.shown[0].offered) << "one candidate";
        EXPECT_EQ(accepted.size(), code == 10 ? 1u : 0u) << code;
        EXPECT_TRUE(rejected.empty()) << "No leaves the name in neither list";
    }
    dialog = {};
    dialog.answers = {{11, false}};
    // With two candidates the box appears, and good is checked although the OS file before it was
    // declined.
    C several = Make({}, {os});
    const std::string good = File("g.c");
    Run(several, {os, good});
    ASSERT_EQ(dialog.Ids(), std::vector<int>{C::kQ2404});
    EXPECT_TRUE(dialog.shown[0].offered);
    EXPECT_EQ(accepted, std::vector<std::string>{good}) << "No does not stop the run";
}

TEST_F(AddFileCheckTest, NoCandidatesEmptyBothLists) {
    C check = Make();
    // Old contents are put in on purpose, to show that even a run without candidates replaces both
    // lists.
    accepted = {"x"};
    rejected = {"y"};
    Run(check, {});
    EXPECT_TRUE(accepted.empty());
    EXPECT_TRUE(rejected.empty());
    EXPECT_TRUE(dialog.shown.empty());
}

TEST_F(AddFileCheckTest, MessageTableRows) {
    C check = Make();
    // The end row does carry the id -1, but the search stops before comparing it.
    EXPECT_EQ(check.FindMessageRow(-1), nullptr);
    EXPECT_EQ(check.FindMessageRow(9999), nullptr);
    const C::MessageRow* q = check.FindMessageRow(C::kQ2403);
    ASSERT_NE(q, nullptr);
    // These are the values of the constant table, as no run has happened yet; CheckFiles sets
    // offersChoice anew from the number of candidates.
    EXPECT_EQ(q->offersChoice, 1);
    EXPECT_EQ(q->ask, 1);
    // A row that offers no choice always shows its message; no row answers stop.
    EXPECT_EQ(check.ShowCheckMessage(nullptr, "x"), C::kStop);
    // The queue is empty, so the reply counts as closed, and a plain row still gives kGoOn. The
    // empty argument leaves the text unformatted.
    EXPECT_EQ(check.ShowCheckMessage(check.FindMessageRow(kMsgNameTooLong), ""), C::kGoOn);
    EXPECT_EQ(check.ShowCheckMessage(check.FindMessageRow(kMsgNameTooLong), ""), C::kGoOn);
    // Two calls on the same row, two messages: nothing was remembered. The null row before them
    // showed none.
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_EQ(dialog.shown[0].text, "E1006: ﾌｧｲﾙ名が長すぎます。");
}

} // namespace
} // namespace q3v::ide
