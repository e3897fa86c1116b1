// The shell helpers: names and texts, the delete message, display names, the active view's
// kind, the series look-up in the device registration, version order and the state ring.
#include "ide/app/shell_helpers.h"

#include "ide/app/messages.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/document.h"
#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace q3v::ide::app {
namespace {

TEST(ShellHelpers, ChangeFileExtOnPosixNames) {
    struct Case {
        std::string name, ext, expected;
    };
    // "main." shows that the old dot is dropped before ".c" is added, so no double dot arises. The
    // name with 300 x and ".c" is longer than the search limit, but its dot is found on the second
    // step back.
    const Case cases[] = {
        {"/src/main.c", ".obj", "/src/main.obj"},
        {"/src/main", ".obj", "/src/main.obj"},
        {"/src.d/main", ".obj", "/src.d/main.obj"},   // a dot in a folder is not the extension
        {"/src/a.b.c", ".o", "/src/a.b.o"},
        {"main.", ".c", "main.c"},
        {"/" + std::string(300, 'x') + ".c", ".o", "/" + std::string(300, 'x') + ".o"},
        // The search looks back 257 characters: a dot farther back is not found.
        {"a." + std::string(300, 'x'), ".o", "a." + std::string(300, 'x') + ".o"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        ChangeFileExt(name, c.ext);
        EXPECT_EQ(name, c.expected) << c.name;
    }
}

TEST(ShellHelpers, IdentifierAndStatementKeywordTexts) {
    // One leading "*" or "~" is accepted. A second star, a star further in, a blank, a hyphen and
    // bytes outside ASCII are refused.
    const std::pair<const char*, bool> identifiers[] = {
        {"*p_val2", true}, {"~CFoo", true}, {"a_b9", true}, {"a-b", false}, {"2*x", false},
        {"**p", false},    {"a b", false},  {"\x82\xa0", false},
    };
    for (const auto& [text, expected] : identifiers) EXPECT_EQ(IsIdentifierText(text), expected) << text;
    // Only the first 2000 characters count.
    EXPECT_TRUE(IsIdentifierText(std::string(2000, 'a') + "-"));
    // False means that the text is a statement keyword. The match is exact: "While" differs in
    // case and "iff" merely begins with a keyword, so both pass.
    const std::pair<const char*, bool> keywords[] = {
        {"while", false}, {"if", false}, {"for", false}, {"return", false}, {"switch", false},
        {"While", true},  {"main", true}, {"iff", true},
    };
    for (const auto& [text, expected] : keywords) EXPECT_EQ(IsNotStatementKeyword(text), expected) << text;
    EXPECT_STREQ(SkipBlanks(" \t x "), "x ");
    EXPECT_EQ(SkipBlanks(nullptr), nullptr);
}

TEST(ShellHelpers, RemoveFileCheckedReportsF0602OnlyWhenAsked) {
    const platform::testing::ScratchDir scratch;
    const std::filesystem::path dir = scratch.path();
    const std::string file = (dir / "gone.txt").string();
    std::ofstream(file) << "x";
    // Succeeds with `report` set while no prompt is scripted yet, as a successful delete shows no
    // message.
    EXPECT_TRUE(RemoveFileChecked(file.c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(file));
    // A null and an empty name fail before the message is reached, so these two calls need neither
    // the strings nor a scripted prompt.
    EXPECT_FALSE(RemoveFileChecked(nullptr, true));
    EXPECT_FALSE(RemoveFileChecked("", true));
    // The message text must be registered before the last call, because the test looks for the
    // file name in it.
    RegisterStrings();
    ui::ScriptedPrompts prompts;
    // The file is already gone, so the delete fails. This runs before Expect, since no prompt may
    // appear.
    EXPECT_FALSE(RemoveFileChecked(file.c_str(), false)); // quiet
    prompts.Expect(2238, ui::kIdOk);
    EXPECT_FALSE(RemoveFileChecked(file.c_str(), true));
    // Confirms that the expected message was used up, and guards the back() below against an empty
    // list.
    ASSERT_TRUE(prompts.done());
    EXPECT_NE(prompts.shown().back().text.find(file), std::string::npos);
}

TEST(ShellHelpers, DisplayNameAndActiveViewKind) {
    // Only `named` gets a path. `untitled` has none and so falls back to its title, with no folder
    // in front.
    ui::Document output, named, untitled;
    output.SetTitle("OutPut");
    named.SetTitle("main.c");
    named.SetPathName("/src/main.c");
    untitled.SetTitle("Untitled1");
    EXPECT_EQ(GetDocumentDisplayName(output, false, &output), "OutPut");
    EXPECT_EQ(GetDocumentDisplayName(named, false, &output), "/src/main.c");
    EXPECT_EQ(GetDocumentDisplayName(untitled, false, &output), "Untitled1");
    EXPECT_EQ(GetDocumentDisplayName(named, true, &output), "main.c");

    struct Case {
        ActiveViewFacts facts;
        int kind;
    };
    // The values follow the member order of ActiveViewFacts: hasView, editorView, outputWindow,
    // specialView, projectView. Reordering those bool members would still compile but change what
    // each case tests.
    const Case cases[] = {
        {{}, 0},
        {{true, true, false, false, false}, 1},
        {{true, true, true, false, false}, 2},
        {{true, true, false, true, false}, 3},
        {{true, false, false, false, true}, 5},
        {{true, false, false, false, false}, 0}, // some other view
    };
    for (const Case& c : cases) EXPECT_EQ(GetActiveViewKind(c.facts), c.kind);
}

TEST(ShellHelpers, FindSeriesKeyByNameTakesTheLastMatchIgnoringCase) {
    using platform::RootKey;
    // Spelt in other capitals than in FindSeriesKeyByName, so the look-up succeeds only if the
    // registry ignores case in key names.
    const std::string base = "SOFTWARE\\KAV Tools\\KavDev\\";
    // Series2 is empty and must be skipped, not end the search. Series5 is absent and must end it,
    // so Series6 is never reached although its name would match.
    const std::pair<const char*, const char*> series[] = {{"Series1", "Q3V0.A"}, {"Series2", ""},
                                                          {"Series3", "Q3V0.B"}, {"Series4", "Q3V0.C"},
                                                          {"Series6", "Q3V0.D"}};
    for (const auto& [key, value] : series) platform::registry_set(RootKey::local_machine, base + "Project", key, value);
    platform::registry_set(RootKey::local_machine, base + "Q3V0.A", "Name", "Q3V0 family");
    platform::registry_set(RootKey::local_machine, base + "Q3V0.B", "Name", "Other");
    platform::registry_set(RootKey::local_machine, base + "Q3V0.C", "Name", "q3v0 FAMILY");
    platform::registry_set(RootKey::local_machine, base + "Q3V0.D", "Name", "Q3V0 family");
    // Q3V0.A and Q3V0.C both match when case is ignored; the later one is returned.
    EXPECT_EQ(FindSeriesKeyByName("Q3V0 Family"), "Q3V0.C"); // Series6 lies past the gap at 5
    EXPECT_EQ(FindSeriesKeyByName("other"), "Q3V0.B");
    EXPECT_EQ(FindSeriesKeyByName("none"), "");
    EXPECT_EQ(FindSeriesKeyByName(""), "");
}

TEST(ShellHelpers, VersionsCompareByTheirNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // "5.3" is below "5.21" because 3 is less than 21, where a plain text comparison would say the
    // opposite. "1.02" equals "1.2" once the zero is dropped. "1.2b" against "1.2A" compares "2b"
    // with "2a" as text.
    const Case cases[] = {
        {"10.00", "9.00", 1}, {"5.3", "5.21", -1}, {"5.21", "5.3", 1}, {"1.02", "1.2", 0},
        {"1.2", "1.2.1", -1}, {"1.2b", "1.2A", 1}, {"V1", "v1", 0}, {"", "1", -1},
    };
    for (const Case& c : cases) {
        const int r = CompareVersionText(c.a, c.b);
        // Reduces the result to its sign, since the interface promises no particular magnitude.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST(ShellHelpers, NewerProgramVersionAfterAnUpgradeOnly) {
    // The steps share this one registry and build on each other, so their order matters: no
    // section, then a section without a stored version, then a stored one.
    CRegistry app("Orvex");
    std::string version;
    // First start: no "Quillo_Env" yet.
    EXPECT_FALSE(IsNewerProgramVersion(app, std::string("10.00"), version));
    // The version text is handed out although the answer was false.
    EXPECT_EQ(version, "10.00");
    // Unreadable: newer at every start, and an empty value is recorded.
    EXPECT_TRUE(IsNewerProgramVersion(app, std::nullopt, version));
    EXPECT_EQ(version, "");
    // Any value will do here: it creates the section "Quillo_Env", whose existence is what the
    // check asks for.
    app.WriteString("Quillo_Env", "Tab", "4");
    EXPECT_TRUE(IsNewerProgramVersion(app, std::string("10.00"), version)); // none stored
    RecordProgramVersion(app, std::string("9.00"));
    EXPECT_TRUE(IsNewerProgramVersion(app, std::string("10.00"), version));
    EXPECT_FALSE(IsNewerProgramVersion(app, std::string("9.00"), version));
    // A program older than the recorded version is not newer, so a downgrade is not taken for an
    // upgrade.
    EXPECT_FALSE(IsNewerProgramVersion(app, std::string("8.50"), version));
    RecordProgramVersion(app, std::nullopt);
    EXPECT_EQ(app.GetString("System", "FileVersion", "missing"), "missing"); // empty reads as missing
}

TEST(ShellHelpers, PushRingByteWrapsAndMarksTheNextByte) {
    // Starts with zeros, so each 0xFF found below must have been written by PushRingByte.
    std::array<uint8_t, kRingSize> ring{};
    // The position names the last byte written, so a push from 0 writes index 1 and leaves index 0
    // alone.
    EXPECT_EQ(PushRingByte(0, 7, ring.data()), 1);
    EXPECT_EQ(ring[1], 7);
    EXPECT_EQ(ring[2], 0xFF);
    // The byte fills the last index, 1999, and the mark already wraps to the start.
    EXPECT_EQ(PushRingByte(kRingSize - 2, 8, ring.data()), kRingSize - 1);
    EXPECT_EQ(ring[kRingSize - 1], 8);
    EXPECT_EQ(ring[0], 0xFF); // the first byte follows the last
    EXPECT_EQ(PushRingByte(kRingSize - 1, 9, ring.data()), 0);
    // The mark set by the push before is replaced by data, and the mark moves on to index 1, over
    // the 7 from the first push.
    EXPECT_EQ(ring[0], 9);
    EXPECT_EQ(ring[1], 0xFF);
}

} // namespace
} // namespace q3v::ide::app
