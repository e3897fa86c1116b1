// Layers tied to source files: read back when the files changed, read-only while the files
// may not be written, the marks the reader looks for, and the copies that are left alone.
#include "ide/document/test_files.h"
#include "ide/editor/atom_table.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;
using testing::ScratchDir;
using testing::ViewFixture;
using testing::WriteFile;

void SetMtime(const std::string& path, int64_t t) {
    struct timespec ts[2] = {{time_t(t), 0}, {time_t(t), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), ts, 0);
}

// prog.qlw with two member layers, m.c and n.c, each recorded as read at time 1000.
struct Linked {
    ScratchDir dir;
    std::string m = dir / "m.c", n = dir / "n.c";
    ViewFixture f;
    CQuilloView* v = nullptr;
    Linked() {
        f.Load("-@" + m + "|/* m.c */\n  |old\n  |older\n+@" + n + "|/* n.c */\n  |keep\n");
        CQuilloBuffer* b = f.doc.GetBuffer();
        b->pathName = dir / "prog.qlw";
        WriteFile(b->pathName, "");
        f.doc.linkedSources = true;
        WriteFile(m, "/*~prog.qlw */\r\n/* m.c */\r\nnew\r\n");
        WriteFile(n, "/*~prog.qlw */\r\n/* n.c */\r\nchanged\r\n");
        SetMtime(m, 2000);
        SetMtime(n, 1000);
        for (const char* t : {"/* m.c */", "/* n.c */"}) FindLine(f.doc, t)->memberCheckTime = 1000;
        v = f.Open();
    }
    std::string Tree() { return DumpTree(f.doc); }
    LINENODE* Title(const char* text) { return FindLine(f.doc, text); }
};

TEST(LinkedSources, FocusReadsBackOnlyTheChangedFiles) {
    Linked t;
    t.v->OnSetFocusFrom(nullptr);
    EXPECT_EQ(t.Tree(), "-m@" + t.m + "|/* m.c */\n  |new\n+@" + t.n + "|/* n.c */\n  |keep\n");
    CQuilloBuffer& b = *t.f.doc.GetBuffer();
    EXPECT_TRUE(b.IsModified());
    EXPECT_EQ(b.selectionMode, kSelNone);
    EXPECT_EQ(t.f.env.linkedReplaced, 1);
    EXPECT_EQ(t.Title("/* m.c */")->memberCheckTime, 2000);
    EXPECT_EQ(t.Title("/* m.c */")->memberWriteTime, 2000);
    // The unchanged file was looked at: its time is the file's now.
    EXPECT_EQ(t.Title("/* n.c */")->memberCheckTime, 1000);
    // No undo step: the layer stands as the file has it.
    EXPECT_FALSE(t.f.doc.CanUndo());
    // Nothing changed since: the next focus reads nothing.
    const std::string before = t.Tree();
    t.v->OnSetFocusFrom(nullptr);
    EXPECT_EQ(t.Tree(), before);
    EXPECT_EQ(t.f.env.linkedReplaced, 1);
}

TEST(LinkedSources, CopiesNativeOnlyAndUnlinkedDocumentsNeverReload) {
    struct Case {
        const char* name;
        void (*setUp)(Linked&);
    };
    const Case cases[] = {
        {"a second document onto the same file", [](Linked& t) { t.f.doc.GetBuffer()->copyNumber = 1; }},
        {"a layered file that generates no sources", [](Linked& t) { t.f.doc.noSourceGeneration = 1; }},
        {"layers not read from sources", [](Linked& t) { t.f.doc.linkedSources = false; }},
        {"the output window", [](Linked& t) { t.f.doc.outputWindow = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked t;
        const std::string before = t.Tree();
        c.setUp(t);
        t.f.env.readOnlyFiles.insert(t.m);
        t.v->OnSetFocusFrom(nullptr);
        EXPECT_EQ(t.Tree(), before);
        EXPECT_EQ(t.Title("/* m.c */")->memberCheckTime, 1000);
    }
}

TEST(LinkedSources, AReadOnlyLinkedFileMakesItsLayerReadOnlyAndBack) {
    Linked t;
    SetMtime(t.m, 1000); // no reload: only the state is looked at
    t.f.env.readOnlyFiles.insert(t.m);
    t.v->OnSetFocusFrom(nullptr);
    EXPECT_EQ(t.Tree(), "-r@" + t.m + "|/* m.c */\n  r|old\n  r|older\n+@" + t.n +
                            "|/* n.c */\n  |keep\n");
    auto& w = t.f.Window(*t.v);
    EXPECT_GE(w.updates, 1);
    t.f.env.readOnlyFiles.clear();
    t.v->OnSetFocusFrom(nullptr);
    EXPECT_EQ(t.Tree(), "-@" + t.m + "|/* m.c */\n  |old\n  |older\n+@" + t.n +
                            "|/* n.c */\n  |keep\n");
}

TEST(LinkedSources, TheDocumentFollowsItsOwnFile) {
    struct Case {
        const char* name;
        bool readOnly, inUse, debugger;
        bool wantReadOnly;
    };
    const Case cases[] = {
        {"not writable", true, false, false, true},
        {"held by another program: left as it is", true, true, false, false},
        {"opened by the debugger link: left as it is", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Linked t;
        SetMtime(t.m, 1000);
        const std::string self = t.f.doc.GetBuffer()->pathName;
        if (c.readOnly) t.f.env.readOnlyFiles.insert(self);
        if (c.inUse) t.f.env.filesInUse.insert(self);
        t.f.env.openedByDebugger = c.debugger;
        t.v->UpdateReadOnlyState();
        EXPECT_EQ(t.f.doc.GetBuffer()->IsReadOnly(), c.wantReadOnly);
        if (c.wantReadOnly) {
            t.f.env.readOnlyFiles.clear();
            t.v->UpdateReadOnlyState();
            EXPECT_FALSE(t.f.doc.GetBuffer()->IsReadOnly());
        }
    }
    // Read-only for another reason (a character a save would lose): a writable file leaves
    // it so.
    Linked t;
    SetMtime(t.m, 1000);
    t.f.doc.GetBuffer()->SetReadOnly(false);
    t.v->UpdateReadOnlyState();
    EXPECT_TRUE(t.f.doc.GetBuffer()->IsReadOnly());
}

TEST(LinkedSources, SingleSourceDocumentsGoAsAWhole) {
    Linked t;
    t.f.doc.singleSource = true;
    t.f.doc.singleSourcePath = t.n;
    t.f.env.readOnlyFiles.insert(t.n);
    t.v->UpdateReadOnlyState();
    EXPECT_EQ(t.Tree(), "-r@" + t.m + "|/* m.c */\n  r|old\n  r|older\n+r@" + t.n +
                            "|/* n.c */\n  r|keep\n");
}

TEST(LinkedSources, MarksByCommentStyle) {
    struct Case {
        uint32_t style;
        const char* custom;
        const char* want;
    };
    const Case cases[] = {
        {0, "", "/*~%s*/"},
        {0x01000000, "", "/*~%s*/"},
        {0x02000000, "", "//~"},
        {0x04000000, "", ";~"},
        {0x08000000, "", "#~"},
        {0x10000000, "; %s", "; ~%s"},
        {0x10000000, "-- %S --", "-- ~%S --"},
        {0x10000000, "; mark", "; mark"}, // no placeholder: as it stands
        {0x10000000, "0123456789abcde %s", "0123456789abcde"}, // cut at 15 characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkedFileMark(c.style, c.custom), c.want) << c.style << " " << c.custom;
}

TEST(LinkedSources, ACustomTemplateLayerIsReadWithItsMark) {
    Linked t;
    LINENODE* title = t.Title("/* m.c */");
    SetLineFlags(title, GetLineFlags(title) | 0x10000000);
    title->firstChild->fileAtom = LocalAtoms().AddAtom("; %s");
    WriteFile(t.m, "; ~prog.qlw\r\n; m\r\nf\r\ng\t\t\t; ~~~{\r\n");
    t.f.env.host.ints["LayerOptionUpdate"] = 0;
    t.v->ReloadLinkedFiles();
    EXPECT_EQ(DumpTree(t.f.doc), "-m@" + t.m + "|; m\n  -@; %s|f\n    |g\n+@" + t.n +
                                     "|/* n.c */\n  |keep\n");
    EXPECT_EQ(GetLineFlags(t.Title("; m")) & LF_COMMENT_STYLE, 0x10000000u);
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// What the rename dialog is run with, and the names the view gives before it.
struct Naming {
    ScratchDir dir;
    testing::ViewFixture f;
    CQuilloView* v = nullptr;
    CQuilloView::SrcRenameSetup seen;
    std::string namesSeen, filesSeen;
    int answer = 2;
    explicit Naming(const std::string& tree) {
        f.Load(tree);
        f.doc.GetBuffer()->pathName = dir / "prog.qlw";
        WriteFile(dir / "prog.qlw", "");
        f.doc.linkedSources = true;
        v = f.Open();
        v->m_dialogServices.renameSources = [this](CQuilloView&, CQuilloView::SrcRenameSetup& s) {
            seen = s;
            namesSeen = Names();
            filesSeen = dir.List();
            s.noSplit = 1;
            return answer;
        };
    }
    // Each top-level line's file (relative to the folder) and comment kind.
    std::string Names() {
        std::string s;
        for (LINENODE* l = f.doc.GetBuffer()->firstLine; l; l = l->next) {
            std::string atom = l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : "";
            if (atom.rfind(dir.path() + "/", 0) == 0) atom = atom.substr(dir.path().size() + 1);
            char kind[16];
            std::snprintf(kind, sizeof kind, "%08X", GetLineFlags(l) & LF_COMMENT_STYLE);
            s += atom + ":" + kind + " ";
        }
        return s;
    }
};

TEST(LinkedSources, NamingGivesLayersDefaultNamesAndTakesThemBackOnCancel) {
    Naming t("+|/* alpha */\n  |x\n+|; beta\n  |nop\n");
    WriteFile(t.dir / "alpha.c", "someone else's");
    EXPECT_EQ(t.v->RenameGeneratedSources(), 2);
    // An existing file gets a numbered name; the empty files that kept the names apart are
    // gone before the dialog shows.
    EXPECT_EQ(t.namesSeen, "alpha0000.c:01000000 beta.asm:04000000 ");
    EXPECT_EQ(t.filesSeen, "alpha.c prog.qlw");
    EXPECT_FALSE(t.seen.forcedSingle);
    EXPECT_EQ(t.seen.noSplit, 0);
    // Cancel: no names, kinds or single source path are left behind.
    EXPECT_EQ(t.Names(), ":00000000 :00000000 ");
    EXPECT_EQ(t.f.doc.singleSourcePath, "");
    EXPECT_EQ(t.dir.List(), "alpha.c prog.qlw");
    EXPECT_FALSE(t.f.doc.singleSource);

    // OK keeps them and takes the dialog's choice of one file.
    t.answer = 1;
    EXPECT_EQ(t.v->RenameGeneratedSources(), 1);
    EXPECT_EQ(t.Names(), "alpha0000.c:01000000 beta.asm:04000000 ");
    EXPECT_TRUE(t.f.doc.singleSource);
}

TEST(LinkedSources, NamingATopLevelTextLineOffersOneFileOnly) {
    Naming t("|loose\n+|/* alpha */\n  |x\n");
    t.v->RenameGeneratedSources();
    EXPECT_TRUE(t.seen.forcedSingle);
    EXPECT_EQ(t.seen.noSplit, 1);
    // While saving, the dialog starts from the choice the lists keep.
    t.v->m_bRenameSingleSource = 0;
    t.v->RenameSourceOnSave();
    EXPECT_FALSE(t.v->m_bRenameOnSave);
}

} // namespace
} // namespace q3v::ide
