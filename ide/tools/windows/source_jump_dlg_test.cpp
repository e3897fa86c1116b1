/*
 * Runs the source jump dialog and the file selection of the tag jump by script, without a user. A
 * script is queued for a dialog id before the dialog opens, and one script serves one opening;
 * trouble inside a script is reported through the callback as a test failure. After the dialog
 * closes, the tests compare its members, its controls and the number of openings. The tag jump
 * tests use a temporary folder with real, empty files.
 */
#include "ide/tools/windows/source_jump_dlg.h"
#include "ide/tools/windows/tag_jump_file_select.h"

#include "ide/util/registry_keys.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace q3v::ide::tools {
namespace {

using ui::testing::DialogScripts;

std::vector<std::string> ListTexts(CSourceJumpDlg& d) {
    std::vector<std::string> out;
    if (auto* c = d.ItemAs<QComboBox>(kIdcSourceFile))
        for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
    return out;
}

const std::vector<std::string> kPaths = {"/w/src/main.c", "/w/lib/Util.c"};

TEST(SourceJumpDialog, PathChoiceListsAndIsKeptFromOneRunToTheNext) {
    // Both dialogs below share this registry, which is how the second one sees the choice the
    // first one stored.
    CRegistry registry("Orvex");
    DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    {
        // Names only at first; the box refills the list with the paths, an empty line is
        // refused, and OK stores the choice.
        CSourceJumpDlg d(&registry);
        d.m_paths = kPaths;
        d.m_index = 1;
        // The first Press(1) has to leave the dialog open, since the next two steps of the same
        // script act on it: they enter 12 and press OK again.
        scripts.For(kIddSourceJump)
            .Press(kIdcSourceWithPath)
            .SetText(kIdcSourceLine, "")
            .Press(1)
            .SetText(kIdcSourceLine, "12")
            .Press(1);
        EXPECT_EQ(d.DoModal(), ui::kIdOk);
        EXPECT_EQ(d.windowTitle().toStdString(), "指定ｿｰｽ･ﾌｧｲﾙへｼﾞｬﾝﾌﾟ");
        EXPECT_EQ(ListTexts(d), kPaths);
        EXPECT_EQ(d.m_index, 1);
        EXPECT_EQ(d.m_line, 12);
        EXPECT_EQ(d.GetSelectedFile(), "/w/lib/Util.c");
        // The default 7 is neither of the values the dialog writes, so a missing entry cannot pass
        // for a stored one.
        EXPECT_EQ(registry.GetDword("SourceJump", "WithPath", 7), 1u);
    }
    {
        // The next run shows the paths and starts at line 1; an index outside the list
        // becomes the first; Cancel stores nothing.
        CSourceJumpDlg d(&registry);
        d.m_paths = kPaths;
        d.m_index = 5;
        // The box opens ticked because of the stored 1, so this press unticks it and the list
        // falls back to names. The registry still holds 1 afterwards, as Cancel skips the write in
        // OnOK.
        scripts.For(kIddSourceJump).Press(kIdcSourceWithPath).Press(2);
        EXPECT_EQ(d.DoModal(), ui::kIdCancel);
        EXPECT_EQ(ListTexts(d), (std::vector<std::string>{"main.c", "Util.c"}));
        EXPECT_EQ(d.ItemText(kIdcSourceLine), "1");
        EXPECT_EQ(d.m_index, 0);
        EXPECT_EQ(registry.GetDword("SourceJump", "WithPath", 7), 1u);
    }
    // Without paths the dialog ends at once as cancelled, never shown.
    CSourceJumpDlg empty(&registry);
    EXPECT_EQ(empty.DoModal(), ui::kIdCancel);
    // Two runs in all: the dialog without paths did not use up a script.
    EXPECT_EQ(scripts.runs(kIddSourceJump), 2);
}

TEST(SourceJumpDialog, SelectFileByNameIgnoresCaseElseTakesTheFirst) {
    CSourceJumpDlg d(nullptr);
    d.m_paths = kPaths;
    // The second row differs from the path in case alone. The last two match nothing and fall back
    // to index 0.
    const struct {
        const char* name;
        int index;
    } rows[] = {{"/w/lib/Util.c", 1}, {"/W/LIB/util.C", 1}, {"/w/src/main.c", 0}, {"/w/none.c", 0}, {"", 0}};
    for (const auto& r : rows) {
        // Reset to -1 in each round, so that a result of 0 shows the index was really set.
        d.m_index = -1;
        d.SelectFileByName(r.name);
        EXPECT_EQ(d.m_index, r.index) << r.name;
    }
    // With two paths, 2 is the first index past the end.
    d.m_index = 2;
    EXPECT_EQ(d.GetSelectedFile(), "");
}

class TagJumpFileSelect : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The files stay empty, as the tests look at names only. The extension appears in both
        // cases on purpose: QLW and qlw.
        for (const char* name : {"a.c", "prog.QLW", "other.qlw"}) {
            QFile f(dir.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(TagJumpFileSelect, TitleTypeListOkTextAndTheSourceFileButton) {
    DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    CTagJumpQlwFileSelect d(true, "QLW", Path("*.QLW"), ui::kOfnHideReadOnly | ui::kOfnOverwritePrompt,
                            "Quilloﾌｧｲﾙ(*.qlw)|*.qlw||");
    // The source-file button closes the dialog with the cancel result; m_sourceFile is what tells
    // it from a real cancel.
    scripts.For(kIddTagJumpFileSelect).Press(kIdcTagJumpSourceFile);
    EXPECT_EQ(d.DoModal(), ui::kIdCancel);
    EXPECT_TRUE(d.m_sourceFile);
    EXPECT_EQ(d.windowTitle().toStdString(), "QLWﾌｧｲﾙの選択");
    // The expected filter has a blank before the bracket that the "label|pattern||" text passed in
    // does not have.
    EXPECT_EQ(d.nameFilters(), QStringList{"Quilloﾌｧｲﾙ (*.qlw)"});
    auto* ok = qobject_cast<QPushButton*>(d.Item(ui::kIdOk));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text().toStdString(), "QLWﾌｧｲﾙ(&I)");
    // kOfnHideReadOnly was passed, so the read-only box must not exist.
    EXPECT_EQ(d.Item(ui::kIdReadOnly), nullptr);
}

TEST_F(TagJumpFileSelect, TheChoiceRepeatsUntilALayeredFileOrTheSourceButton) {
    // The outer vector of runs has one entry per opening. In the first row a.c is not a layered
    // file, so the dialog opens again for prog.QLW. In the second row "other" becomes "other.QLW"
    // although the file made above is other.qlw: the extension is added as it stands, not looked
    // up on disk.
    struct Row {
        const char* what;
        std::vector<std::vector<std::pair<int, std::string>>> runs; // per opening: (id, text)
        int result;
        const char* chosen;
    } rows[] = {
        {"a source first, then a layered file in capitals",
         {{{ui::kIdFileName, "a.c"}, {ui::kIdOk, ""}}, {{ui::kIdFileName, "prog.QLW"}, {ui::kIdOk, ""}}},
         kQlwFileChosen, "prog.QLW"},
        {"a name without extension takes QLW", {{{ui::kIdFileName, "other"}, {ui::kIdOk, ""}}},
         kQlwFileChosen, "other.QLW"},
        {"the source-file button", {{{kIdcTagJumpSourceFile, ""}}}, kQlwFileOpenSource, ""},
        {"cancel", {{{ui::kIdCancel, ""}}}, kQlwFileCancelled, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
        for (const auto& run : r.runs) {
            ui::testing::DialogScript& s = scripts.For(kIddTagJumpFileSelect);
            for (const auto& [id, text] : run) {
                // Names are typed with the full folder, so the result does not depend on the
                // current directory.
                if (id == ui::kIdFileName) s.SetText(id, dir.path().toStdString() + "/" + text);
                else s.Press(id);
            }
        }
        std::string chosen;
        EXPECT_EQ(ChooseQlwFileForTagJump(nullptr, chosen), r.result);
        if (r.result == kQlwFileChosen) {
            EXPECT_EQ(chosen, Path(r.chosen));
        }
        // Two openings for the first row and one for the others; an extra or missing repeat shows
        // up here.
        EXPECT_EQ(scripts.runs(kIddTagJumpFileSelect), int(r.runs.size()));
    }
}

} // namespace
} // namespace q3v::ide::tools
