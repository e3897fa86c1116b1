// The view's check of its document's file on disk: which changes are reloaded silently,
// which are asked about, and that unsaved edits are never replaced without a Yes.
#include "ide/editor/quillo_buffer.h"
#include "ide/util/messages.h"
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::NumberedLines;
using testing::ViewFixture;

constexpr char kPath[] = "/w/a.c";

// A document whose recorded file time equals the time on the fake disk, 100 on both sides, so a
// check finds nothing to do until a test changes one of them. Times and missing files live in the
// fake environment; the disk is not touched.
struct Checked {
    ViewFixture f;
    CQuilloView* v = nullptr;
    explicit Checked(int watch) {
        f.Load(NumberedLines(3));
        v = f.Open();
        CQuilloBuffer* b = f.doc.GetBuffer();
        // The path and a time other than 0 are both required: without either, OnCheckFileChanged
        // returns before it looks at the file.
        b->pathName = kPath;
        b->SetFileTime(100);
        f.env.times[kPath] = 100;
        f.env.host.ints["FileKanshi"] = watch;
    }
    CQuilloBuffer& B() { return *f.doc.GetBuffer(); }
};

TEST(FileCheck, ChangeTable) {
    struct Case {
        int watch;
        bool modified, newer, debuggerReload;
        int answer; // to Q2001 when asked
        bool wantAsked, wantReload;
    };
    // Every combination: "FileKanshi" 0 (reload silently), 1 (off), 2 (ask).
    const Case cases[] = {
        {0, false, false, false, kIdNo, false, false},
        {0, false, true, false, kIdNo, false, true},
        {0, false, true, true, kIdNo, false, true},
        {0, true, false, false, kIdNo, false, false},
        {0, true, true, false, kIdNo, true, false}, // unsaved edits: asked all the same
        {0, true, true, true, kIdYes, true, true},
        {1, false, true, false, kIdYes, false, false},
        {1, true, true, true, kIdYes, false, false},
        {1, false, false, true, kIdYes, false, false},
        {2, false, false, false, kIdYes, false, false},
        {2, false, true, false, kIdYes, true, true},
        {2, false, true, false, kIdNo, true, false},
        {2, false, true, true, kIdNo, false, true}, // the debugger's request: no question
        {2, true, false, true, kIdNo, false, false},
        {2, true, true, false, kIdNo, true, false},
        {2, true, true, true, kIdNo, true, false}, // ...but never over unsaved edits
        {2, true, true, true, kIdYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "watch " << c.watch << " modified " << c.modified
                                          << " newer " << c.newer << " debugger "
                                          << c.debuggerReload << " answer " << c.answer);
        // Each row gets its own fixture, because the shown messages, the reload count and the
        // recorded time would otherwise carry over.
        Checked t(c.watch);
        if (c.modified) t.B().SetModified();
        if (c.newer) t.f.env.times[kPath] = 200;
        t.f.env.debuggerReload = c.debuggerReload;
        t.f.env.host.answers = {c.answer};
        t.v->OnCheckFileChanged();
        EXPECT_EQ(t.f.env.host.Shown(), c.wantAsked ? "2058/0" : "");
        if (c.wantAsked) {
            EXPECT_EQ(t.f.env.host.shown[0].args, std::vector<std::string>{kPath});
        }
        EXPECT_EQ(t.f.env.reloads, c.wantReload ? 1 : 0);
        // A declined change is recorded, so it is not asked about again.
        const bool declined = c.wantAsked && !c.wantReload;
        // Only a declined change moves the recorded time to 200. After a Yes the check leaves the
        // time to the reload, and the fake reload does not change it, so it remains 100.
        EXPECT_EQ(t.B().fileTime, declined ? 200 : 100);
        // The check must be armed again on every path out, including the early returns for an
        // unchanged file.
        EXPECT_TRUE(t.f.env.IsFileCheckEnabled());
        EXPECT_EQ(t.f.env.waitBegins, t.f.env.waitEnds);
    }
}

TEST(FileCheck, NoRecordsTheTimeUntilTheFileChangesAgain) {
    Checked t(2);
    t.f.env.times[kPath] = 200;
    t.f.env.host.answers = {kIdNo};
    t.v->OnCheckFileChanged();
    // The No stored 200 as the document's time, so the second check compares 200 with 200 and
    // returns without a question. At 300 the file is newer again and the question comes back.
    t.v->OnCheckFileChanged();
    EXPECT_EQ(t.f.env.host.Shown(), "2058/0");
    t.f.env.times[kPath] = 300;
    t.f.env.host.answers = {kIdYes};
    t.v->OnCheckFileChanged();
    EXPECT_EQ(t.f.env.host.Shown(), "2058/0 2058/0");
    EXPECT_EQ(t.f.env.reloads, 1);
}

// Both Yes and No set m_bFileCheckState, which silences further checks while the file is missing.
// Finding the file again clears it, so the next disappearance is asked about anew.
TEST(FileCheck, AVanishedFileIsAskedAboutOnceUntilItComesBack) {
    struct Case {
        const char* name;
        int answer;
        int wantCloses;
    };
    const Case cases[] = {{"No keeps the window", kIdNo, 0}, {"Yes closes it", kIdYes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Checked t(2);
        t.f.env.times.erase(kPath);
        t.f.env.gone.insert(kPath);
        t.f.env.host.answers = {c.answer};
        t.v->OnCheckFileChanged();
        // The fake close only counts, so the view is still there for this second check even after
        // Yes, and it is the flag that keeps the question from repeating.
        t.v->OnCheckFileChanged();
        EXPECT_EQ(t.f.env.host.Shown(), "2059/0");
        EXPECT_EQ(t.f.env.closes, c.wantCloses);
        // Found again, then gone again: asked once more.
        t.f.env.gone.clear();
        // The time equals the recorded 100, so this check clears the flag without starting a
        // reload question.
        t.f.env.times[kPath] = 100;
        t.v->OnCheckFileChanged();
        t.f.env.times.erase(kPath);
        t.f.env.gone.insert(kPath);
        t.v->OnCheckFileChanged();
        EXPECT_EQ(t.f.env.host.Shown(), "2059/0 2059/0");
        EXPECT_EQ(t.f.env.host.shown[0].args, std::vector<std::string>{kPath});
    }
}

// Each setup trips a different early return. Watch 0 is the setting under which a newer file would
// be reloaded without a question, and a vanished one would still be asked about, so both outcomes
// would show if the return were not taken.
TEST(FileCheck, CopiesUntitledDocumentsAndADisarmedCheckAreLeftAlone) {
    struct Case {
        const char* name;
        void (*setUp)(Checked&);
    };
    const Case cases[] = {
        {"a further copy of an open file", [](Checked& t) { t.B().copyNumber = 1; }},
        {"never saved", [](Checked& t) { t.B().SetFileTime(0); }},
        {"while a file is being opened", [](Checked& t) { t.f.env.EnableFileCheck(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool vanished : {false, true}) {
            Checked t(0);
            c.setUp(t);
            if (vanished) t.f.env.gone.insert(kPath);
            else t.f.env.times[kPath] = 200;
            t.v->OnCheckFileChanged();
            EXPECT_EQ(t.f.env.host.Shown(), "");
            EXPECT_EQ(t.f.env.reloads, 0);
        }
    }
}

TEST(FileCheck, ChecksDoNotNest) {
    // A focus change while the reload (or its question) runs posts another check; it finds
    // the check disarmed and does nothing.
    Checked t(0);
    t.f.env.times[kPath] = 200;
    // Starts as true so that the test also fails when the reload hook is never run.
    bool nestedEnabled = true;
    t.f.env.onReload = [&](CQuilloDoc&) {
        nestedEnabled = t.f.env.IsFileCheckEnabled();
        t.f.env.times[kPath] = 300;
        // The recorded time is still 100, so an armed check would reload again from inside the
        // reload. The nested call returns before it creates its own Rearm, and so cannot arm the
        // check while the outer one is running.
        t.v->OnCheckFileChanged();
    };
    t.v->OnCheckFileChanged();
    EXPECT_FALSE(nestedEnabled);
    EXPECT_EQ(t.f.env.reloads, 1);
    EXPECT_EQ(t.f.env.host.Shown(), "");
    EXPECT_TRUE(t.f.env.IsFileCheckEnabled());
}

// The press has to be finished before the message box opens, since a modal question would
// otherwise come up in the middle of a selection. The object drag is cleared at the same point,
// once.
TEST(FileCheck, APendingMousePressEndsBeforeTheQuestion) {
    Checked t(2);
    t.f.env.times[kPath] = 200;
    t.v->m_bSelecting = true;
    t.f.env.host.answers = {kIdNo};
    t.v->OnCheckFileChanged();
    EXPECT_FALSE(t.v->m_bSelecting);
    EXPECT_EQ(t.f.env.objectDragClears, 1);
}

} // namespace
} // namespace q3v::ide
