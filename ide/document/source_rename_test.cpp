// The rules of the source-file rename dialogs on real documents and files: the list, the
// one-file and several-files checks in their order with the texts they show, label editing,
// applying, and what the next save writes and deletes.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_test_support.h"
#include "ide/document/source_rename.h"
#include "ide/editor/line_functions.h"
#include "ide/util/file_util.h"

#include <deque>
#include <set>
#include <sys/stat.h>

namespace q3v::ide::testing {
namespace {

// Two top-level layers. The nested f(void) layer gets no file of its own, so the list built from
// this tree has two rows, main.c and boot.asm.
const char* const kTwoLayers = "+|/* main.c */\n  |int\ta;\n  +|void f(void)\n    |{\n    |}\n"
                               "+|; boot\n  |\tnop\n";

// Stands in for the message boxes. What would be shown goes into `log` in order, so a test can
// check both the texts and that nothing further appeared.
struct Asked : SrcRenamePrompts {
    std::vector<std::string> log;
    // Answers of the questions: end code and the check box.
    std::deque<std::pair<int, bool>> answers;
    // Compared as exact path strings. A test marks a file read-only here without changing its
    // permissions on disk.
    std::set<std::string> readOnly;

    void ShowError(int id, const std::vector<std::string>& args) override {
        log.push_back(FormatMessage(id, args));
    }
    void Beep() override { log.push_back("beep"); }
    int Ask(int id, const std::string& name, const char* checkText, bool& checked) override {
        // The check box text is logged in brackets, which lets a test tell the several-files
        // question from the plain one.
        log.push_back(FormatMessage(id, {name}) + (checkText ? std::string(" [") + checkText + "]" : ""));
        // With no answer queued the result is 11, which is not kSrcAnswerYes, so a question a test
        // did not plan for counts as refused. The pair is copied here because the next line
        // removes it from the queue.
        auto [code, box] = answers.empty() ? std::pair{11, false} : answers.front();
        if (!answers.empty()) answers.pop_front();
        checked = box;
        return code;
    }
    bool FileIsReadOnly(const std::string& p) override { return readOnly.count(p) > 0; }
    std::string Log() const {
        std::string s;
        for (const auto& l : log) s += (s.empty() ? "" : " || ") + l;
        return s;
    }
};

// A saved document with a filled model. The model refers to the lists and flags declared above it;
// being declared last, it is destroyed before them.
struct Rename : QlwDocFixture {
    ScratchDir dir;
    std::vector<std::string> oldPaths;
    SrcRenameEntryList entries;
    SrcRenamePairList pairs;
    bool deleteOld = false;
    int32_t lastNoSplit = 0;
    bool saveMode = false;
    Asked ask;
    std::unique_ptr<CSrcRenameModel> model;

    explicit Rename(const char* tree = kTwoLayers) {
        Load(tree, dir / "prog.qlw");
        // The first save gives every layer its source beside the document.
        EXPECT_EQ(doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1) << prompts.Shown();
        model = std::make_unique<CSrcRenameModel>(
            *doc, SrcRenameViewState{entries, pairs, oldPaths, deleteOld, lastNoSplit, saveMode},
            ask);
        // The order matters: RememberOldPaths reads the entries that FillList has just made.
        model->FillList();
        model->RememberOldPaths();
    }
    std::string Rows() const {
        std::string s;
        for (const auto& r : model->rows) {
            std::string p = r.path;
            // Replaces the scratch folder by "$", so expected texts do not depend on where it
            // lies. With the folder "/t", "/t/main.c" loses three characters and becomes
            // "$/main.c".
            if (p.rfind(dir.path() + "/", 0) == 0) p = "$/" + p.substr(dir.path().size() + 1);
            s += p + " <" + r.title + ">\n";
        }
        return s;
    }
};

const std::string kE1007 = "E1007:下位の階層を持たない第1階層行があるので、ｿｰｽ･ﾌｧｲﾙを分割することができません。";
const std::string kE1008 = "E1008: ﾌｧｲﾙ名には次の文字は、使えません。\r\n            \\ / : * ? \" < > |";
const std::string kE1009 = "E1009: 同じｿｰｽ･ﾌｧｲﾙ名に変更しようとしました。\r\n別のﾌｧｲﾙ名を指定してください。";
const std::string kE1010 = "E1010: ﾌｧｲﾙ名が設定されていません。";
const std::string kE1021 = "E1021: 不適切な拡張子を指定しました。\r\n拡張子を変更してください。";
// The folder appears as it was passed to the check, including its final '/', and may be empty.
std::string E1000(const std::string& folder) {
    return "E1000: " + folder +
           "\r\n\r\n指定したﾊﾟｽが見つかりません。\r\n正しいﾊﾟｽを指定しているか調べてください。";
}
// Takes the bare file name, as ConfirmExisting strips the folder before asking.
std::string Q2006(const std::string& name) {
    return "Q2006: QLW生成ｿｰｽ･ﾌｧｲﾙ " + name + " と同名のﾌｧｲﾙが存在します。\r\nこの名前に変更しますか？";
}
std::string Q2007(const std::string& name) {
    return "Q2007: QLW生成ｿｰｽ･ﾌｧｲﾙ " + name +
           " と同名の読み取り専用属性のﾌｧｲﾙが存在します。\r\nこの名前に変更しますか？";
}

// Checks that rows, entries and remembered paths agree after the first fill, then what changes
// when the same document is listed as one file.
TEST(SourceRename, ListOfSplitAndOfOneSourceFile) {
    Rename r;
    EXPECT_EQ(r.Rows(), "$/main.c </* main.c */>\n$/boot.asm <; boot>\n");
    ASSERT_EQ(r.entries.size(), 2u);
    EXPECT_EQ(r.entries.front().folder, r.dir.path() + "/");
    EXPECT_EQ(r.entries.front().name, "main.c");
    EXPECT_EQ(r.entries.front().line, r.Line("/* main.c */"));
    EXPECT_EQ(r.oldPaths, (std::vector<std::string>{r.dir / "main.c", r.dir / "boot.asm"}));

    // Not split: one row, the single source path and the first line's text; a user kind
    // without the document's symbol reads as the block comment.
    r.doc->singleSourcePath = r.dir / "whole.c";
    SetLineFlags(r.Line("/* main.c */"),
                 (GetLineFlags(r.Line("/* main.c */")) & ~kSrcCommentKindMask) | 0x10000000);
    // Row 1 exists in the split list but not in the list of one row, so the refill has to bring
    // this back to 0.
    r.model->lastItem = 1;
    ASSERT_TRUE(r.model->SetNoSplit(true));
    EXPECT_EQ(r.Rows(), "$/whole.c </* main.c */>\n");
    EXPECT_EQ(r.model->lastItem, 0);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries.front().flags & kSrcCommentKindMask, 0x01000000u);
    // The paths from before any change stay as first taken.
    r.model->RememberOldPaths();
    EXPECT_EQ(r.oldPaths.size(), 2u);
}

// The refusal must leave the state alone as well as show its message, hence the check of `noSplit`
// at the end.
TEST(SourceRename, TopLevelTextLineKeepsTheDocumentInOneFile) {
    Rename r("|loose text\n+|/* main.c */\n  |int a;\n");
    // Set by hand, because FillList does not work this out from the loose line.
    r.model->forcedSingle = true;
    r.model->noSplit = 1;
    EXPECT_FALSE(r.model->SetNoSplit(false));
    EXPECT_EQ(r.ask.Log(), kE1007);
    EXPECT_EQ(r.model->noSplit, 1);
}

// Several cases break more than one rule, and the log shows which check spoke first. "a|b.c" in a
// missing folder must give the character message alone.
TEST(SourceRename, OneFileChecksInTheirOrder) {
    struct Case {
        const char* what;
        std::string folder; // "$" the document's folder
        std::string name;
        // Null when the fixture needs no preparation, otherwise run before the form is taken.
        std::function<void(Rename&)> setup;
        std::function<std::string(Rename&)> expect; // the messages shown
        bool close;
        bool resetName;
        SrcFocus focus;
    };
    auto none = [](Rename&) { return std::string(); };
    const std::vector<Case> cases = {
        {"own path in other case closes at once", "$", "MAIN.C", nullptr, none, true, false,
         SrcFocus::none},
        {"a forbidden character comes before the missing folder", "/nonexistent-q3v/", "a|b.c",
         nullptr, [](Rename&) { return kE1008; }, false, false, SrcFocus::name},
        {"missing folder", "/nonexistent-q3v/", "a.c", nullptr,
         [](Rename&) { return E1000("/nonexistent-q3v/"); }, false, false, SrcFocus::folder},
        {"a relative folder only beeps", ".", "a.c", nullptr, [](Rename&) { return std::string("beep"); },
         false, false, SrcFocus::folder},
        {"empty name", "$", "", nullptr, [](Rename&) { return kE1010; }, false, true, SrcFocus::name},
        {"native extension in capitals", "$", "a.QLW", nullptr, [](Rename&) { return kE1021; },
         false, true, SrcFocus::name},
        {"backup extension in capitals", "$", "a.BKL", nullptr, [](Rename&) { return kE1021; },
         false, true, SrcFocus::name},
        {"the name of another row in any case", "$", "BOOT.ASM", nullptr,
         [](Rename&) { return kE1009; }, false, true, SrcFocus::name},
        {"a path past 260 characters stays without a message", "$", std::string(260, 'x') + ".c",
         nullptr, none, false, false, SrcFocus::none},
        {"an existing file: yes renames", "$", "old.c",
         [](Rename& r) {
             // The file must really exist, since CheckOneFile asks its question only after finding
             // it on disk.
             WriteFile(r.dir / "old.c", "x");
             r.ask.answers = {{10, false}};
         },
         [](Rename&) { return Q2006("old.c"); }, true, false, SrcFocus::none},
        {"an existing file: no keeps the dialog", "$", "old.c",
         [](Rename& r) {
             WriteFile(r.dir / "old.c", "x");
             r.ask.answers = {{11, false}};
         },
         [](Rename&) { return Q2006("old.c"); }, false, true, SrcFocus::name},
        {"a read-only file asks Q2007", "$", "ro.c",
         [](Rename& r) {
             WriteFile(r.dir / "ro.c", "x");
             // The file is also written above: being listed as read-only chooses which question is
             // asked, not whether one is asked.
             r.ask.readOnly = {r.dir / "ro.c"};
             r.ask.answers = {{10, false}};
         },
         [](Rename&) { return Q2007("ro.c"); }, true, false, SrcFocus::none},
        {"with the question switched off an existing file is taken", "$", "old.c",
         [](Rename& r) {
             WriteFile(r.dir / "old.c", "x");
             r.model->askOverwrite = false;
         },
         none, true, false, SrcFocus::none},
        {"a new name in the folder closes", "$", "app.c", nullptr, none, true, false,
         SrcFocus::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, so files, queued answers and switches from one cannot
        // affect the next.
        Rename r;
        if (c.setup) c.setup(r);
        SrcOneFileForm f = r.model->OneFileFormFor(0);
        EXPECT_EQ(f.currentName, "main.c");
        // "$" stands for the scratch folder with its '/'; other folders are used as written, among
        // them the relative "." that must only beep.
        f.folder = c.folder == "$" ? r.dir.path() + "/" : c.folder;
        f.newName = c.name;
        // The long name has 260 letters and ".c", so its path is over the limit even before the
        // folder is added. It must come back with neither message nor focus.
        const SrcCheckResult got = r.model->CheckOneFile(f);
        EXPECT_EQ(r.ask.Log(), c.expect(r));
        EXPECT_EQ(got.close, c.close);
        EXPECT_EQ(got.resetName, c.resetName);
        EXPECT_EQ(got.focus, c.focus);
    }
}

// Follows one form from filling through checking to applying, and looks at the row and the entry
// separately.
TEST(SourceRename, OneFileOkTakesFolderKindAndStructure) {
    Rename r;
    ::mkdir((r.dir / "src").c_str(), 0755);
    r.model->lastItem = 0;
    SrcOneFileForm f = r.model->OneFileFormFor(0);
    EXPECT_EQ(f.radio, 1); // the layer was made as C with the block comment
    EXPECT_EQ(f.structure, 0);
    // The folder was created above because CheckOneFile refuses one that does not exist.
    f.folder = r.dir / "src/";
    f.newName = "app.c";
    f.radio = 4;
    // 22 characters, of which the first 16 are kept, ending in the middle of "more".
    f.userSymbol = "/* %s */ and more text";
    f.structure = 1;
    ASSERT_TRUE(r.model->CheckOneFile(f).close);
    r.model->ApplyOneFile(0, f);
    // The second row is rebuilt by the same call and must still come out in its own folder.
    EXPECT_EQ(r.Rows(), "$/src/app.c </* main.c */>\n$/boot.asm <; boot>\n");
    const SrcRenameEntry& e = r.entries.front();
    EXPECT_EQ(e.folder, r.dir / "src/");
    EXPECT_EQ(e.name, "main.c"); // the name stays; the row holds the new one
    // The user kind 0x10000000 and the structure bit 0x400 together.
    EXPECT_EQ(e.flags & (kSrcCommentKindMask | kSrcKeepStructure), 0x10000400u);
    EXPECT_EQ(e.userSymbol, "/* %s */ and mor");
}

// Covers the form made from differing files, the refusals, and an OK that changes just the folder.
TEST(SourceRename, SeveralFiles) {
    Rename r("+|/* a */\n  |int a;\n+|/* b */\n  |int b;\n+|; c\n  |nop\n");
    auto at = [&](int i) { return std::next(r.entries.begin(), i); };
    // Rows and entries are changed side by side, as the model matches them by position; the loop
    // below gives each entry the folder and name of its row.
    r.model->rows[0].path = r.dir / "a.c";
    r.model->rows[1].path = r.dir / "a.asm";
    r.model->rows[2].path = r.dir / "c.asm";
    for (int i = 0; i < 3; ++i) CFileUtil::SplitPath(r.model->rows[size_t(i)].path, &at(i)->folder, &at(i)->name);
    // The first two entries get different kinds, and the second alone gets the structure bit.
    // Their rows are selected, so the form has to report both values as mixed.
    at(0)->flags = (at(0)->flags & ~kSrcCommentKindMask) | 0x02000000;
    at(1)->flags = (at(1)->flags & ~kSrcCommentKindMask) | 0x04000000 | kSrcKeepStructure;
    r.model->rows[0].selected = r.model->rows[1].selected = true;

    // Different kinds, structure values and extensions: nothing chosen, structure 2.
    SrcMultiFileForm f = r.model->MultiFileForm();
    EXPECT_EQ(f.radio, -1);
    EXPECT_EQ(f.structure, 2);
    EXPECT_EQ(f.folder, r.dir.path() + "/");
    EXPECT_EQ(f.extension, "");

    struct Case {
        const char* what;
        std::string extension, folder;
        std::function<std::string(Rename&)> expect;
        bool close;
        SrcFocus focus;
    } cases[] = {
        {"a.c and a.asm to c", "c", r.dir.path(), [](Rename&) { return kE1009; }, false,
         SrcFocus::extension},
        {"the backup extension", "BKL", r.dir.path(), [](Rename&) { return kE1021; }, false,
         SrcFocus::extension},
        {"an empty folder counts as missing", "", "", [](Rename&) { return E1000(""); }, false,
         SrcFocus::folder},
        {"relative folder", "", ".", [](Rename&) { return std::string("beep"); }, false,
         SrcFocus::folder},
        {"a.c and a.asm to s", "s", r.dir.path(), [](Rename&) { return kE1009; }, false,
         SrcFocus::extension},
        {"each keeps its extension", "", r.dir.path(), [](Rename&) { return std::string(); }, true,
         SrcFocus::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.ask.log.clear();
        SrcMultiFileForm g = f;
        // Both collisions are covered: with "c", a.asm meets a.c, which keeps its name; with "s",
        // it meets the a.s that a.c has just become. With an empty extension the names stay as
        // they are and are not compared.
        g.extension = c.extension;
        g.folder = c.folder;
        const SrcCheckResult got = r.model->CheckMultiFile(g);
        EXPECT_EQ(r.ask.Log(), c.expect(r));
        EXPECT_EQ(got.close, c.close);
        EXPECT_EQ(got.focus, c.focus);
    }

    // OK without a kind or structure chosen keeps each file's own; the folder is new.
    ::mkdir((r.dir / "out").c_str(), 0755);
    // Given without a final '/'. The entry's folder still ends in one below, because it is split
    // from the joined path.
    f.folder = r.dir / "out";
    r.model->ApplyMultiFile(f);
    // The third row was not selected and stays in the old folder.
    EXPECT_EQ(r.Rows(), "$/out/a.c </* a */>\n$/out/a.asm </* b */>\n$/c.asm <; c>\n");
    EXPECT_EQ(at(0)->flags & (kSrcCommentKindMask | kSrcKeepStructure), 0x02000000u);
    // Structure 2 neither sets nor clears the bit, so 0x400 survives along with the semicolon
    // kind.
    EXPECT_EQ(at(1)->flags & (kSrcCommentKindMask | kSrcKeepStructure), 0x04000400u);
    EXPECT_EQ(at(1)->folder, r.dir / "out/");
    EXPECT_EQ(at(1)->name, "a.asm");
}

// Follows the two overwrite switches through the several-files form, the one-file form and label
// editing.
TEST(SourceRename, SeveralFilesQuestionWithItsBoxStopsAskingForTheDialog) {
    Rename r;
    WriteFile(r.dir / "main.txt", "x");
    WriteFile(r.dir / "boot.txt", "x");
    r.model->rows[0].selected = r.model->rows[1].selected = true;
    SrcMultiFileForm f = r.model->MultiFileForm();
    f.folder = r.dir.path();
    f.extension = "txt";
    f.radio = 3;
    f.structure = 1;
    // One answer for two existing files. Had boot.txt been asked about too, the fake would have
    // answered 11 and the row would have kept boot.asm.
    r.ask.answers = {{10, true}};
    r.model->ApplyMultiFile(f);
    EXPECT_EQ(r.ask.Log(), Q2006("main.txt") + " [" + kSrcDontAskExistsText + "]");
    EXPECT_EQ(r.Rows(), "$/main.txt </* main.c */>\n$/boot.txt <; boot>\n");
    for (const SrcRenameEntry& e : r.entries)
        EXPECT_EQ(e.flags & (kSrcCommentKindMask | kSrcKeepStructure), 0x08000400u);
    EXPECT_FALSE(r.model->askOverwrite);
    EXPECT_TRUE(r.model->askOverwriteReadOnly);

    // Later renames in the same dialog take existing writable files without asking.
    r.ask.log.clear();
    WriteFile(r.dir / "taken.c", "x");
    SrcOneFileForm one = r.model->OneFileFormFor(0);
    one.newName = "taken.c";
    EXPECT_TRUE(r.model->CheckOneFile(one).close);
    const std::string label = r.dir / "taken.c";
    // Row 0 still reads main.txt, since CheckOneFile changes no row, so taken.c does not clash
    // with another row here.
    EXPECT_TRUE(r.model->EndLabelEdit(1, &label));
    EXPECT_EQ(r.ask.Log(), "");

    // A refused row is left as it was.
    r.ask.readOnly = {r.dir / "boot.c"};
    WriteFile(r.dir / "boot.c", "x");
    r.model->rows[0].selected = false;
    // Setting the row is enough, because ApplyMultiFile takes the name from the row and not from
    // the entry.
    r.model->rows[1].path = r.dir / "boot.txt";
    f.extension = "c";
    r.ask.answers = {{11, false}};
    r.model->ApplyMultiFile(f);
    EXPECT_EQ(r.ask.Log(), Q2007("boot.c") + " [" + kSrcDontAskReadOnlyText + "]");
    EXPECT_EQ(r.model->rows[1].path, r.dir / "boot.txt");
}

// A refused or cancelled edit must leave the row as it was, and one that is taken must change row
// and entry alike.
TEST(SourceRename, LabelEditing) {
    struct Case {
        const char* what;
        std::function<std::string(Rename&)> text; // null: the edit was cancelled
        std::function<std::string(Rename&)> expect;
        bool taken;
    };
    auto none = [](Rename&) { return std::string(); };
    const std::vector<Case> cases = {
        {"cancelled", nullptr, none, false},
        {"empty", [](Rename&) { return std::string(); }, [](Rename&) { return kE1010; }, false},
        {"unchanged", [](Rename& r) { return r.dir / "main.c"; }, none, false},
        {"native extension", [](Rename& r) { return r.dir / "x.qlw"; }, [](Rename&) { return kE1021; }, false},
        {"forbidden character", [](Rename& r) { return r.dir / "a*b.c"; }, [](Rename&) { return kE1008; }, false},
        {"missing folder", [](Rename&) { return std::string("/nonexistent-q3v/a.c"); },
         [](Rename&) { return E1000("/nonexistent-q3v/"); }, false},
        {"relative folder", [](Rename&) { return std::string("./a.c"); },
         [](Rename&) { return std::string("beep"); }, false},
        {"another row in other case", [](Rename& r) { return r.dir / "Boot.Asm"; },
         [](Rename&) { return kE1009; }, false},
        {"own path in other case is checked as any name", [](Rename& r) { return r.dir / "MAIN.C"; },
         none, true},
        {"an existing file refused", [](Rename& r) {
             // No answer is queued for this file, so the question gets the fake's default 11 and
             // the edit is refused.
             WriteFile(r.dir / "old.c", "x");
             return r.dir / "old.c";
         },
         [](Rename&) { return Q2006("old.c"); }, false},
        {"a new name", [](Rename& r) { return r.dir / "app.c"; }, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rename r;
        // Run before the edit, since the function may also create the file that the edit is to run
        // into.
        const std::string text = c.text ? c.text(r) : std::string();
        const bool taken = r.model->EndLabelEdit(0, c.text ? &text : nullptr);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(r.ask.Log(), c.expect(r));
        EXPECT_EQ(r.model->rows[0].path, taken ? text : r.dir / "main.c");
        if (taken) {
            // Joined again, the entry's folder and name must give the row's text, which shows the
            // two did not drift apart.
            EXPECT_EQ(CFileUtil::AppendPath(r.entries.front().folder, r.entries.front().name), text);
        }
    }
}

// Only the main.c layer is edited, so the boot layer shows that Apply leaves untouched lines
// unmarked.
TEST(SourceRename, ApplySetsTitleAtomsFlagsAndMarks) {
    Rename r;
    LINENODE* main = r.Line("/* main.c */");
    LINENODE* boot = r.Line("; boot");
    SrcOneFileForm f = r.model->OneFileFormFor(0);
    f.newName = "app.c";
    f.radio = 4;
    f.userSymbol = "// %s";
    f.structure = 1;
    r.model->ApplyOneFile(0, f);
    r.model->deleteOld = 1;
    // Cleared after the form was applied to the model, so the modified state found at the end can
    // come only from Apply.
    r.doc->GetBuffer()->ClearModified();
    r.model->Apply();
    EXPECT_TRUE(r.deleteOld);
    EXPECT_EQ(r.lastNoSplit, 0);
    ASSERT_EQ(r.pairs.size(), 2u);
    EXPECT_EQ(r.pairs.front().path, r.dir / "app.c");
    EXPECT_EQ(r.pairs.front().title, "/* main.c */");
    EXPECT_EQ(LineAtomText(main), r.dir / "app.c");
    EXPECT_EQ(LineAtomText(main->firstChild), "// %s");
    EXPECT_EQ(GetLineFlags(main) & (kSrcCommentKindMask | kSrcKeepStructure), 0x10000400u);
    EXPECT_TRUE(IsLineModified(main));
    // Its flags, symbol and path equal what the line already holds and the split has not changed,
    // so nothing marks it.
    EXPECT_FALSE(IsLineModified(boot));
    EXPECT_EQ(LineAtomText(boot), r.dir / "boot.asm");
    EXPECT_TRUE(r.doc->GetBuffer()->IsModified());

    // In save mode only the view's lists take the choices.
    Rename s;
    // The model holds a reference to this flag, so setting it after construction takes effect. The
    // rows were already filled from the document.
    s.saveMode = true;
    s.model->rows[0].path = s.dir / "other.c";
    s.model->Apply();
    EXPECT_EQ(s.pairs.front().path, s.dir / "other.c");
    EXPECT_EQ(LineAtomText(s.Line("/* main.c */")), s.dir / "main.c");
}

// What the save after the dialog writes, and which old files it deletes.
TEST(SourceRename, NextSaveWritesTheNewSourcesAndDeletesTheOldOnes) {
    {
        SCOPED_TRACE("split: one layer renamed with line comments and its structure");
        Rename r;
        SrcOneFileForm f = r.model->OneFileFormFor(0);
        f.newName = "app.c";
        f.radio = 0;
        f.structure = 1;
        ASSERT_TRUE(r.model->CheckOneFile(f).close);
        r.model->ApplyOneFile(0, f);
        r.model->deleteOld = 1;
        r.model->Apply();
        // Read before the save, to compare the layer that was not renamed byte for byte
        // afterwards.
        const std::string boot = ReadFile(r.dir / "boot.asm");
        // The remembered list holds main.c and boot.asm. After the save main.c is gone, while
        // boot.asm, still a source of the document, remains.
        r.host.oldSources = r.oldPaths;
        ASSERT_EQ(r.doc->SaveNativeFile(r.dir / "prog.qlw", nullptr, false), 1) << r.prompts.Shown();
        EXPECT_EQ(r.dir.List(), "app.c boot.asm prog.qlw prog.qlw.bkl");
        ExpectGolden("rename-split.app.c", ReadFile(r.dir / "app.c"));
        EXPECT_EQ(ReadFile(r.dir / "boot.asm"), boot);
    }
    {
        SCOPED_TRACE("not split: the whole document in one file");
        Rename r;
        // Set before SetNoSplit, because the refill takes its one row from this path.
        r.doc->singleSourcePath = r.dir / "whole.asm";
        ASSERT_TRUE(r.model->SetNoSplit(true));
        // Set after SetNoSplit, since the refill loads `deleteOld` from the view again and would
        // drop an earlier choice.
        r.model->deleteOld = 1;
        r.model->Apply();
        r.doc->singleSource = r.model->noSplit != 0; // the view's part after OK
        r.host.oldSources = r.oldPaths;
        ASSERT_EQ(r.doc->SaveNativeFile(r.dir / "prog.qlw", nullptr, false), 1) << r.prompts.Shown();
        // Neither main.c nor boot.asm is a source any more, so both are gone and whole.asm takes
        // their place.
        EXPECT_EQ(r.dir.List(), "prog.qlw prog.qlw.bkl whole.asm");
        ExpectGolden("rename-single.whole.asm", ReadFile(r.dir / "whole.asm"));
    }
}

} // namespace
} // namespace q3v::ide::testing
