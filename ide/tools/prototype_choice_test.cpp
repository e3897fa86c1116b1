/*
 * Checks the dialog's first state against a table of document kinds. Each row loads a fixture into
 * a new document, applies marks, kind, read-only state and path, and then compares the chosen
 * target and the enabled choices, packed into a string of letters. A second test looks at what the
 * letters leave out: the header's name, whether one is to be proposed, and which kinds of source
 * layers were found.
 */
#include "ide/tools/prototype_choice.h"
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

// Enabled choices as letters: c caret layer, e every layer, f file head, h header, n header
// name, i include.
std::string Enabled(const PrototypeChoiceState& s) {
    // The letters are added in a fixed order, so an expected string in the table has to keep it:
    // "cehni" matches and "hceni" would not.
    std::string out;
    if (s.caretLayerEnabled) out += 'c';
    if (s.everyLayerEnabled) out += 'e';
    if (s.fileHeadEnabled) out += 'f';
    if (s.headerEnabled) out += 'h';
    if (s.headerNameEnabled) out += 'n';
    if (s.includeEnabled) out += 'i';
    return out;
}

TEST(PrototypeChoice, FirstStateByDocument) {
    // A c before the bar puts the caret on that line, here inside the first layer, which makes a.c
    // the caret's layer.
    const char* twoSources = "+@/s/a.c|a.c\n  c|int a;\n+@/s/b.c|b.c\n  |int b;\n";
    const char* withHeader = "+@/s/Header.h|/* Function Prototypes : /s/Header.h*/\n"
                             "  |int a(void);\n"
                             "+@/s/a.c|a.c\n  c|int a;\n";
    struct Case {
        const char* what;
        const char* fixture;
        bool layered, readOnly;
        const char* path;
        bool singleFile, embedsAssembler;
        T target;
        const char* enabled;
    };
    // For a read-only header above a writable a.c, the header choice stays off and the new window
    // is chosen, while the every-layer and caret-layer choices remain: "ce". With only read-only
    // sources there is nothing to write into or to give an include line, so just the header and
    // its name are left: "hn".
    const Case cases[] = {
        {"plain", "c|int a;\n", false, false, "/s/a.c", false, false, T::fileHead, "f"},
        {"plain read-only", "c|int a;\n", false, true, "/s/a.c", false, false, T::newWindow, ""},
        {"layered read-only", twoSources, true, true, "/s/m.qlw", false, false, T::newWindow, ""},
        {"untitled layers", twoSources, true, false, "", false, false, T::caretLayer, "cef"},
        {"untitled, caret in a generated layer",
         "+|/* Function Prototypes */\n  c|int a(void);\n+|b\n  |int b;\n", true, false, "",
         false, false, T::everyLayer, "ef"},
        {"single file with a plain top line", "|x\n+|a\n  c|int a;\n", true, false, "/s/m.qlw",
         true, false, T::fileHead, "f"},
        {"embedded assembler", twoSources, true, false, "/s/m.qlw", false, true, T::fileHead,
         "f"},
        {"embedded assembler, first line read-only",
         "+r@/s/a.c|a.c\n  rc|int a;\n", true, false, "/s/m.qlw", false, true, T::newWindow, ""},
        {"source layers", twoSources, true, false, "/s/m.qlw", false, false, T::caretLayer,
         "ceh"},
        {"caret in a read-only layer",
         "+r@/s/a.c|a.c\n  rc|int a;\n+@/s/b.c|b.c\n  |int b;\n", true, false, "/s/m.qlw", false,
         false, T::everyLayer, "eh"},
        {"header layer", withHeader, true, false, "/s/m.qlw", false, false, T::header, "cehni"},
        {"read-only header layer",
         "+r@/s/Header.h|/* Function Prototypes : /s/Header.h*/\n  r|int a(void);\n"
         "+@/s/a.c|a.c\n  c|int a;\n",
         true, false, "/s/m.qlw", false, false, T::newWindow, "ce"},
        {"only read-only sources", "+r@/s/a.c|a.c\n  rc|int a;\n", true, false, "/s/m.qlw",
         false, false, T::header, "hn"},
    };
    for (const Case& c : cases) {
        testing::RecordingHost host;
        PlainDocCore doc(host, host);
        std::string error;
        ASSERT_TRUE(testing::LoadTree(doc, c.fixture, &error)) << c.what << error;
        // The rows give generated layers by their text alone, so the mark is set here on top-level
        // lines that begin with the heading. That is enough for a caret on a prototype below,
        // because the mark is looked up on its top-level line.
        for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = l->next)
            if (testing::LineText(doc, l).rfind("/* Function Prototypes", 0) == 0)
                AddLineFlags(l, LF_PROTO_MARK);
        if (c.layered) doc.GetBuffer()->SetNativeDocument();
        // The call makes the buffer read-only whatever its false argument suggests; the read-only
        // rows expect the new window because of it.
        if (c.readOnly) doc.GetBuffer()->SetReadOnly(false);
        doc.GetBuffer()->pathName = c.path;
        const PrototypeChoiceState s = InitialPrototypeChoice(doc, c.singleFile, c.embedsAssembler);
        EXPECT_EQ(int(s.target), int(c.target)) << c.what;
        EXPECT_EQ(Enabled(s), c.enabled) << c.what;
    }
}

TEST(PrototypeChoice, HeaderLayerNameAndProposal) {
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    ASSERT_TRUE(testing::LoadTree(doc, "+r@/s/a.c|a.c\n  rc|int a;\n+r@/s/b.c|b.c\n  r|int b;\n"));
    doc.GetBuffer()->SetNativeDocument();
    doc.GetBuffer()->pathName = "/s/m.qlw";
    // Both layers are read-only and neither is marked, so there is no header to reuse and no
    // writable source: a new header name has to be proposed.
    PrototypeChoiceState s = InitialPrototypeChoice(doc, false, false);
    EXPECT_TRUE(s.proposeHeaderName);
    EXPECT_TRUE(s.readOnlyLayerFound);
    EXPECT_FALSE(s.writableSourceFound);

    // The native kind and the path are not set again after this second load; the header name
    // expected below is only reached if both are still in place.
    ASSERT_TRUE(testing::LoadTree(doc, "+@/s/p.h|h\n  |int a(void);\n+@/s/a.c|a.c\n  c|int a;\n"));
    AddLineFlags(doc.GetBuffer()->firstLine, LF_PROTO_MARK);
    s = InitialPrototypeChoice(doc, false, false);
    EXPECT_EQ(s.headerName, "/s/p.h");
    EXPECT_FALSE(s.proposeHeaderName);
    EXPECT_TRUE(s.writableSourceFound);
}

} // namespace
} // namespace q3v::ide
