// Saving layered documents: the text forms of member sources, the save matrix (backups,
// Save As, auto-save), the faults a save must not make and the messages it gives.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_format.h"
#include "ide/document/qlw_test_support.h"

#include <sys/stat.h>

namespace q3v::ide {
namespace {

using namespace testing;

constexpr const char* kTwoMembers =
    "+|/* first.c */\n  |int a;\n  +|void f(void)\n    |{\n    |}\n"
    "+|/* second.c */\n  |int b;\n";

// A document that has been saved once, so its file and both member sources exist before a test
// begins. The messages and refreshes of that first save are dropped, and a test sees only what its
// own save causes. dir must stay above path, which is built from it.
struct Saved : QlwDocFixture {
    ScratchDir dir;
    std::string path = dir / "prog.qlw";
    explicit Saved(const char* tree = kTwoMembers) {
        Load(tree, path);
        EXPECT_EQ(doc->SaveNativeFile(path, nullptr, false), 1) << prompts.Shown();
        prompts.shown.clear();
        host.refreshed.clear();
    }
    int Save(bool saveAs = false) { return doc->SaveNativeFile(path, nullptr, saveAs); }
    // Sets the marks an edit leaves, on the line and on the document, without changing the text.
    // The line is found by its present text, so after SetLineString the new text has to be passed.
    void Edit(const std::string& text) {
        MarkLineModified(Line(text));
        doc->GetBuffer()->SetModified();
    }
};

// Tells whether a file was replaced: a new file put in its place has another number even if its
// bytes are the same. A missing file gives 0.
ino_t Inode(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(MemberSource, TextForms) {
    struct Case {
        const char* name;
        const char* tree;
        std::function<void(QlwDocFixture&, const std::string& dir)> setup;
        const char* file;   // member source, relative to the document's folder
        const char* expect; // its text, CR LF shown as '\n'
    } cases[] = {
        {"header one folder up and three closers in one comment",
         "+|/* main.c */\n  +|a\n    +|b\n      +|c\n        |e\n  |d\n",
         [](QlwDocFixture& f, const std::string& dir) {
             ::mkdir((dir + "/src").c_str(), 0755);
             // The source lies in src, so its first line must name the document as seen from
             // there, "../prog.qlw". The folder is made first because a missing one would raise a
             // question.
             SetLineAtomText(f.Line("/* main.c */"), dir + "/src/main.c");
             // With the layers kept, each step down puts an opening marker on the line that takes
             // it: a, b, c and e. The line d is three levels above e, so its one comment holds
             // three closers. The level of d itself is still open at the end and gets none.
             AddLineFlags(f.Line("/* main.c */"), kStyleC | kKeepLayers);
         },
         "src/main.c",
         "/*~../prog.qlw */\n/* main.c */\na\t\t\t/*~~~{ */\nb\t\t\t/*~~~{ */\nc\t\t\t/*~~~{ */\n"
         "e\t\t\t/*~~~{ */\nd\t\t\t/*~~~}~~}~~} */\n"},
        {"assembler header one folder up", "+|; boot\n  |\tnop\n",
         [](QlwDocFixture& f, const std::string& dir) {
             ::mkdir((dir + "/src").c_str(), 0755);
             // The same relative name in the assembler form, where ';' starts the comment and
             // nothing closes it.
             SetLineAtomText(f.Line("; boot"), dir + "/src/boot.asm");
             AddLineFlags(f.Line("; boot"), kStyleAsm);
         },
         "src/boot.asm", ";~../prog.qlw\n; boot\n\tnop\n"},
        {"tabs become blanks, markers too", "+|/* t.c */\n  |a\tb\x81\x40x\n",
         [](QlwDocFixture& f, const std::string&) {
             // Tab stops are 4 apart: the tab after "a" becomes three blanks, and the bytes 0x81
             // 0x40 become two. The text then ends at column 8, and the three tabs before the
             // marker become twelve blanks, up to column 20.
             f.prompts.ints["ChgTabToSpace"] = 1;
             AddLineFlags(f.Line("/* t.c */"), kKeepLayers);
         },
         "t.c", "/*~prog.qlw */\n/* t.c */\na   b  x            /*~~~{ */\n"},
        {"indentation by tabs below level 1", "+|/* i.c */\n  +|two\n    |three\n",
         [](QlwDocFixture&, const std::string&) { SetSourceIndent({0, 1}); },
         "i.c", "/*~prog.qlw */\n/* i.c */\n\ttwo\n\t\tthree\n"},
        {"indentation by blanks of the indent width", "+|/* j.c */\n  +|two\n    |three\n",
         [](QlwDocFixture& f, const std::string&) {
             // The first number picks tabs (0) or blanks (1), the second the level that gets the
             // first step. With {1, 2} "two" at level 1 stays at the edge and "three" at level 2
             // gets one step of 4 blanks; with {0, 1} in the case before they get one and two
             // tabs.
             SetSourceIndent({1, 2});
             f.doc->GetBuffer()->indentWidth = 4;
         },
         "j.c", "/*~prog.qlw */\n/* j.c */\ntwo\n    three\n"},
        {"trailing blanks cut", "+|/* s.c */\n  |code  \t\n",
         [](QlwDocFixture& f, const std::string&) { f.prompts.ints["SpcTabDel"] = 1; },
         "s.c", "/*~prog.qlw */\n/* s.c */\ncode\n"},
        {"no comment in 300 lines is assembler", "+|title\n  |mov a, b\n",
         nullptr, "title.asm", ";~prog.qlw\ntitle\nmov a, b\n"},
        {"symbols only: a numbered name", "+|/* -- */\n  |x;\n", nullptr, "0000.c",
         "/*~prog.qlw */\n/* -- */\nx;\n"},
        {"taken name: numbered", "+|/* main.c */\n  |x;\n",
         [](QlwDocFixture&, const std::string& dir) { WriteFile(dir + "/main.c", "mine"); },
         "main0000.c", "/*~prog.qlw */\n/* main.c */\nx;\n"},
    };
    for (const Case& c : cases) {
        // The indent setting is shared by all documents, so a case must not inherit it from the
        // one before, and the last one must not pass it on to other tests.
        ResetSourceIndent();
        ScratchDir dir;
        QlwDocFixture f;
        f.prompts.answers = {kIdNo}; // a foreign main.c is kept
        f.Load(c.tree, dir / "prog.qlw");
        // Runs after Load, since the setups look lines up by their text, and is null where a case
        // needs none.
        if (c.setup) c.setup(f, dir.path());
        ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1) << c.name;
        std::string text = ReadFile(dir / c.file);
        std::string plain;
        // Only a CR right before an LF is dropped. A stray CR stays in the text and makes the
        // comparison fail.
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
        EXPECT_EQ(plain, c.expect) << c.name;
        // The first LF must have a CR before it. A text with no line end fails as well, because
        // npos and npos + 1 differ.
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << c.name;
    }
    ResetSourceIndent();
}

TEST(MemberSource, NamesAndTheCDecision) {
    ScratchDir dir;
    QlwDocFixture f;
    f.Load("+|/* main.c */\n  |int x;\n+|\t -- \n  |x\n+|数値 表\n  |// c\n", dir / "p.qlw");
    const std::string doc = dir / "p.qlw";
    // With false the result is a full path that is free on disk; with true it is a bare name that
    // takes no account of the folder. A title of symbols only gives the number 0000 in the first
    // form and "Untitled" in the second.
    EXPECT_EQ(f.doc->MakeMemberSourceName(doc, ".c", f.Line("/* main.c */"), false), dir / "main.c");
    EXPECT_EQ(f.doc->MakeMemberSourceName(doc, ".c", f.Line("/* main.c */"), true), "main.c");
    EXPECT_EQ(f.doc->MakeMemberSourceName(doc, ".asm", f.Line("\t -- "), false), dir / "0000.asm");
    EXPECT_EQ(f.doc->MakeMemberSourceName(doc, ".asm", f.Line("\t -- "), true), "Untitled.asm");
    // Both the plain name and the first numbered one are taken now, so the count goes on to 0001.
    WriteFile(dir / "main.c", "");
    WriteFile(dir / "main0000.c", "");
    EXPECT_EQ(f.doc->MakeMemberSourceName(doc, ".c", f.Line("/* main.c */"), false),
              dir / "main0001.c");
    // The third title is reached by the links between top-level lines. Only a non-empty result is
    // asked for, not a certain spelling.
    const std::string kanji = f.doc->MakeMemberSourceName(doc, ".c", f.doc->GetBuffer()->firstLine->next->next, true);
    EXPECT_FALSE(kanji.empty());
    // The first title is itself a C comment, the second layer has no comment at all, and the third
    // counts as C only because of the "//" in its child line.
    EXPECT_TRUE(f.doc->IsCBlock(f.doc->GetBuffer()->firstLine));
    EXPECT_FALSE(f.doc->IsCBlock(f.Line("\t -- ")));
    EXPECT_TRUE(f.doc->IsCBlock(f.doc->GetBuffer()->firstLine->next->next));
}

TEST(MemberSource, OwnershipByTheHeaderLine) {
    ScratchDir dir;
    QlwDocFixture f;
    f.Load("|x\n", dir / "prog.qlw");
    // The document's file has to be there so that its name can be compared as it stands on disk.
    // Its content plays no part and may be empty.
    WriteFile(dir / "prog.qlw", "");
    ::mkdir((dir / "src").c_str(), 0755);
    // Each text is written under the same name, so the answer can come only from the first line:
    // it must hold a '~' header whose path leads from src to this document.
    struct Case {
        const char* first;
        bool own;
    } cases[] = {
        {"/*~../prog.qlw */\r\nint x;\r\n", true},
        {"/*~..\\PROG.QLW */\r\n", true}, // '\\' reads as '/', the name as on disk
        {";~../prog.QLW\n", true},
        {"/*~../other.qlw */\r\n", false},
        {"/* no tilde */\r\n", false},
        {"~.qlw", false},
        {"", false},
    };
    for (const Case& c : cases) {
        WriteFile(dir / "src/m.c", c.first);
        EXPECT_EQ(f.doc->IsOwnMemberSource(dir / "src/m.c"), c.own) << c.first;
    }
    // A file that cannot be opened is not ours, so a caller will not take it for one.
    EXPECT_FALSE(f.doc->IsOwnMemberSource(dir / "missing.c"));
}

TEST(QlwSave, RecordEndByteInTextWritesNothing) {
    Saved s;
    const std::string before = ReadFile(s.path);
    const std::string list = s.dir.List();
    // 0xFF ends a record in the file, so a text holding it would be cut there when read back. The
    // save refuses it and names the line, the seventh of the tree.
    s.doc->SetLineString(s.Line("int b;"), 0, "int \xff;");
    s.Edit("int \xff;");
    EXPECT_EQ(s.Save(), 0);
    EXPECT_EQ(s.prompts.Shown(), "2460/0");
    EXPECT_EQ(s.prompts.shown[0].args, std::vector<std::string>{"7"});
    EXPECT_EQ(ReadFile(s.path), before);
    // Neither a backup nor a temporary may have been added by the refused save.
    EXPECT_EQ(s.dir.List(), list);
}

// BuckUpFile x Save / Save As / auto-save: backups, which member sources are written, and
// what the document keeps.
TEST(QlwSave, Matrix) {
    // Backups need both the setting and a plain save. An auto-save writes no member source and
    // leaves the modified marks set, so that the next real save still knows which members to
    // write.
    struct Case {
        int backupSetting;
        int mode; // 0 save, 1 Save As, 2 auto-save
        bool qlwBackup, memberBackup, memberRewritten, flagsCleared;
    } cases[] = {
        {1, 0, true, true, true, true},    {0, 0, false, false, true, true},
        {1, 1, false, false, true, true},  {0, 1, false, false, true, true},
        {1, 2, false, false, false, false}, {0, 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string what = "backup " + std::to_string(c.backupSetting) + " mode " +
                                 std::to_string(c.mode);
        Saved s;
        s.prompts.ints["BuckUpFile"] = c.backupSetting;
        s.doc->UpdateTitle(s.path, 11);
        s.Edit("int a;");
        const std::string title = s.doc->GetTitle();
        // Taken before the text changes. For second.c the inode is kept instead of the text, since
        // writing it again would give the same bytes.
        const std::string first = ReadFile(s.dir / "first.c");
        const ino_t second = Inode(s.dir / "second.c");
        s.doc->SetLineString(s.Line("int a;"), 0, "int a = 1;");
        s.doc->singleSource = false;
        // The flag is set by hand here because it, and not the saveAs argument alone, asks for
        // untouched members to be written.
        if (c.mode == 1) s.doc->writeAllSources = true;
        s.doc->autoSaving = c.mode == 2;
        ASSERT_EQ(s.Save(c.mode == 1), 1) << what << s.prompts.Shown();
        s.doc->autoSaving = false;
        EXPECT_EQ(s.prompts.Shown(), "") << what;
        // ReadFile gives "<missing>" for a file that is not there, which makes these comparisons
        // tests for existence.
        EXPECT_EQ(ReadFile(s.dir / "prog.qlw.bkl") != "<missing>", c.qlwBackup) << what;
        EXPECT_EQ(ReadFile(s.dir / "first.c.bak") != "<missing>", c.memberBackup) << what;
        EXPECT_EQ(ReadFile(s.dir / "first.c") != first, c.memberRewritten) << what;
        // The untouched member is rewritten only by Save As (write all).
        EXPECT_EQ(Inode(s.dir / "second.c") != second, c.mode == 1) << what;
        EXPECT_EQ(IsLineModified(s.Line("int a = 1;")), !c.flagsCleared) << what;
        EXPECT_EQ(s.doc->GetBuffer()->IsModified(), !c.flagsCleared) << what;
        EXPECT_FALSE(s.doc->singleSource) << what;
        if (c.mode == 2) {
            EXPECT_EQ(s.doc->GetTitle(), title) << what;
        }
        // Either way the file reads back with the edit.
        QlwDocFixture g;
        ASSERT_TRUE(g.doc->ReadNativeFile(s.path, nullptr, false, 0)) << what;
        EXPECT_NE(FindLine(*g.doc, "int a = 1;"), nullptr) << what;
    }
}

TEST(QlwSave, AutoSaveRecordsTheMembersTimesWithoutWritingThem) {
    Saved s;
    const std::string first = ReadFile(s.dir / "first.c");
    s.Edit("int a;");
    s.doc->autoSaving = true;
    // The copy goes to another name. The members' times are still taken from the sources on disk,
    // although none is written and the host is told of no refresh.
    const std::string copy = s.dir / "auto.tmp";
    ASSERT_EQ(s.doc->SaveNativeFile(copy, nullptr, false), 1);
    s.doc->autoSaving = false;
    EXPECT_EQ(ReadFile(s.dir / "first.c"), first);
    EXPECT_TRUE(s.host.refreshed.empty());
    EXPECT_EQ(s.Line("/* first.c */")->memberCheckTime, GetFileModifyTime(s.dir / "first.c"));
}

// Only the rename fails, in the way the system call does, with -1 and errno. The other operations
// stay real, so the temporary is written and the failure comes at the last step.
struct FailingRename : FileOps {
    int Rename(const char*, const char*) override {
        errno = EIO;
        return -1;
    }
};

TEST(QlwSave, FailedCommitKeepsTheOldFile) {
    Saved s;
    const std::string before = ReadFile(s.path);
    FailingRename ops;
    s.doc->SetFileOpsForTest(&ops);
    // Keeps member sources out of this save, so that the layered file is the one that meets the
    // failing rename.
    s.doc->noSourceGeneration = 1;
    s.doc->SetLineString(s.Line("int b;"), 0, "changed");
    s.Edit("changed");
    EXPECT_EQ(s.Save(), 0);
    // ops is destroyed before s, so the document must let go of it here.
    s.doc->SetFileOpsForTest(nullptr);
    EXPECT_EQ(s.prompts.Shown(), "2005/0");
    EXPECT_EQ(ReadFile(s.path), before);
    // The edit is in no file yet, so the document must still count as modified.
    EXPECT_TRUE(s.doc->GetBuffer()->IsModified());
    EXPECT_EQ(s.dir.List(), "first.c prog.qlw second.c") << "no temporary is left";
}

TEST(QlwSave, SourcesAddedOrRemovedAreTold) {
    struct Case {
        bool workspace;
        std::vector<std::string> inProject;
        bool told;
    } cases[] = {
        {false, {}, false},
        {true, {}, true},                         // two new sources in no project
        {true, {"first.c", "second.c"}, false},   // both already in a project
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        QlwDocFixture f;
        f.Load(kTwoMembers, dir / "prog.qlw");
        f.host.workspace = c.workspace;
        // Project files are compared by full path, hence the folder in front of each name.
        for (const auto& p : c.inProject) f.host.projectFiles.insert(dir / p);
        ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1);
        EXPECT_EQ(f.prompts.Shown(), c.told ? "2086/0" : "") << c.inProject.size();
        if (c.workspace) {
            // The list is kept in the order of the titles, also when no message is given.
            EXPECT_EQ(f.doc->memberSources,
                      (std::vector<std::string>{dir / "first.c", dir / "second.c"}));
        }
    }
}

TEST(QlwSave, ForeignFileUnderAMemberNameIsAskedAbout) {
    for (int answer : {kIdYes, kIdNo}) {
        ScratchDir dir;
        QlwDocFixture f;
        f.Load("+|/* main.c */\n  |int x;\n", dir / "prog.qlw");
        WriteFile(dir / "main.c", "hand written\n");
        // The title already carries this path, yet the file has no header line of ours. Yes writes
        // over it; No leaves it alone, picks the free name main0000.c and stores that in the title
        // for later saves.
        SetLineAtomText(f.Line("/* main.c */"), dir / "main.c");
        f.prompts.answers = {answer};
        ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1);
        EXPECT_EQ(f.prompts.Shown(), "2461/0");
        EXPECT_EQ(f.prompts.shown[0].args, std::vector<std::string>{dir / "main.c"});
        if (answer == kIdYes) {
            // The header line without its line end is 14 characters long.
            EXPECT_EQ(ReadFile(dir / "main.c").substr(0, 14), "/*~prog.qlw */");
        } else {
            EXPECT_EQ(ReadFile(dir / "main.c"), "hand written\n");
            EXPECT_EQ(LineAtomText(f.Line("/* main.c */")), dir / "main0000.c");
            EXPECT_EQ(ReadFile(dir / "main0000.c").substr(0, 14), "/*~prog.qlw */");
        }
    }
}

TEST(QlwSave, RenameCleanUpDeletesOnlyOldOwnSourcesNoLayerNames) {
    Saved s;
    WriteFile(s.dir / "foreign.c", "not ours\n");
    // first.c renamed to renamed.c; second.c kept its name and is not written again (its
    // layer is unchanged); foreign.c is not ours.
    SetLineAtomText(s.Line("/* first.c */"), s.dir / "renamed.c");
    // A layer without a modified mark is not written, so renamed.c would not come into being
    // without this.
    MarkLineModified(s.Line("/* first.c */"));
    // An old source goes only if its header line is ours and no title uses it any more. first.c
    // meets both, second.c is still in use and foreign.c has no header. The upper-case spelling of
    // first.c must not make the save fail.
    s.host.oldSources = {s.dir / "FIRST.C", s.dir / "first.c", s.dir / "second.c",
                         s.dir / "foreign.c"};
    ASSERT_EQ(s.Save(), 1) << s.prompts.Shown();
    EXPECT_EQ(ReadFile(s.dir / "first.c"), "<missing>");
    EXPECT_NE(ReadFile(s.dir / "renamed.c"), "<missing>");
    EXPECT_NE(ReadFile(s.dir / "second.c"), "<missing>");
    EXPECT_EQ(ReadFile(s.dir / "foreign.c"), "not ours\n");
}

TEST(QlwSave, MissingSourceFolderIsAskedOnce) {
    for (int answer : {kIdOk, kIdCancel}) {
        ScratchDir dir;
        QlwDocFixture f;
        f.Load(kTwoMembers, dir / "prog.qlw");
        // Both titles point into the same missing folder, and a single question covers them. OK
        // moves both sources to the document's folder and updates the titles; Cancel stops before
        // anything is written, the layered file included.
        SetLineAtomText(f.Line("/* first.c */"), dir / "gone/first.c");
        SetLineAtomText(f.Line("/* second.c */"), dir / "gone/second.c");
        f.prompts.answers = {answer};
        EXPECT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), answer == kIdOk);
        EXPECT_EQ(f.prompts.Shown(), "2080/0");
        if (answer == kIdOk) {
            EXPECT_EQ(dir.List(), "first.c prog.qlw second.c");
            EXPECT_EQ(LineAtomText(f.Line("/* first.c */")), dir / "first.c");
        } else {
            EXPECT_EQ(dir.List(), "");
        }
    }
}

TEST(QlwSave, MemberPathTooLongForItsFieldIsRefused) {
    ScratchDir dir;
    QlwDocFixture f;
    f.Load(kTwoMembers, dir / "prog.qlw");
    std::string deep = dir.path();
    // The folder names alone add 350 characters. They are really created, one level at a time, so
    // that the length is what stops the save and not the question about a missing folder.
    for (int i = 0; i < 40; ++i) {
        deep += "/folder" + std::to_string(i);
        ::mkdir(deep.c_str(), 0755);
    }
    SetLineAtomText(f.Line("/* first.c */"), deep + "/first.c");
    EXPECT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 0);
    EXPECT_EQ(f.prompts.Shown(), "2089/0");
    EXPECT_EQ(ReadFile(dir / "prog.qlw"), "<missing>");
}

TEST(QlwSave, UndoKeptOrClearedBySettings) {
    for (int clear : {0, 1}) {
        Saved s;
        s.prompts.ints["SaveUndoClr"] = clear;
        // A record with nothing filled in is enough to make CanUndo true before the save.
        UNDOREC rec;
        s.doc->InitUndoRecord(rec);
        s.doc->AddUndoRecord(rec);
        s.Edit("int a;");
        ASSERT_EQ(s.Save(), 1);
        EXPECT_EQ(s.doc->CanUndo(), clear == 0);
    }
}

} // namespace
} // namespace q3v::ide
