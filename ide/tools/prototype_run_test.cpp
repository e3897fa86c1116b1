/*
 * Runs prototype generation on small documents loaded from text fixtures and compares the whole
 * line tree, dumped as text, with what is expected. A test builds a document, scans it for
 * definitions, fills in a request and the callbacks that answer questions or supply a new
 * document, and then starts the run. The scan is repeated before a second run, because an edit
 * between runs must show in the candidates. The last test goes below the run and calls the two
 * writing functions directly on documents whose line records are used up.
 */
#include "ide/tools/prototype_run.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using T = PrototypeTarget;

// host is declared before doc because members are built in declaration order and doc takes
// references to it. In the fixtures a line starting with + opens a layer, with its path before the
// bar and its text after it, and two spaces of indent make one level.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    // A failed load is reported with EXPECT, since the fatal ASSERT macros return from the
    // function and cannot be used in a constructor.
    Doc(const std::string& fixture, bool layered) {
        std::string error;
        EXPECT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        if (layered) doc.GetBuffer()->SetNativeDocument();
    }
    CandidateSet Set() {
        CandidateSet set;
        ScanDefinitions(doc.GetBuffer()->firstLine, set);
        return set;
    }
    // The tree with the generated mark shown as 'g' after the level indent.
    std::string Dump() {
        std::string out;
        // Level 1 gets no indent and level 3 gets four spaces. The generated mark is the one flag
        // shown, so a read-only line looks like an ordinary one here.
        for (int i = 0; LINENODE* l = testing::LineAt(doc, i); ++i)
            out += std::string(size_t(l->level - 1) * 2, ' ') + (HasLineFlag(l, LF_PROTO_MARK) ? "g|" : "|") +
                   testing::LineText(doc, l) + "\n";
        return out;
    }
};

const char* kTwoSources = "+@/s/a.c|a.c\n"
                          "  |int a1(void) {\n"
                          "  |}\n"
                          "  |int a2(int x) {\n"
                          "  |}\n"
                          "+@/s/b.c|b.c\n"
                          "  |void b1(char *p) {\n"
                          "  |}\n";

TEST(PrototypeRun, EveryLayerTwiceReusesAndTrimsItsBlocks) {
    Doc d(kTwoSources, true);
    PrototypeRunRequest r;
    r.target = T::everyLayer;
    std::vector<int> asked;
    PrototypeRunServices s;
    // Records the questions in the order they come and answers Yes, so the test can check both
    // which were asked and how often.
    s.confirm = [&](int m) {
        asked.push_back(m);
        return true;
    };
    ASSERT_TRUE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
    // In a layered document the heading goes one level below the layer's own line, ahead of its
    // source text, and the prototypes go one level below the heading.
    const std::string once = "|a.c\n"
                             "  g|/* Function Prototypes */\n"
                             "    g|int a1(void);\n"
                             "    g|int a2(int x);\n"
                             "  |int a1(void) {\n"
                             "  |}\n"
                             "  |int a2(int x) {\n"
                             "  |}\n"
                             "|b.c\n"
                             "  g|/* Function Prototypes */\n"
                             "    g|void b1(char *p);\n"
                             "  |void b1(char *p) {\n"
                             "  |}\n";
    EXPECT_EQ(d.Dump(), once);
    EXPECT_EQ(asked, std::vector<int>{kMsgUndoCleared});
    // a2 goes, a3 comes: the block keeps its lines in place, one question for the run.
    testing::FindLine(d.doc, "int a2(int x) {")->back = testing::FindLine(d.doc, "int a2(int x) {")->back;
    // The definition changes in place, so a.c still has two candidates while the second prototype
    // in its block must change from a2 to a3.
    d.doc.SetLineString(testing::FindLine(d.doc, "int a2(int x) {"), 0, "long a3(void) {");
    asked.clear();
    ASSERT_TRUE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
    // Both layers hold a block by now, yet the question about replacing appears once, after the
    // one about the undo records.
    EXPECT_EQ(asked, (std::vector<int>{kMsgUndoCleared, kMsgReplaceBlock}));
    const std::string twice = "|a.c\n"
                              "  g|/* Function Prototypes */\n"
                              "    g|int a1(void);\n"
                              "    g|long a3(void);\n"
                              "  |int a1(void) {\n"
                              "  |}\n"
                              "  |long a3(void) {\n"
                              "  |}\n"
                              "|b.c\n"
                              "  g|/* Function Prototypes */\n"
                              "    g|void b1(char *p);\n"
                              "  |void b1(char *p) {\n"
                              "  |}\n";
    EXPECT_EQ(d.Dump(), twice);
}

TEST(PrototypeRun, HeaderLayerWithIncludeLinesOncePerLayer) {
    Doc d(std::string(kTwoSources) + "  |#include \"HEADER.H\"\n", true);
    PrototypeRunRequest r;
    r.target = T::header;
    r.headerPath = "/s/Header.h";
    r.includeLines = true;
    PrototypeRunServices s;
    ASSERT_TRUE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
    // The header layer is placed in front of the sources and its own line is the heading, so the
    // prototypes sit at level 2 here rather than 3.
    EXPECT_EQ(d.Dump(), "g|/* Function Prototypes : /s/Header.h*/\n"
                        "  g|int a1(void);\n"
                        "  g|int a2(int x);\n"
                        "  g|void b1(char *p);\n"
                        "|a.c\n"
                        "  |#include \"Header.h\"\n"
                        "  |int a1(void) {\n"
                        "  |}\n"
                        "  |int a2(int x) {\n"
                        "  |}\n"
                        "|b.c\n"
                        "  |void b1(char *p) {\n"
                        "  |}\n"
                        "  |#include \"HEADER.H\"\n");
}

// The block goes in after the first line, not before it. The second run has to recognise the
// marked lines as its earlier block and must not take the prototypes in it for definitions, or the
// dump would show them twice.
TEST(PrototypeRun, FileHeadOfAPlainDocumentTwiceLeavesOneBlock) {
    Doc d("|int f(void) {\n|}\n|int g(void) {\n|}\n", false);
    PrototypeRunRequest r;
    PrototypeRunServices s;
    ASSERT_TRUE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
    ASSERT_TRUE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
    EXPECT_EQ(d.Dump(), "|int f(void) {\n"
                        "g|/* Function Prototypes */\n"
                        "g|int f(void);\n"
                        "g|int g(void);\n"
                        "|}\n"
                        "|int g(void) {\n"
                        "|}\n");
}

TEST(PrototypeRun, NoToAQuestionOrReadOnlyLayersWriteNothing) {
    struct Row {
        T target;
        bool readOnlyFound;
        int refuse; // the question answered No
    } rows[] = {{T::caretLayer, false, kMsgUndoCleared}, {T::everyLayer, true, kMsgReadOnlySources},
                {T::fileHead, false, kMsgUndoCleared}};
    for (const Row& row : rows) {
        Doc d(kTwoSources, true);
        const std::string before = d.Dump();
        PrototypeRunRequest r;
        r.target = row.target;
        r.readOnlyLayerFound = row.readOnlyFound;
        PrototypeRunServices s;
        // Only the row's own question gets a No. If the run did not ask it, the block would be
        // written and the two checks below would fail.
        s.confirm = [&](int m) { return m != row.refuse; };
        EXPECT_FALSE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
        EXPECT_EQ(d.Dump(), before);
    }
    // A read-only source layer is never written.
    Doc ro("+r@/s/a.c|a.c\n  r|int a1(void) {\n  r|}\n+@/s/b.c|b.c\n  |void b1(void) {\n  |}\n", true);
    // The services are empty in this run, so no question can stop it: a.c stays as it was and b.c
    // still gets its block.
    PrototypeRunRequest r;
    r.target = T::everyLayer;
    r.readOnlyLayerFound = true;
    ASSERT_TRUE(RunPrototypeGeneration(ro.doc, r, ro.Set(), {}));
    EXPECT_EQ(ro.Dump(), "|a.c\n  |int a1(void) {\n  |}\n|b.c\n  g|/* Function Prototypes */\n    g|void b1(void);\n"
                         "  |void b1(void) {\n  |}\n");
}

TEST(PrototypeRun, NewWindowGetsEveryPrototype) {
    Doc d(kTwoSources, true);
    // The new document starts with one empty line, which the expected dump no longer has: the
    // block takes its place instead of being added to it.
    Doc fresh("|\n", false);
    PrototypeRunRequest r;
    r.target = T::newWindow;
    PrototypeRunServices s;
    s.newDocument = [&]() -> CQuilloDocCore* { return &fresh.doc; };
    // Returning true after the failure lets the run finish, so the dump is still compared.
    s.confirm = [](int) -> bool { ADD_FAILURE() << "no question for a new window"; return true; };
    ASSERT_TRUE(RunPrototypeGeneration(d.doc, r, d.Set(), s));
    EXPECT_EQ(fresh.Dump(), "g|/* Function Prototypes */\ng|int a1(void);\ng|int a2(int x);\ng|void b1(char *p);\n");
}

// Line records running out: F0202 with the detail of the line that could not be made.
TEST(PrototypeRun, OutOfLineRecordsNamesTheLineThatFailed) {
    // With no record left the heading itself fails and nothing counts as written. One record is
    // spent on the heading, so the first prototype fails; two also cover the first prototype, so
    // the second of the three fails.
    struct Row {
        int spare;      // line records left
        bool newBlock;
        bool written;   // the write counts as done
        int detail;
    } rows[] = {{0, false, false, kDetailFirstNewLine}, {0, true, false, kDetailFirstNewLine},
                {1, true, true, kDetailAfterHeading}, {2, true, true, kDetailLaterLine}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spare);
        Doc d("|int f(void) {\n|}\n|int g(void) {\n|}\n|int h(void) {\n|}\n", false);
        const CandidateSet set = d.Set();
        // Only `spare` records are left in the document's one line block.
        d.doc.SetPoolLimitsForTest(1, 1 << 20);
        // Takes records until none is left; the loop below then gives back exactly the number the
        // row asks for.
        std::vector<LINENODE*> taken;
        while (LINENODE* l = d.doc.AllocLine()) taken.push_back(l);
        for (int i = 0; i < r.spare; ++i) {
            d.doc.FreeLine(taken.back());
            taken.pop_back();
        }
        // Drops whatever the draining may have reported, so the last message belongs to the write.
        d.host.shown.clear();
        EXPECT_EQ(WritePrototypeBlock(d.doc, d.doc.GetBuffer()->firstLine, set, 0, 3, r.newBlock), r.written);
        ASSERT_FALSE(d.host.shown.empty());
        EXPECT_EQ(d.host.shown.back().id, kMsgFileTooLarge);
        EXPECT_EQ(d.host.shown.back().detail, r.detail);
        for (LINENODE* l : taken) d.doc.FreeLine(l);
    }
    // The include lines: detail 1008 and the insertion ends.
    Doc d(kTwoSources, true);
    d.doc.SetPoolLimitsForTest(1, 1 << 20);
    std::vector<LINENODE*> taken;
    while (LINENODE* l = d.doc.AllocLine()) taken.push_back(l);
    d.host.shown.clear();
    // Both layers lack the include line and no record is left, so the first insertion already
    // fails and neither layer may hold the line afterwards.
    InsertIncludeLines(d.doc, "/s/h.h");
    ASSERT_FALSE(d.host.shown.empty());
    EXPECT_EQ(d.host.shown.back().detail, kDetailIncludeLine);
    EXPECT_EQ(testing::FindLine(d.doc, "#include \"h.h\""), nullptr);
    for (LINENODE* l : taken) d.doc.FreeLine(l);
}

} // namespace
} // namespace q3v::ide
