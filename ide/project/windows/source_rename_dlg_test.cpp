// The source-file rename dialogs offscreen: the list and its controls, the one-file and
// several-files forms reached from it, the comment symbol, E1007, label editing, applying to
// the document and the sizes the application keeps.
#include "ide/document/testing/null_document_host.h"
#include "ide/project/windows/source_rename_dlg.h"

#include "ide/document/doc_messages.h"
#include "ide/document/member_source.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/windows/comment_symbol_dlg.h"
#include "ui/core/prompt.h"
#include "ui/qt/report_list.h"
#include "ui/testing/dialog_script.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using tools::kIdcCommentFormat;
using tools::kIddCommentSymbol;
using ui::testing::DialogScripts;

// Runs the source rename dialogs without a user and compares the list rows, the state lent to the
// dialog and the title lines of the document. Each test builds a small tree in a Fixture, passes
// its state to a CSrcRenameDlg through View() and calls the dialog's handlers directly. Dialogs
// opened by a handler are played from DialogScripts, so their steps must be queued before the call
// that opens them. Messages of the rename code land in Prompts, while those of the comment symbol
// dialog go through the scripted prompts.
struct Prompts : SrcRenamePrompts {
    // Messages and beeps share one list in the order they came, so an empty list proves that
    // neither happened.
    std::vector<std::string> shown;
    void ShowError(int id, const std::vector<std::string>& args) override {
        shown.push_back(FormatMessage(id, args));
    }
    void Beep() override { shown.push_back("beep"); }
    int Ask(int id, const std::string& name, const char*, bool& checked) override {
        shown.push_back(FormatMessage(id, {name}));
        checked = false;
        return kSrcAnswerYes;
    }
};

// Must outlive the dialog, which works on its members. The member order matters too: dir is
// initialised from tmp, and doc is built on host and docHost and is destroyed before them.
struct Fixture {
    QTemporaryDir tmp;
    std::string dir = tmp.path().toStdString();
    testing::RecordingHost host;
    NullDocumentHost docHost;
    std::unique_ptr<CQuilloDoc> doc;
    std::vector<std::string> oldPaths;
    SrcRenameEntryList entries;
    SrcRenamePairList pairs;
    bool deleteOld = false;
    int32_t lastNoSplit = 0;
    bool saveMode = false;
    Prompts prompts;
    SrcRenameSizes sizes;

    explicit Fixture(const char* tree = "+|/* main */\n  |int\ta;\n+|; boot\n  |nop\n") {
        doc = std::make_unique<CQuilloDoc>(host, host, docHost);
        doc->AllocInitialBlocks();
        std::string error;
        EXPECT_TRUE(testing::LoadTree(*doc, tree, &error)) << error;
        doc->GetBuffer()->SetPathName(dir + "/prog.qlw");
        doc->GetBuffer()->SetNativeDocument();
        int n = 0;
        // Title lines get their file in document order: the first main.c, each later one boot.asm.
        for (LINENODE* l = doc->GetBuffer()->firstLine; l; l = l->next)
            if (IsTitleLine(l)) SetLineAtomText(l, dir + (n++ ? "/boot.asm" : "/main.c"));
    }
    // Entries, pairs and flags changed by the dialog are read back from the fixture, so the view
    // has to refer to these members and not to copies.
    SrcRenameViewState View() { return {entries, pairs, oldPaths, deleteOld, lastNoSplit, saveMode}; }
    LINENODE* Line(const std::string& text) { return testing::FindLine(*doc, text); }
};

// One line per row, "path | title text", so a single comparison checks the number of rows, their
// order and both columns. A missing list gives an empty string.
std::string Rows(CSrcRenameDlg& d) {
    std::string s;
    auto* list = d.ItemAs<ui::ReportList>(kIdcSrcList);
    for (int i = 0; list && i < list->ItemCount(); ++i)
        s += list->ItemText(i, 0) + " | " + list->ItemText(i, 1) + "\n";
    return s;
}

TEST(SourceRenameDialog, ListRenamesOneFileAndAppliesToTheTitles) {
    Fixture f;
    // Whatever the script player reports as wrong becomes a failure of this test.
    DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kIddSrcRename); // driven by the test itself
    CSrcRenameDlg d(*f.doc, f.View(), f.prompts, f.sizes);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.windowTitle().toStdString(), "ｿｰｽ･ﾌｧｲﾙ名の変更");
    auto* list = d.ItemAs<ui::ReportList>(kIdcSrcList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ColumnTitle(0), "ｿｰｽ･ﾌｧｲﾙ名");
    EXPECT_EQ(list->ColumnTitle(1), "ﾀｲﾄﾙ内容");
    // The widths used when no sizes were kept from an earlier dialog; the last test presets 80 and
    // gets 80.
    EXPECT_EQ(list->ColumnWidthAt(0), 120);
    EXPECT_EQ(list->ColumnWidthAt(1), 400);
    EXPECT_EQ(Rows(d), f.dir + "/main.c | /* main */\n" + f.dir + "/boot.asm | ; boot\n");
    EXPECT_EQ(d.ItemText(kIdcSrcNoSplit), "ｿｰｽ･ﾌｧｲﾙは分割しない(&R)");
    EXPECT_EQ(d.ItemText(kIdcSrcDeleteOld), "変更前のｿｰｽ･ﾌｧｲﾙを削除する(&M)");
    // The list starts empty in the fixture, so creating the dialog filled it, in row order and
    // before any rename.
    EXPECT_EQ(f.oldPaths, (std::vector<std::string>{f.dir + "/main.c", f.dir + "/boot.asm"}));

    // The one-file form of row 1: its name chosen with line comments.
    list->SetSelected(1, true);
    // The typed name has no folder, yet the row ends up as the scratch folder plus "/start.s": the
    // folder of boot.asm is kept.
    scripts.For(kIddSrcFileRename)
        .SetText(kIdcSrcName, "")
        .SetText(kIdcSrcName, "start.s")
        .Check(kIdcSrcKindFirst)
        .Press(1);
    d.OnDblClk();
    EXPECT_EQ(scripts.runs(kIddSrcFileRename), 1);
    EXPECT_EQ(Rows(d), f.dir + "/main.c | /* main */\n" + f.dir + "/start.s | ; boot\n");
    // The selection survives the update of the row, so a further command would still act on row 1.
    EXPECT_TRUE(list->IsSelected(1));
    EXPECT_FALSE(list->IsSelected(0));

    // Label editing checks the text before the row takes it.
    const std::string same = f.dir + "/START.S";
    // Row 1 already holds "/start.s", and "/START.S" is refused for row 0 as the same file: names
    // that differ only in case collide.
    EXPECT_FALSE(d.EndLabelEdit(0, &same));
    EXPECT_EQ(f.prompts.shown,
              std::vector<std::string>{"E1009: 同じｿｰｽ･ﾌｧｲﾙ名に変更しようとしました。\r\n"
                                       "別のﾌｧｲﾙ名を指定してください。"});

    // Only the check state is set, with no click command for the box; deleteOld must still be true
    // after the apply.
    d.CheckButton(kIdcSrcDeleteOld, 1);
    EXPECT_TRUE(d.OnCommand(kIdcSrcApply, ui::kBnClicked));
    EXPECT_EQ(d.result(), ui::kIdOk);
    LINENODE* boot = f.Line("; boot");
    EXPECT_EQ(LineAtomText(boot), f.dir + "/start.s");
    // The comment kind picked in the one-file form is kept in the title line's flag bits, beside
    // the atom text that holds the path.
    EXPECT_EQ(GetLineFlags(boot) & kSrcCommentKindMask, 0x02000000u);
    EXPECT_TRUE(IsLineModified(boot));
    EXPECT_TRUE(f.doc->GetBuffer()->IsModified());
    EXPECT_TRUE(f.deleteOld);
    // Both files give a pair although only boot.asm got a new name; the last pair carries the
    // renamed path.
    ASSERT_EQ(f.pairs.size(), 2u);
    EXPECT_EQ(f.pairs.back().path, f.dir + "/start.s");
    // The application keeps the size and the column widths.
    EXPECT_EQ(f.sizes.nameColumn, 120);
    EXPECT_GT(f.sizes.cx, 0);
}

TEST(SourceRenameDialog, SeveralFilesAndTheCommentSymbol) {
    Fixture f;
    DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kIddSrcRename); // driven by the test itself
    CSrcRenameDlg d(*f.doc, f.View(), f.prompts, f.sizes);
    ASSERT_TRUE(d.Create());
    // With more than one row selected, OnRename opens the several-files form instead of the
    // one-file form.
    EXPECT_TRUE(d.OnCommand(kIdcSrcSelectAll, ui::kBnClicked));
    // The symbol needs exactly one "%s": two, then none, are refused; Cancel of the symbol
    // leaves no kind checked; the second time it is taken.
    scripts.For(kIddMultiSrcRename)
        .SetText(kIdcSrcName, "txt")
        .Press(kIdcSrcSymbolSet)
        .Press(kIdcSrcSymbolSet)
        .Press(1);
    // Scripts for the same dialog are used up in order: the first opening is cancelled, the second
    // plays the three attempts queued next.
    scripts.For(kIddCommentSymbol).Press(2);
    // "; %s %S" counts as two places for the path, so the letter's case does not matter, and gives
    // E1012. ";" has none and gives E1011. "; %s" has exactly one and closes the dialog.
    scripts.For(kIddCommentSymbol)
        .SetText(kIdcCommentFormat, "; %s %S")
        .Press(1)
        .SetText(kIdcCommentFormat, ";")
        .Press(1)
        .SetText(kIdcCommentFormat, "; %s")
        .Press(1);
    ui::ScriptedPrompts symbolPrompts;
    // The two refusals must come in this order; each is answered with OK and leaves the symbol
    // dialog open for the next text.
    symbolPrompts.Expect(2055, ui::kIdOk).Expect(2072, ui::kIdOk);
    d.OnRename();
    EXPECT_EQ(scripts.runs(kIddMultiSrcRename), 1);
    EXPECT_EQ(scripts.runs(kIddCommentSymbol), 2);
    EXPECT_TRUE(symbolPrompts.done());
    std::vector<std::string> shown;
    for (const ui::PromptRequest& r : symbolPrompts.shown()) shown.push_back(r.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"E1012: \"%s\" は複数個含めることはできません。",
                                               "E1011: Orvexがﾊﾟｽを挿入するための文字列 \"%s\" の記述が"
                                               "見つかりません。"}));
    EXPECT_TRUE(f.prompts.shown.empty());
    // The text typed in the several-files form is an extension: main.c becomes main.txt and
    // boot.asm becomes boot.txt, with folder and base name kept.
    EXPECT_EQ(Rows(d), f.dir + "/main.txt | /* main */\n" + f.dir + "/boot.txt | ; boot\n");
    // The form's choice goes to every selected entry, both the kind bits and the symbol text.
    for (const SrcRenameEntry& e : f.entries) {
        EXPECT_EQ(e.flags & kSrcCommentKindMask, 0x10000000u);
        EXPECT_EQ(e.userSymbol, "; %s");
    }
    // The entries already hold the new names at this point; only the apply command carries them
    // into the title lines.
    EXPECT_TRUE(d.OnCommand(2, ui::kBnClicked));
    // Cancel leaves the document as it was.
    EXPECT_EQ(LineAtomText(f.Line("/* main */")), f.dir + "/main.c");
}

TEST(SourceRenameDialog, CancelledSymbolOfFilesOfDifferentKindsLeavesNoKindChosen) {
    Fixture f;
    LINENODE* boot = f.Line("; boot");
    // Set before the dialog is created, so that the two entries start with different kinds: 0 for
    // main.c and 0x04000000 for boot.asm.
    SetLineFlags(boot, GetLineFlags(boot) | 0x04000000);
    DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kIddSrcRename);
    CSrcRenameDlg d(*f.doc, f.View(), f.prompts, f.sizes);
    ASSERT_TRUE(d.Create());
    d.OnCommand(kIdcSrcSelectAll, ui::kBnClicked);
    // Choosing the user kind opens the symbol dialog, whose script cancels it; the form is then
    // accepted with no kind chosen.
    scripts.For(kIddMultiSrcRename).Press(kIdcSrcKindUser).Press(1);
    scripts.For(kIddCommentSymbol).Press(2);
    d.OnRename();
    EXPECT_EQ(scripts.runs(kIddCommentSymbol), 1);
    std::vector<uint32_t> kinds;
    for (const SrcRenameEntry& e : f.entries) kinds.push_back(e.flags & kSrcCommentKindMask);
    // Accepting without a kind must leave each entry's own kind alone instead of giving both the
    // same one.
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0u, 0x04000000u}));
    d.OnCommand(2, ui::kBnClicked);
}

TEST(SourceRenameDialog, TopLevelTextKeepsOneFile) {
    // "loose" stands on the top level with nothing below it, which rules out one file per title.
    Fixture f("|loose\n+|/* main */\n  |int a;\n");
    f.doc->singleSourcePath = f.dir + "/whole.c";
    CSrcRenameDlg d(*f.doc, f.View(), f.prompts, f.sizes);
    // The model is set by hand before Create, because the controls take their first state from it.
    d.m_model.noSplit = 1;
    d.m_model.forcedSingle = true;
    // Changed after the dialog's constructor ran and still honoured, so the sizes are read through
    // a reference when the window is created.
    f.sizes = {500, 300, 80, 200};
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.IsButtonChecked(kIdcSrcNoSplit), 1);
    // Without a split there is one row: the document's single source path beside the text of the
    // first line.
    EXPECT_EQ(Rows(d), f.dir + "/whole.c | loose\n");
    EXPECT_EQ(d.ItemAs<ui::ReportList>(kIdcSrcList)->ColumnWidthAt(0), 80);
    // CheckButton changes only the box; the command after it stands for the user's click. The
    // handler refuses with E1007 and checks the box again.
    d.CheckButton(kIdcSrcNoSplit, 0);
    d.OnCommand(kIdcSrcNoSplit, ui::kBnClicked);
    EXPECT_EQ(d.IsButtonChecked(kIdcSrcNoSplit), 1);
    ASSERT_EQ(f.prompts.shown.size(), 1u);
    EXPECT_EQ(f.prompts.shown[0],
              "E1007:下位の階層を持たない第1階層行があるので、ｿｰｽ･ﾌｧｲﾙを分割することができません。");
    d.OnCommand(2, ui::kBnClicked);
}

} // namespace
} // namespace q3v::ide
