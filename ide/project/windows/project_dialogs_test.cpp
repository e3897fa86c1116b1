// The project dialogs offscreen: the choosers give the project of the line picked (also
// for lines that read the same), the rename dialogs refuse what they must and keep the user
// in them, the related-file dialog's usages and filter pairs move together, the insert
// dialog returns a typed group, and the add-source dialog reads list files against their
// own folder, adds a folder's sources and asks to be shown again after one refusal.
#include "ide/project/windows/add_src_dlg.h"
#include "ide/project/messages.h"
#include "ide/project/windows/prj_file_dlgs.h"
#include "ide/project/windows/prj_select_dlgs.h"
#include "ide/project/windows/project_dialog_model.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/windows/testing_dialog_fixture.h"
#include "ui/core/folder_chooser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

namespace q3v::ide {
namespace {

using namespace prjdlg;
using dialogtest::DialogFixture;

// ---- Choosers ----

// Lines that read the same: two projects with one group and title, and "A - B" / "C"
// against "A" / "B - C".
std::vector<ProjectChoice> Ambiguous() {
    // Each entry's index equals its position here, so a case that picks line n of the unfiltered
    // list can expect index n back. Entries 0 and 1 both read "A - X" and entries 2 and 3 both
    // read "A - B - C"; index and path are what tell them apart. The last entry reads like none of
    // the others.
    return {{0, "A", "X", "/w/x1.prj"}, {1, "A", "X", "/w/x2.prj"}, {2, "A - B", "C", "/w/ab.prj"},
            {3, "A", "B - C", "/w/a.prj"}, {4, "G2", "lib", "/w/lib.prj"}};
}

TEST_F(DialogFixture, ChoosersGiveTheProjectOfThePickedLine) {
    struct Case {
        int line;
        int index;
        const char* path;
    } cases[] = {{0, 0, "/w/x1.prj"}, {1, 1, "/w/x2.prj"}, {2, 2, "/w/ab.prj"}, {3, 3, "/w/a.prj"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The current project is the fifth entry, which no case picks, so a result taken from the
        // start line instead of the pick would show up.
        CSelActivePrjDlg active(Ambiguous(), "/w/lib.prj");
        scripts.For(kIdSelActivePrjDlg).Select(kIdcActiveCombo, c.line).Press(1);
        EXPECT_EQ(active.DoModal(), ui::kIdOk);
        EXPECT_EQ(active.resultIndex, c.index);
        EXPECT_EQ(active.resultPath, c.path);

        CSelPrjDlg drop(Ambiguous(), "");
        scripts.For(kIdSelPrjDlg).Select(kIdcProjectList, c.line).Press(1);
        EXPECT_EQ(drop.DoModal(), ui::kIdOk);
        EXPECT_EQ(drop.resultIndex, c.index);
        EXPECT_EQ(drop.resultPath, c.path);
    }
}

TEST_F(DialogFixture, ChoosersStartOnTheCurrentProjectAndFilterByGroup) {
    // Position 1 reads the same as position 0, so the start line has to be found by path. OK is
    // pressed without a selection, which makes the start line itself the result.
    CSelActivePrjDlg active(Ambiguous(), "/w/x2.prj");
    scripts.For(kIdSelActivePrjDlg).Press(1);
    EXPECT_EQ(active.DoModal(), ui::kIdOk);
    EXPECT_EQ(active.resultIndex, 1) << "the current project's own line, not the first that reads alike";
    EXPECT_EQ(active.ItemAs<QComboBox>(kIdcActiveCombo)->count(), 5);

    CSelPrjDlg filtered(Ambiguous(), "");
    filtered.SetGroupFilter("A");
    scripts.For(kIdSelPrjDlg).Select(kIdcProjectList, 2).Press(1);
    EXPECT_EQ(filtered.DoModal(), ui::kIdOk);
    auto* list = filtered.ItemAs<QListWidget>(kIdcProjectList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3) << "group A only, compared with case";
    EXPECT_EQ(list->item(2)->text().toStdString(), "A - B - C");
    EXPECT_EQ(filtered.resultPath, "/w/a.prj");

    CSelPrjDlg open(Ambiguous(), "");
    // This button closes the chooser with its own id as the result, so a caller can tell it from
    // OK and Cancel.
    scripts.For(kIdSelPrjDlg).Press(kIdcOpenSources);
    EXPECT_EQ(open.DoModal(), kIdcOpenSources);
}

TEST_F(DialogFixture, ProjectChoicesComeFromTheWorkspaceInOrder) {
    AddProject("app", "G1", "app");
    AddProject("lib", "G2", "lib");
    std::vector<std::string> lines;
    // The index is appended to the text so that one comparison covers order, text and workspace
    // index together.
    for (const ProjectChoice& c : ProjectChoices(ws)) lines.push_back(c.Line() + "#" + std::to_string(c.index));
    EXPECT_EQ(lines, (std::vector<std::string>{"G1 - app#0", "G2 - lib#1"}));
    const std::vector<ProjectChoice> g2 = ProjectChoices(ws, true, "G2");
    ASSERT_EQ(g2.size(), 1u);
    EXPECT_EQ(g2[0].prjPath, P("lib/lib.prj"));
}

// ---- Rename dialogs ----

TEST_F(DialogFixture, GroupRenameRefusesAndKeepsTheUserInTheDialog) {
    struct Case {
        const char* typed;
        int message; // 0: none
        int result;
        bool changed;
    } cases[] = {
        {"", kMsgNoGroupNameE1409, ui::kIdCancel, false},
        {"G2", msg::kE1410, ui::kIdCancel, false},
        {"G1", 0, ui::kIdOk, false},
        {"New group", 0, ui::kIdOk, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CPrjGroupRenameDlg dlg({"G1", "G2"});
        // The current name decides how a listed name is treated: "G1" is in the list but is the
        // group's own name and passes, while "G2" belongs to another group and is refused.
        dlg.currentName = "G1";
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        // A refusal leaves the dialog open: the Cancel after it is what ends it.
        auto& s = scripts.For(kIdRenameDlg).SetText(kIdcNewName, c.typed).Press(1);
        if (c.message) s.Press(2);
        const int r = dlg.DoModal();
        EXPECT_EQ(r, c.result);
        // The result and the flag are separate: OK on the unaltered "G1" returns kIdOk with
        // changed false, so a caller has to look at changed before it renames anything.
        EXPECT_EQ(dlg.changed, c.changed);
        if (c.changed) {
            EXPECT_EQ(dlg.newName, c.typed);
        }
        EXPECT_TRUE(prompts.done());
    }
}

TEST_F(DialogFixture, TitleChangeTakesTheFileNameForAnEmptyTitle) {
    struct Case {
        // Tells a field that was emptied from one that was left alone. Both rows have an empty
        // typed text, but with false the field keeps the current name "app" and nothing counts as
        // changed.
        bool type;
        const char* typed;
        // For an emptied field this is the file name of projectFile with its extension:
        // "/w/app/app.prj" gives "app.prj". That differs from the current "app", so changed is
        // true although nothing was typed.
        const char* newName;
        bool changed;
    } cases[] = {{true, "", "app.prj", true}, {true, "Application", "Application", true},
                 {false, "", "app", false}, {true, "app", "app", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CPrjTitleChangeDlg dlg;
        dlg.currentName = "app";
        dlg.projectFile = "/w/app/app.prj";
        auto& s = scripts.For(kIdRenameDlg);
        if (c.type) s.SetText(kIdcNewName, c.typed);
        s.Press(1);
        EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
        EXPECT_EQ(dlg.newName, c.newName);
        EXPECT_EQ(dlg.changed, c.changed);
        EXPECT_EQ(dlg.ItemText(kIdcCurrentLabel), kTitleCurrentLabel);
        EXPECT_EQ(dlg.windowTitle().toStdString(), kTitleChangeCaption);
    }
}

// ---- Related files ----

struct RelatedFixture : DialogFixture {
    void SetUp() override {
        DialogFixture::SetUp();
        // The fields are the filter text, the usage, the input flag and whether several files are
        // allowed. The numbers 2, 3 and 7 leave gaps on purpose of the checks below: a usage's
        // position in the list and its type number must not be mixed up, as position 1 is type 3.
        host.registry["Q3V0.ORVEX\\INP_TYPE2"] = "HEX ﾌｧｲﾙ(*.hex)|ﾍｷｻ ﾌｧｲﾙ|1|0";
        host.registry["Q3V0.ORVEX\\INP_TYPE3"] = "ﾏｯﾌﾟ(*.map;*.mp)|ﾏｯﾌﾟ ﾌｧｲﾙ|0|1";
        host.registry["Q3V0.ORVEX\\INP_TYPE7"] = "ﾒﾓ|ﾒﾓ書き|0|0";
        // A value of the same key whose name does not start with INP_TYPE; it must not become a
        // fourth usage.
        host.registry["Q3V0.ORVEX\\OTHER"] = "ignored|x|0|0";
        for (const char* f : {"r/a.hex", "r/b.hex", "r/a.map", "r/b.mp"}) Touch(f);
    }
    std::unique_ptr<CPrjAddRelatedFileDlg> Make() {
        // The flags leave out kOfnAllowMultiSelect, so finding it set later shows that the dialog
        // adds it itself. The series key is passed in its "OX" form although the registry above
        // holds just the "ORVEX" key, so a dialog that skipped the mapping would have no usages at
        // all.
        return std::make_unique<CPrjAddRelatedFileDlg>(true, "", "", ui::kOfnFileMustExist | ui::kOfnHideReadOnly,
                                                       "", nullptr, host, "Q3V0.OX",
                                                       "a title longer than thirty characters", P("r"));
    }
};

TEST_F(RelatedFixture, UsagesFromTheOrvexKeyAndFilterPairsStayAligned) {
    EXPECT_EQ(InputTypesKey("Q3V0.OX"), "Q3V0.ORVEX");
    const std::vector<InputTypeRecord> types = ReadInputTypes(host, "Q3V0.OX");
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0].number, 2u);
    EXPECT_EQ(types[0].flag, 1u);
    EXPECT_TRUE(types[1].several);
    // Each usage gives exactly one text and pattern pair, which keeps list positions equal in the
    // usage box and the file-type box. The third text has no parentheses and still gets a pair,
    // with "*.*"; without it the pairs after it would slip by one.
    EXPECT_EQ(MakeRelatedFilter(types),
              "HEX ﾌｧｲﾙ(*.hex)|*.hex|ﾏｯﾌﾟ(*.map;*.mp)|*.map;*.mp|ﾒﾓ|*.*||");
    EXPECT_EQ(ui::FileDialog::NameFilters(MakeRelatedFilter(types)).size(), 3);

    auto dlg = Make();
    EXPECT_TRUE(dlg->caption().starts_with(std::string(kAddRelatedCaption) + " - a title"));
    // The caption may grow by the three characters of " - " and at most 30 of the title. The title
    // passed in Make() has 37, so it has to be cut.
    EXPECT_LE(dlg->caption().size(), std::string(kAddRelatedCaption).size() + 3 + 30);
    EXPECT_TRUE(dlg->flags() & ui::kOfnAllowMultiSelect) << "a usage takes several files";
    // Picking a usage selects the file type of the same index, and the other way round.
    scripts.For(kIdAddRelatedPanel).Select(kIdcUsage, 1).Press(2);
    dlg->DoModal();
    // filter_index counts from one: usage 1 is the second entry and gives 2. The combo box index
    // checked further down counts from zero.
    EXPECT_EQ(dlg->filter_index(), 2);
    auto dlg2 = Make();
    // The other direction uses the third type, the one without patterns of its own, so the
    // fallback pair has to be aligned as well.
    scripts.For(kIdAddRelatedPanel).Select(ui::kIdFileType, 2).Press(2);
    dlg2->DoModal();
    EXPECT_EQ(qobject_cast<QComboBox*>(dlg2->Item(kIdcUsage))->currentIndex(), 2);
}

TEST_F(RelatedFixture, OneFileUsagesRefuseSeveralFiles) {
    {
        auto dlg = Make();
        prompts.Expect(kMsgSingleUsageE1408, ui::kIdOk);
        // Usage 0 is the HEX type, whose last field is "0", so two quoted names are one too many
        // for it.
        scripts.For(kIdAddRelatedPanel).Select(kIdcUsage, 0).SetText(ui::kIdFileName, "\"a.hex\" \"b.hex\"").Press(1);
        // A refused choice still ends with kIdOk. What marks it is retry set to 1 together with an
        // empty result, so a caller must test retry before it uses the files.
        EXPECT_EQ(dlg->DoModal(), ui::kIdOk);
        EXPECT_EQ(dlg->retry, 1);
        EXPECT_EQ(dlg->GetResultCount(), 0);
    }
    auto dlg = Make();
    scripts.For(kIdAddRelatedPanel).Select(kIdcUsage, 1).SetText(ui::kIdFileName, "\"a.map\" \"b.mp\"").Press(1);
    EXPECT_EQ(dlg->DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg->retry, 0);
    ASSERT_EQ(dlg->GetResultCount(), 2);
    RelatedFileRecord r;
    dlg->GetResult(1, r);
    EXPECT_EQ(r.path, P("r/b.mp"));
    // The type index is the number from the registry value name, 3 for INP_TYPE3, and not the list
    // position 1 that was selected. The input flag is the third field of the same value.
    EXPECT_EQ(r.typeIndex, 3u);
    EXPECT_EQ(r.inputFlag, 0u);
    EXPECT_EQ(r.toolIndex, static_cast<uint32_t>(-1));
    RelatedFileRecord untouched{"keep", 9, 9, 9};
    // The two results have the indexes 0 and 1, so index 2 is past the end. The caller's record
    // then keeps what it held, here the path "keep".
    dlg->GetResult(2, untouched);
    EXPECT_EQ(untouched.path, "keep");
}

// ---- Insert project ----

TEST_F(DialogFixture, InsertProjectReturnsTheChosenOrTypedGroup) {
    // The dialog is opened with kOfnFileMustExist, so the project file has to be on disk before
    // its name is typed.
    Touch("n/n.prj", "[VorazorOvazeri]\r\n");
    const std::string filter = "ﾌﾟﾛｼﾞｪｸﾄ ﾌｧｲﾙ(*.prj)|*.prj||";
    // The first case leaves the preset group alone, the second types a name that is not among G1
    // and G2, and the third shows that an empty group stays empty and is not replaced by the first
    // one in the list.
    struct Case {
        const char* preset;
        bool type;
        const char* typed;
        const char* expected;
    } cases[] = {{"G2", false, "", "G2"}, {"", true, "Brand new", "Brand new"}, {"", false, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CPrjInsertPrjFileDlg dlg(true, "prj", P("n/"), ui::kOfnFileMustExist | ui::kOfnHideReadOnly, filter, nullptr,
                                 {"G1", "G2"}, kHelpInsertPrj);
        dlg.groupName = c.preset;
        auto& s = scripts.For(kIdInsertPrjPanel);
        if (c.type) s.SetText(kIdcGroup, c.typed);
        s.SetText(ui::kIdFileName, "n.prj").Press(1);
        EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
        EXPECT_EQ(dlg.groupName, c.expected);
        // The typed name is bare, so the folder in the path comes from the start folder given to
        // the constructor.
        EXPECT_EQ(dlg.GetPathName(), P("n/n.prj"));
        EXPECT_EQ(dlg.windowTitle().toStdString(), kInsertPrjCaption);
    }
}

// ---- Add sources ----

struct AddSrcFixture : DialogFixture {
    CPrjEntry* prj = nullptr;
    void SetUp() override {
        DialogFixture::SetUp();
        prj = &AddProject("p", "G", "P");
        ws.SetActiveProjectByPath(P("p/p.prj"), kSwitchUser);
        // The tools are loaded for whatever project is current, so the switch has to come first.
        // The source types they bring are what the dialog's filter and checks work with.
        ws.LoadPrjTools(ws.GetCurrentProject(), 0);
        Touch("p/a.c");
        Touch("common/b.c");
        Touch("p/x.c");
        Touch("p/y.c");
        Touch("p/main.asm");
    }
    // The names in registered stand for sources the project already has; the dialog refuses a
    // chosen file that clashes with one of them.
    std::unique_ptr<CAddSrcDlg> Make(std::vector<std::string> registered = {}) {
        auto dlg = std::make_unique<CAddSrcDlg>(true, "", "", ui::kOfnHideReadOnly, nullptr, nullptr, &ws,
                                                P("p/p.prj").c_str(), nullptr, nullptr);
        dlg->SetFileList(registered);
        return dlg;
    }
};

TEST_F(AddSrcFixture, FilterCaptionAndStartFolder) {
    auto dlg = Make();
    // The list-file pair follows the source pair, whose patterns are the types of the loaded
    // tools.
    EXPECT_EQ(dlg->filter_text(), "ｿｰｽ ﾌｧｲﾙ(*.c;*.asm)|*.c;*.asm|ﾘｽﾄ ﾌｧｲﾙ(*.lst;*.csv)|*.lst;*.csv||");
    EXPECT_EQ(dlg->windowTitle, std::string(kAddSrcCaption) + " - P");
    EXPECT_EQ(dlg->currentFolder, P("p/"));
    EXPECT_EQ(dlg->projectFile, P("p/p.prj"));
}

TEST_F(AddSrcFixture, ListFilesAreReadAgainstTheirOwnFolder) {
    // Lines of any length and binary bytes are read without harm; empty fields give no names.
    Touch("p/list/set.lst", "../a.c\r\n\r\n../../common/b.c\r\n");
    // The quotes around the first field are removed, and the empty second field and the line
    // holding just a comma give no names. Since the list lies in p/list, "../x.c" becomes p/x.c.
    Touch("p/list/set.csv", "\"../x.c\",,../y.c\r\n,\r\n");
    Touch("p/list/odd.lst", std::string(6000, 'q') + "\n\x01\x02\xff.c\n");
    struct Case {
        const char* chosen;
        std::vector<std::string> accepted;
    } cases[] = {
        {"list/set.lst", {P("p/a.c"), P("common/b.c")}},
        {"list/set.csv", {P("p/x.c"), P("p/y.c")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The fixture collects the check messages across dialogs, so without this a message from
        // one case would fail the next.
        checkMessages.clear();
        auto dlg = Make();
        scripts.For(kIdAddSrcPanel).SetText(ui::kIdFileName, c.chosen).Press(1);
        EXPECT_EQ(dlg->DoModal(), ui::kIdOk);
        EXPECT_EQ(dlg->acceptedFiles, c.accepted);
        EXPECT_EQ(dlg->retry, 0);
        EXPECT_TRUE(checkMessages.empty());
    }
    bool opened = false;
    const std::vector<std::string> odd = ReadSourceListFile(P("p/list/odd.lst"), opened);
    EXPECT_TRUE(opened);
    // The over-long line is no path; the bytes of the other make one.
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_TRUE(odd[0].ends_with("\x01\x02\xff.c"));
}

TEST_F(AddSrcFixture, OneRejectedNameAsksForTheDialogAgain) {
    auto dlg = Make({P("p/a.c")});
    // The name is already registered through Make(), so it is refused, nothing is accepted and the
    // caller is asked to show the dialog once more.
    scripts.For(kIdAddSrcPanel).SetText(ui::kIdFileName, "a.c").Press(1);
    EXPECT_EQ(dlg->DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg->retry, 1);
    EXPECT_TRUE(dlg->acceptedFiles.empty());
    EXPECT_EQ(checkMessages, (std::vector<int>{CAddFileCheck::kE1415}));

    // Main.c beside main.asm: the same name without extension.
    checkMessages.clear();
    // "Main" and "main" differ in case and the extensions differ too, so this refusal shows that
    // the names are compared without extension and ignoring case. It has its own message,
    // different from the one for a file that is already listed.
    auto again = Make({P("p/main.asm")});
    scripts.For(kIdAddSrcPanel).SetText(ui::kIdFileName, "Main.c").Press(1);
    // The script is played inside DoModal, so creating the file here is early enough for it to
    // exist when the typed name is looked at.
    Touch("p/Main.c");
    EXPECT_EQ(again->DoModal(), ui::kIdOk);
    EXPECT_EQ(again->retry, 1);
    EXPECT_EQ(checkMessages, (std::vector<int>{CAddFileCheck::kE1422}));
}

TEST_F(AddSrcFixture, AnUnreadableListShowsE1001AndTheOtherNamesGoOn) {
    auto dlg = Make();
    prompts.Expect(kMsgFileNotFound, ui::kIdOk);
    GetAddFileCheckDialog() = {}; // the message then goes through the prompt service
    // The missing list stands first, so x.c is accepted only if the loop carries on after the
    // message.
    scripts.For(kIdAddSrcPanel).SetText(ui::kIdFileName, "\"gone.lst\" \"x.c\"").Press(1);
    EXPECT_EQ(dlg->DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg->acceptedFiles, (std::vector<std::string>{P("p/x.c")}));
    ASSERT_FALSE(prompts.shown().empty());
    // The typed name had no folder; the message has to show the full path the dialog tried.
    EXPECT_NE(prompts.shown()[0].text.find(P("p/gone.lst")), std::string::npos);
}

TEST_F(AddSrcFixture, TheFolderButtonAddsTheFoldersSourcesOnly) {
    Touch("f/x.c");
    Touch("f/y.h");
    Touch("f/sub/z.c");
    auto dlg = Make();
    // The folder button closes the dialog with Cancel and leaves a request in folderRequested. The
    // folder is then chosen by a separate call to AddFolderFiles after the dialog has ended.
    scripts.For(kIdAddSrcPanel).Press(kIdcAddFolder);
    EXPECT_EQ(dlg->DoModal(), ui::kIdCancel);
    EXPECT_EQ(dlg->folderRequested, 1);
    ui::ScriptedFolderChooser chooser;
    chooser.Answer(P("f")).Answer("");
    dlg->AddFolderFiles(nullptr);
    EXPECT_EQ(dlg->acceptedFiles, (std::vector<std::string>{P("f/x.c")}));
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].start, P("p/"));
    EXPECT_EQ(chooser.requests()[0].label, kFolderLabel);
    // A cancelled folder choice adds nothing.
    dlg->AddFolderFiles(nullptr);
    // The list was holding x.c from the first call, so an empty list shows that each call starts
    // afresh instead of adding to earlier results.
    EXPECT_TRUE(dlg->acceptedFiles.empty());
}

// ---- Source list editing ----

TEST(SourceListEditTest, ButtonsMovesAndRemovals) {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    struct Case {
        const char* name;
        std::set<int> selected;
        // A pointer to member lets the same loop run Up and Down on a fresh copy of the five
        // items.
        void (SourceListEdit::*op)();
        std::vector<std::string> items;
        std::set<int> after;
    } cases[] = {
        {"up on the first goes to the end", {0}, &SourceListEdit::Up, {"b", "c", "d", "e", "a"}, {4}},
        {"down on the last goes to the top", {4}, &SourceListEdit::Down, {"e", "a", "b", "c", "d"}, {0}},
        {"up in the middle", {2}, &SourceListEdit::Up, {"a", "c", "b", "d", "e"}, {1}},
        {"down in the middle", {2}, &SourceListEdit::Down, {"a", "b", "d", "c", "e"}, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourceListEdit e{five, c.selected};
        (e.*c.op)();
        EXPECT_EQ(e.items, c.items);
        EXPECT_EQ(e.selected, c.after);
    }
    // Removing b and c moves d to index 1, the first removed place, and the selection lands there.
    SourceListEdit middle{five, {1, 2}};
    EXPECT_TRUE(middle.Remove());
    EXPECT_EQ(middle.items, (std::vector<std::string>{"a", "d", "e"}));
    EXPECT_EQ(middle.selected, (std::set<int>{1}));
    // The first removed place is 3, but just three items are left, so the selection falls back to
    // the last one, index 2.
    SourceListEdit tail{five, {3, 4}};
    tail.Remove();
    EXPECT_EQ(tail.selected, (std::set<int>{2}));
    SourceListEdit one{{"a"}, {0}};
    // With one item the first is also the last, so going round to the end leaves the list as it
    // was.
    one.Up();
    EXPECT_EQ(one.items, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(one.Remove());

    using B = SourceListEdit::Buttons;
    EXPECT_EQ((SourceListEdit{}.ButtonStates()), (B{false, false, false, false}));
    EXPECT_EQ((SourceListEdit{five, {}}.ButtonStates()), (B{false, false, false, true}));
    // Moving needs exactly one selected item and at least two in the list: two selected items
    // switch both arrows off here, and a lone item does so in the next check. Remove needs a
    // selection, and removing everything just needs a list that is not empty.
    EXPECT_EQ((SourceListEdit{five, {1, 2}}.ButtonStates()), (B{false, false, true, true}));
    EXPECT_EQ((SourceListEdit{{"a"}, {0}}.ButtonStates()), (B{false, false, true, true}));
    EXPECT_EQ((SourceListEdit{five, {1}}.ButtonStates()), (B{true, true, true, true}));

    SourceListEdit insert{{"a", "b"}, {}};
    insert.Insert({"x", "", "y"});
    EXPECT_EQ(insert.items, (std::vector<std::string>{"x", "y", "a", "b"})) << "no selection: at the top";
    // After the first insertion "a" sits at index 2. Inserting behind it puts "z" at 3, and the
    // selection moves from the anchor to the new item.
    insert.SelectOnly(2);
    insert.Insert({"z"});
    EXPECT_EQ(insert.items, (std::vector<std::string>{"x", "y", "a", "z", "b"}));
    EXPECT_EQ(insert.selected, (std::set<int>{3}));
}

} // namespace
} // namespace q3v::ide
