/*
 * Drives both dialog models against a fake host that holds real documents and logs the calls the
 * tests care about. Most checks compare that log as one string, so they pin the order of calls as
 * well as their presence. The fixture opens a pair of documents, runs the setup model's Init and
 * clears the log; the navigator fixture builds on it and shares the same engine. In the document
 * scripts a minus sign marks a closed title, with its contents indented below it.
 */
#include "ide/tools/file_compare_setup.h"

#include "ide/editor/line_functions.h"
#include "ide/tools/testing/compare_host.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::CompareHost;
using testing::LineAt;

// In the case of the same active and target document, both boxes would land on entry 2, so the
// target falls back to 0. With the engine's pair after details, 2 and 1 come from the engine
// although the active view is document 0.
TEST(FileCompareSetup, BoxesPreselected) {
    struct Case {
        const char* name;
        int documents;
        int active; // the active view's document, -1 none
        // Documents the engine still names, -1 none; the target and the active view count
        // among the documents left open.
        int engineSource, engineTarget;
        bool closeNamedSource; // the engine's source closed before the dialog opens
        bool startAtCaret;
        int source, target;
        bool next, previous;
    } cases[] = {
        {"one document", 1, 0, -1, -1, false, false, 0, -1, false, false},
        {"active second", 2, 1, -1, -1, false, false, 1, 0, true, false},
        {"no active view", 2, -1, -1, -1, false, false, 0, 1, true, false},
        {"same active and target", 3, 2, -1, 2, false, false, 2, 0, true, false},
        {"engine's pair after details", 3, 0, 2, 1, false, true, 2, 1, true, true},
        {"engine's source closed", 3, 0, 0, 1, true, false, 0, 1, true, false},
        {"no documents", 0, -1, -1, -1, false, false, -1, -1, false, false},
    };
    for (const Case& c : cases) {
        CompareHost h;
        CFileCompare e{h};
        std::vector<CompareDocId> ids;
        for (int i = 0; i < c.documents; ++i)
            ids.push_back(h.Open("|x\n", "d" + std::to_string(i) + ".c"));
        // The closed document leaves ids as well, so the target and active indexes count what is
        // left: of d0, d1 and d2 without d0, index 1 is d2.
        if (c.closeNamedSource) {
            e.m_sourceDoc = ids[c.engineSource];
            h.Close(ids[c.engineSource]);
            ids.erase(ids.begin() + c.engineSource);
        } else if (c.engineSource >= 0) {
            e.m_sourceDoc = ids[c.engineSource];
        }
        if (c.engineTarget >= 0) e.m_targetDoc = ids[c.engineTarget];
        h.activeView = c.active >= 0 ? ids[c.active] : 0;
        e.m_startAtCaret = c.startAtCaret;
        FileCompareSetupModel m{e, h};
        m.Init();
        EXPECT_EQ(m.entries.size(), ids.size()) << c.name;
        EXPECT_EQ(m.sourceSelection, c.source) << c.name;
        EXPECT_EQ(m.targetSelection, c.target) << c.name;
        EXPECT_EQ(m.startAtFirst, !c.startAtCaret) << c.name;
        EXPECT_EQ(m.nextEnabled, c.next) << c.name;
        EXPECT_EQ(m.previousEnabled, c.previous) << c.name;
    }
}

TEST(FileCompareSetup, OptionsFromTheSettingsOnByDefault) {
    CompareHost h;
    CFileCompare e{h};
    FileCompareSetupModel m{e, h};
    m.Init();
    EXPECT_TRUE(m.include && m.compareLevels && m.sideBySide);
    // The first Init found no settings and took the fallback of 1 for each option. The second
    // shows that Init reads them afresh and overwrites the model's options.
    h.settings = {{"Include", 0}, {"CompIndent", 1}, {"Side", 0}};
    m.Init();
    EXPECT_FALSE(m.include);
    EXPECT_TRUE(m.compareLevels);
    EXPECT_FALSE(m.sideBySide);
}

TEST(FileCompareSetup, OneDocumentWaitsForABrowsedSecond) {
    CompareHost h;
    CFileCompare e{h};
    // The only document is also the active one, so it fills the source box and the target stays
    // empty.
    h.activeView = h.Open("|x\n", "only.c");
    FileCompareSetupModel m{e, h};
    m.Init();
    EXPECT_EQ(m.entries, std::vector<std::string>{"only.c"});
    EXPECT_EQ(m.targetSelection, -1);
    EXPECT_FALSE(m.nextEnabled);
    // The path becomes entry 1, after the one open document. Selecting it fills the target text,
    // and that enables Next; Previous stays off because the start is at the first lines.
    m.Browse(false, "/src/other.c", 0, 0, 0);
    EXPECT_EQ(m.targetSelection, 1);
    EXPECT_EQ(m.sourceSelection, 0);
    EXPECT_TRUE(m.nextEnabled);
    EXPECT_FALSE(m.previousEnabled);
}

class SetupRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        a = host.Open("|same\n|one\n-|f\n  |in a\n", "a.c");
        b = host.Open("|same\n|one\n-|f\n  |in b\n", "b.c");
        host.activeView = a;
        model.Init();
        host.log.clear();
    }
    // The host is declared first because the engine and the model keep references to it; members
    // are built in this order and destroyed in reverse.
    CompareHost host;
    CFileCompare engine{host};
    FileCompareSetupModel model{engine, host};
    CompareDocId a = 0, b = 0;
};

TEST_F(SetupRunTest, IdenticalDocumentsKeepTheDialogOpen) {
    model.include = false; // the differing line is folded away
    model.sideBySide = false;
    EXPECT_FALSE(model.Run(1));
    EXPECT_EQ(host.log, "message 2141");
    // Run sets the flag before it compares, and a result of no difference does not take it back.
    EXPECT_TRUE(engine.m_active);
    // The same document in both boxes.
    host.log.clear();
    model.include = true;
    model.Select(false, 0);
    EXPECT_FALSE(model.Run(1));
    EXPECT_EQ(host.log, "message 2141");
}

TEST_F(SetupRunTest, AFirstDifferenceClosesTheDialogAndKeepsTheOptions) {
    model.compareLevels = false;
    EXPECT_TRUE(model.Run(1));
    // Arranging logs the two places and the first raise; showing the difference logs the rest. The
    // source is activated after the target so that it ends up as the active window.
    EXPECT_EQ(host.log, "place a.c 0,0 400x600; place b.c 400,0 400x600; raise; "
                        "activate b.c; activate a.c; raise");
    EXPECT_EQ(engine.m_sourceDoc, a);
    EXPECT_EQ(engine.m_targetDoc, b);
    EXPECT_EQ(LineAt(host.Doc(a), 3), host.Doc(a).GetBuffer()->caretLine);
    EXPECT_EQ(host.settings,
              (std::map<std::string, int>{{"CompIndent", 0}, {"Include", 1}, {"Side", 1}}));
    EXPECT_TRUE(engine.m_active);
    EXPECT_FALSE(engine.m_compareLevels);
}

TEST_F(SetupRunTest, ACaretStartComparesTheCaretLinesFirst) {
    model.sideBySide = false;
    model.startAtFirst = false;
    // The carets stand on different line numbers, which shows that the pair comes from the carets:
    // "one" against "same" differs at once, so both carets stay where they are.
    host.Doc(a).GetBuffer()->SetCaretLine(LineAt(host.Doc(a), 1), false);
    host.Doc(b).GetBuffer()->SetCaretLine(LineAt(host.Doc(b), 0), false);
    EXPECT_TRUE(model.Run(1));
    EXPECT_EQ(host.log, "activate b.c; activate a.c; raise");
    EXPECT_EQ(host.Doc(a).GetBuffer()->caretLine, LineAt(host.Doc(a), 1));
    EXPECT_EQ(host.Doc(b).GetBuffer()->caretLine, LineAt(host.Doc(b), 0));
}

TEST_F(SetupRunTest, AMissingDocumentStopsBeforeAnything) {
    model.Select(false, -1);
    EXPECT_FALSE(model.nextEnabled);
    // Run is called although Next is disabled: it has to refuse a missing selection by itself,
    // before it compares or places anything.
    EXPECT_FALSE(model.Run(1));
    EXPECT_EQ(host.log, "");
    // A document that closed while the dialog was open is no document.
    model.Select(false, 1);
    // Entry 1 is still listed in the model, but the host no longer finds a document for its id, so
    // it resolves to none.
    host.Close(b);
    EXPECT_FALSE(model.Run(1));
    EXPECT_EQ(host.log, "");
}

TEST_F(SetupRunTest, BrowsedFiles) {
    // A name already in the boxes is selected, nothing added.
    model.Browse(false, "a.c", 0, 0, 0);
    EXPECT_EQ(model.entries.size(), 2u);
    EXPECT_EQ(model.targetSelection, 0);
    // A new path goes to the end of both boxes, selected where it was browsed.
    model.Browse(false, "/src/new.c", 1, 5, 2);
    EXPECT_EQ(model.entries, (std::vector<std::string>{"a.c", "b.c", "/src/new.c"}));
    EXPECT_EQ(model.targetSelection, 2);
    EXPECT_EQ(model.sourceSelection, 0);
    // The empty path adds no entry, yet the three zeros are stored as the browse choices; that is
    // why they are set again below.
    model.Browse(true, "", 0, 0, 0); // cancelled
    EXPECT_EQ(model.entries.size(), 3u);

    // A browsed file that fails to open stops the run.
    model.browseReadOnly = 1, model.browseEncoding = 5, model.browseLayering = 2;
    model.sideBySide = false;
    EXPECT_FALSE(model.Run(1));
    // The digits are the browse choices run together: read-only 1, encoding 5, layering 2.
    EXPECT_EQ(host.log, "open /src/new.c 152");
    host.log.clear();
    host.files["/src/new.c"] = "|same\n|two\n";
    EXPECT_TRUE(model.Run(1));
    EXPECT_EQ(host.log, "open /src/new.c 152; activate /src/new.c; activate a.c; raise");
    EXPECT_EQ(host.DisplayName(engine.m_targetDoc), "/src/new.c");
}

TEST_F(SetupRunTest, PreviousOnlyFromTheCaretAndCancelForgetsTheDocuments) {
    EXPECT_TRUE(model.nextEnabled);
    EXPECT_FALSE(model.previousEnabled);
    model.startAtFirst = false;
    // Assigning startAtFirst does not touch the buttons by itself.
    model.UpdateButtons();
    EXPECT_TRUE(model.previousEnabled);
    // One empty box is enough to disable both buttons, even with a selection in place.
    model.EditText(true, "");
    EXPECT_FALSE(model.nextEnabled || model.previousEnabled);
    engine.SetDocuments(a, b);
    engine.m_active = true;
    model.Cancel();
    EXPECT_FALSE(engine.m_active);
    EXPECT_EQ(engine.m_sourceDoc, 0u);
    EXPECT_EQ(engine.m_targetDoc, 0u);
}

class NavigatorTest : public SetupRunTest {
  protected:
    FileCompareNavigatorModel nav{engine, host};
};

TEST_F(NavigatorTest, ShownAndDestroyedKeepTheUnderlineSetting) {
    // The focus follows the last direction: 0 gives Previous, 1 gives Next.
    engine.m_lastDirection = 0;
    EXPECT_EQ(nav.Shown(), kIdComparePrevious);
    EXPECT_TRUE(host.underline);
    nav.Destroyed();
    // The host's setting was off before Shown, so off is what Destroyed must restore.
    EXPECT_FALSE(host.underline);
    engine.m_lastDirection = 1;
    EXPECT_EQ(nav.Shown(), kIdCompareNext);
    EXPECT_EQ(host.log, "underline on; underline off; invalidate; underline on");
}

TEST_F(NavigatorTest, StepsFromOneBeyondTheCarets) {
    engine.SetDocuments(a, b);
    engine.m_sideBySide = false;
    engine.m_includeClosed = true;
    nav.Step(1);
    EXPECT_EQ(host.log, "raise; activate b.c; activate a.c; raise");
    EXPECT_EQ(host.Doc(a).GetBuffer()->caretLine, LineAt(host.Doc(a), 3));
    // Previous from there wraps from the first lines: asked at once.
    host.log.clear();
    host.Doc(a).GetBuffer()->SetCaretLine(LineAt(host.Doc(a), 0), false);
    host.answers = {kCompareAnswerYes};
    nav.Step(0);
    EXPECT_EQ(host.log, "raise; ask 2144 a.c; activate b.c; activate a.c; raise");
    EXPECT_EQ(engine.m_lastDirection, 0);
}

TEST_F(NavigatorTest, AClosedDocumentMakesTheButtonsInertThenDisabled) {
    engine.SetDocuments(a, b);
    EXPECT_TRUE(nav.Activated());
    host.Close(a);
    host.log.clear();
    // Step returns at the lost document, before raising, arranging or searching, so the log stays
    // empty.
    nav.Step(1);
    nav.Step(0);
    EXPECT_EQ(host.log, "");
    EXPECT_FALSE(nav.Activated());
    // Side by side is where E1010 shows.
    EXPECT_FALSE(engine.ArrangeSideBySide());
    EXPECT_EQ(host.log, "message 2017");
}

TEST_F(NavigatorTest, DetailsReopensTheSetupAtTheCaretWithThePair) {
    // The pair is set in reverse order on purpose. Selections 1 and 0 can then only come from the
    // engine, since the active view would have put a.c in the source box.
    engine.SetDocuments(b, a);
    engine.m_active = true;
    FileCompareSetupModel reopened{engine, host};
    // The hook plays the dialog: its model is initialised while Start runs, when m_startAtCaret is
    // already set.
    host.onSetup = [&] { reopened.Init(); };
    nav.Restart();
    EXPECT_EQ(host.log, "destroy; setup; navigator; raise; invalidate");
    EXPECT_FALSE(reopened.startAtFirst);
    EXPECT_EQ(reopened.sourceSelection, 1);
    EXPECT_EQ(reopened.targetSelection, 0);
    nav.Init();
    EXPECT_FALSE(engine.m_startAtCaret);
    nav.Cancel();
    EXPECT_FALSE(engine.m_active);
    EXPECT_EQ(engine.m_sourceDoc, b); // the documents stay set
}

} // namespace
} // namespace q3v::ide
