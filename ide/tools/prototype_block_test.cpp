/*
 * Loads small line trees from text fixtures, runs the prototype tools on them and compares a dump
 * of the whole tree, so a stray change to a text, a flag or the nesting shows up. Doc pairs a
 * document with a recording host and builds the candidate sets whose index ranges the writer
 * takes. Names, confirmations and header checks need no files or windows, because callbacks play
 * the disk and the user.
 */
#include "ide/tools/prototype_block.h"
#include "ide/util/messages.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;

// host stands before doc because members are initialised in the order of declaration and doc's
// initialiser uses host.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    explicit Doc(const std::string& fixture, bool layered) {
        std::string error;
        EXPECT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        if (layered) doc.GetBuffer()->SetNativeDocument();
    }
    // Prototypes "int NAME(void)" of the named definition lines, in document order.
    CandidateSet Set(const std::vector<std::string>& names) {
        CandidateSet set;
        for (const std::string& n : names) {
            // The definition is looked up by its text, so a fixture has to spell it this way. A
            // name that isn't found is reported and still added, with a null line.
            LINENODE* l = FindLine(doc, "int " + n + "(void) {}");
            EXPECT_NE(l, nullptr) << n;
            set.Add(n, "int " + n + "(void)", l);
        }
        return set;
    }
    // Marked lines' texts, in document order.
    std::string Marked() {
        std::string out;
        for (int i = 0; LINENODE* l = testing::LineAt(doc, i); ++i)
            if (HasLineFlag(l, LF_PROTO_MARK)) out += testing::LineText(doc, l) + "\n";
        return out;
    }
    // The every-layer choice: each source layer's old block, or a new one under its title.
    void EveryLayer(const CandidateSet& set) {
        // A new block becomes a child of its title, so this walk over the top-level lines never
        // meets a block written in the same run.
        for (LINENODE* t = doc.GetBuffer()->firstLine; t; t = t->next) {
            if (HasLineFlag(t, LF_PROTO_MARK)) continue;
            int start = 0, end = 0;
            // A layer without a candidate has no range and gets no block, not even an empty one.
            // start and end are indexes into set, with end exclusive.
            if (!GetLayerPrototypeRange(doc, t, set.lines, &start, &end)) continue;
            LINENODE* block = FindPrototypeBlock(t, true);
            // The last argument is true when a new heading has to be inserted at the given line,
            // and false when that line is itself the heading to write below.
            EXPECT_TRUE(WritePrototypeBlock(doc, block ? block : t, set, start, end, !block));
        }
    }
};

TEST(PrototypeBlock, FileHeadOfPlainDocumentRunTwice) {
    Doc d("|int a(void) {}\n|int b(void) {}\n|int c(void) {}\n", false);
    const CandidateSet all = d.Set({"a", "b", "c"});
    // In a plain document the new block goes after the line passed in, so the first definition
    // stays above it. The range 0 to 3 takes all three candidates.
    ASSERT_TRUE(WritePrototypeBlock(d.doc, d.doc.GetBuffer()->firstLine, all, 0, 3, true));
    const std::string once = "|int a(void) {}\n"
                             "m|/* Function Prototypes */\n"
                             "m|int a(void);\n"
                             "m|int b(void);\n"
                             "m|int c(void);\n"
                             "|int b(void) {}\n"
                             "|int c(void) {}\n";
    EXPECT_EQ(DumpTree(d.doc), once);
    EXPECT_TRUE(d.doc.GetBuffer()->IsModified());

    // Fewer prototypes: the block is reused and its extra lines go.
    LINENODE* block = FindPrototypeBlock(d.doc.GetBuffer()->firstLine, false);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(testing::LineText(d.doc, block), kPrototypeHeading);
    const CandidateSet two = d.Set({"b", "c"});
    ASSERT_TRUE(WritePrototypeBlock(d.doc, block, two, 0, 2, false));
    EXPECT_EQ(d.Marked(), "/* Function Prototypes */\nint b(void);\nint c(void);\n");
    // More: the old lines are rewritten and new ones follow them.
    ASSERT_TRUE(WritePrototypeBlock(d.doc, block, all, 0, 3, false));
    EXPECT_EQ(DumpTree(d.doc), once);
}

TEST(PrototypeBlock, EveryLayerRunTwice) {
    Doc d("+@/s/a.c|a.c\n"
          "  |int a1(void) {}\n"
          "  |int a2(void) {}\n"
          "+@/s/b.c|b.c\n"
          "  |int b1(void) {}\n"
          "+@/s/n.c|n.c\n"
          "  |int x;\n",
          true);
    // The source layers share one set and take different parts of it: a.c gets 0 to 2, b.c gets 2
    // to 3, and n.c has no candidate. The names have to be given in document order, so that each
    // layer's part is one unbroken range.
    d.EveryLayer(d.Set({"a1", "a2", "b1"}));
    // A written line marks the layers above it modified.
    const std::string once = "+m@/s/a.c|a.c\n"
                             "  +m|/* Function Prototypes */\n"
                             "    m|int a1(void);\n"
                             "    m|int a2(void);\n"
                             "  |int a1(void) {}\n"
                             "  |int a2(void) {}\n"
                             "+m@/s/b.c|b.c\n"
                             "  +m|/* Function Prototypes */\n"
                             "    m|int b1(void);\n"
                             "  |int b1(void) {}\n"
                             "+@/s/n.c|n.c\n"
                             "  |int x;\n";
    EXPECT_EQ(DumpTree(d.doc), once);
    // Run again with a1 gone from the first layer: one block per layer, a2 alone in it.
    d.EveryLayer(d.Set({"a2", "b1"}));
    EXPECT_EQ(d.Marked(), "/* Function Prototypes */\nint a2(void);\n"
                          "/* Function Prototypes */\nint b1(void);\n");
    d.EveryLayer(d.Set({"a1", "a2", "b1"}));
    EXPECT_EQ(DumpTree(d.doc), once);
}

TEST(PrototypeBlock, RefusesReadOnlyLayersAndEmptyRanges) {
    Doc d("+r@/s/a.c|a.c\n"
          "  |int a1(void) {}\n"
          "+@/s/b.c|b.c\n"
          "  |int x;\n",
          true);
    const CandidateSet set = d.Set({"a1"});
    const std::string before = DumpTree(d.doc);
    LINENODE* a = d.doc.GetBuffer()->firstLine;
    EXPECT_FALSE(WritePrototypeBlock(d.doc, a, set, 0, 1, true));
    EXPECT_FALSE(WritePrototypeBlock(d.doc, a->firstChild, set, 0, 1, false));
    EXPECT_FALSE(WritePrototypeBlock(d.doc, a->next, set, 0, 0, true));
    EXPECT_FALSE(WritePrototypeBlock(d.doc, nullptr, set, 0, 1, true));
    // A refusal has to come before the first change: no heading, modified flag or prototype line
    // may be left behind by the four calls.
    EXPECT_EQ(DumpTree(d.doc), before);
    EXPECT_FALSE(GetLayerPrototypeRange(d.doc, a->next, set.lines, nullptr, nullptr));
    int start = -1, end = -1;
    // The range is found although the layer is read-only; refusing such a layer is left to
    // WritePrototypeBlock. Starting both values at -1 shows that the call sets them.
    EXPECT_TRUE(GetLayerPrototypeRange(d.doc, a, set.lines, &start, &end));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
}

TEST(PrototypeBlock, HeaderLayerAndIncludeLines) {
    Doc d("+@/s/Header.h|h\n"
          "  |int a(void);\n"
          "+@/s/a.c|a.c\n"
          "  |int a(void) {}\n"
          "+@/s/b.c|b.c\n"
          "  |#Include \"HEADER.H\"\n"
          "+r@/s/r.c|r.c\n"
          "  |int r;\n"
          "+@/s/c.c|c.c\n"
          "  |int c;\n",
          true);
    LINENODE* header = d.doc.GetBuffer()->firstLine;
    AddLineFlags(header, LF_PROTO_MARK);
    AddLineFlags(header->firstChild, LF_PROTO_MARK);
    const CandidateSet set = d.Set({"a"});
    // With false the given line serves as the heading and keeps its own text: the dump below still
    // shows h as the title.
    ASSERT_TRUE(WritePrototypeBlock(d.doc, header, set, 0, 1, false));
    // Only a.c and c.c receive the line, directly under their titles. The header layer is the
    // generated one, b.c already has the include in other letter case, and r.c is read-only. The
    // directive holds the bare file name, not the path passed in.
    InsertIncludeLines(d.doc, "/s/Header.h");
    InsertIncludeLines(d.doc, "/s/Header.h"); // a second run adds nothing
    EXPECT_EQ(DumpTree(d.doc), "+m@/s/Header.h|h\n"
                               "  m|int a(void);\n"
                               "+m@/s/a.c|a.c\n"
                               "  m|#include \"Header.h\"\n"
                               "  |int a(void) {}\n"
                               "+@/s/b.c|b.c\n"
                               "  |#Include \"HEADER.H\"\n"
                               "+r@/s/r.c|r.c\n"
                               "  |int r;\n"
                               "+m@/s/c.c|c.c\n"
                               "  m|#include \"Header.h\"\n"
                               "  |int c;\n");
}

TEST(PrototypeBlock, HeaderTitleAndProposedNames) {
    EXPECT_EQ(HeaderLayerTitle("/s/p.h"), "/* Function Prototypes : /s/p.h*/");
    EXPECT_EQ(HeaderLayerTitle(""), "/* Function Prototypes*/");

    std::set<std::string> files;
    auto exists = [&](const std::string& p) { return files.count(p) > 0; };
    EXPECT_EQ(ProposeHeaderName("/d/", exists, {}, false), "/d/Header.h");
    files.insert("/d/Header.h");
    EXPECT_EQ(ProposeHeaderName("/d/", exists, {}, false), "/d/Header0.h");
    // Names are tried as Header.h, Header0.h, Header1.h and so on. Header0.h is free on disk but
    // matches a given title, regardless of case, so the next one is used; the true flag in the
    // call below turns that title check off.
    EXPECT_EQ(ProposeHeaderName("/d/", exists, {"/D/HEADER0.H"}, false), "/d/Header1.h");
    EXPECT_EQ(ProposeHeaderName("/d/", exists, {"/D/HEADER0.H"}, true), "/d/Header0.h");
    // When every name is taken the search ends at 9999 and returns that name although it exists,
    // so a caller can't rely on getting a free one.
    EXPECT_EQ(ProposeHeaderName("/d/", [](const std::string&) { return true; }, {}, false),
              "/d/Header9999.h");
}

TEST(PrototypeBlock, ProposedNameForADocument) {
    Doc d("+@/s/Header.h|h\n  |x\n+@/s/a.c|a.c\n  |y\n", true);
    auto none = [](const std::string&) { return false; };
    d.doc.GetBuffer()->pathName = "/s/m.qlw";
    // No file exists, but the document already has a layer for /s/Header.h, so the number 0 is
    // added.
    EXPECT_EQ(ProposeHeaderNameFor(d.doc, "/cwd/", none), "/s/Header0.h");
    // A new document: the current folder, its titles not compared.
    d.doc.GetBuffer()->pathName.clear();
    EXPECT_EQ(ProposeHeaderNameFor(d.doc, "/cwd/", none), "/cwd/Header.h");
    auto headerExists = [](const std::string& p) { return p == "/cwd/Header.h"; };
    EXPECT_EQ(ProposeHeaderNameFor(d.doc, "/cwd/", headerExists), "/cwd/Header0.h");
}

TEST(PrototypeBlock, ConfirmSwitches) {
    PrototypeConfirmSwitches sw;
    int shown = 0;
    ConfirmAnswer answer;
    auto show = [&](int) {
        ++shown;
        return answer;
    };
    struct Step {
        int message;
        ConfirmAnswer answer;
        bool result;
        int shownAfter;
    };
    // The steps share one object and depend on their order. In ConfirmAnswer the Yes comes first
    // and the box second. After {true, true} in the third step the fourth is not shown: the count
    // stays 3 and the result is true, even though the prepared answer is No.
    const Step steps[] = {
        {kMsgUndoCleared, {false, true}, false, 1},  // No with the box: stays on
        {kMsgUndoCleared, {true, false}, true, 2},   // Yes without it: stays on
        {kMsgUndoCleared, {true, true}, true, 3},    // Yes with it: off from now on
        {kMsgUndoCleared, {false, false}, true, 3},  // not shown, counts as Yes
        {kMsgReplaceBlock, {false, false}, false, 4}, // the others are apart
        {kMsgReadOnlySources, {true, true}, true, 5},
        {kMsgReadOnlySources, {false, false}, true, 5},
        {kMsgSrcFileExists, {true, true}, true, 6},   // no switch: always shown
        {kMsgSrcFileExists, {false, false}, false, 7},
    };
    for (const Step& st : steps) {
        answer = st.answer;
        EXPECT_EQ(sw.Confirm(st.message, show), st.result) << st.message;
        EXPECT_EQ(shown, st.shownAfter) << st.message;
    }
    EXPECT_TRUE(sw.IsOn(kMsgReplaceBlock));
    EXPECT_FALSE(sw.IsOn(kMsgUndoCleared));
}

TEST(PrototypeBlock, HeaderTargetChecks) {
    const char* layers = "+@/s/Header.h|h\n  |int a(void);\n+@/s/a.c|a.c\n  |int a(void) {}\n";
    struct Case {
        const char* what;
        std::string name;
        bool readOnlyDoc, markHeader, exists, writable, answer;
        HeaderVerdict verdict;
        std::string path;
        int shown;      // message shown through the sink, or 0
        int asked;      // question asked, or 0
        bool layer;     // the header layer comes back
    };
    // The name alone has PATH_MAX characters, so the path is over the limit once /s/ is put before
    // it; the check then closes without a message.
    const std::string longName = std::string(size_t(PATH_MAX), 'h');
    // A match with a layer decides before the disk does: Header.h as a marked layer brings only
    // kMsgReplaceBlock though exists is true, and /S/A.C is refused though exists is false, since
    // it matches /s/a.c regardless of case.
    const Case cases[] = {
        {"read-only document", "p.h", true, true, false, true, true, HeaderVerdict::close, "", 0, 0, false},
        {"empty name", "", false, true, false, true, true, HeaderVerdict::stay, "", kMsgNoFileName, 0, false},
        {"no folder: the document's", "p.h", false, true, false, true, true, HeaderVerdict::proceed, "/s/p.h", 0, 0, false},
        {"a source layer's file", "/S/A.C", false, true, false, true, true, HeaderVerdict::stay, "/S/A.C", kMsgSrcSameName, 0, false},
        {"the generated layer, Yes", "Header.h", false, true, true, true, true, HeaderVerdict::proceed, "/s/Header.h", 0, kMsgReplaceBlock, true},
        {"the generated layer, No", "Header.h", false, true, true, true, false, HeaderVerdict::close, "/s/Header.h", 0, kMsgReplaceBlock, false},
        {"unmarked layer of that name", "Header.h", false, false, true, true, true, HeaderVerdict::stay, "/s/Header.h", kMsgSrcSameName, 0, false},
        {"existing file, Yes", "/o/q.h", false, true, true, true, true, HeaderVerdict::proceed, "/o/q.h", 0, kMsgSrcFileExists, false},
        {"existing read-only file, No", "/o/q.h", false, true, true, false, false, HeaderVerdict::close, "/o/q.h", 0, kMsgSrcReadOnlyExists, false},
        {"path too long", longName, false, true, false, true, true, HeaderVerdict::close, "/s/" + longName, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps the flags and recorded messages of one case out of
        // the next.
        Doc d(layers, true);
        d.doc.GetBuffer()->pathName = "/s/m.qlw";
        if (c.markHeader) AddLineFlags(d.doc.GetBuffer()->firstLine, LF_PROTO_MARK);
        // The false argument is not the read-only state: the call itself makes the buffer
        // read-only, which the close verdict of the first case depends on.
        if (c.readOnlyDoc) d.doc.GetBuffer()->SetReadOnly(false);
        int asked = 0;
        std::string askedArg;
        HeaderServices sv;
        sv.exists = [&](const std::string&) { return c.exists; };
        sv.writable = [&](const std::string&) { return c.writable; };
        sv.ask = [&](int id, const std::string& arg) {
            asked = id;
            askedArg = arg;
            return c.answer;
        };
        sv.currentFolder = "/cwd/";
        const HeaderTarget t = CheckHeaderTarget(d.doc, c.name, sv);
        EXPECT_EQ(int(t.verdict), int(c.verdict)) << c.what;
        if (!c.path.empty()) {
            EXPECT_EQ(t.path, c.path) << c.what;
        }
        EXPECT_EQ(d.host.shown.empty() ? 0 : d.host.shown.back().id, c.shown) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        // The question names the file without its folder: for /o/q.h the argument is q.h.
        if (asked == kMsgSrcFileExists || asked == kMsgSrcReadOnlyExists) {
            EXPECT_EQ(askedArg, "q.h") << c.what;
        }
        EXPECT_EQ(t.layer != nullptr, c.layer) << c.what;
    }
}

} // namespace
} // namespace q3v::ide
