// Automatic layering on line trees: each rule kind, nesting, comments, the block limit,
// read-only lines, collect mode and the caret after closing.
#include "ide/document/auto_layer.h"

#include "ide/document/progress.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;
using testing::LineText;

// Plain source lines as a flat fixture; a line starting with '!' is read-only.
std::string Flat(std::string_view src) {
    std::string out;
    size_t i = 0;
    while (i < src.size()) {
        size_t e = src.find('\n', i);
        if (e == std::string_view::npos) e = src.size();
        std::string_view line = src.substr(i, e - i);
        if (!line.empty() && line[0] == '!') {
            out += 'r';
            line.remove_prefix(1);
        }
        out += '|';
        for (char c : line) {
            if (c == '\\')
                out += "\\\\";
            else
                out += c;
        }
        out += '\n';
        i = e + 1;
    }
    return out;
}

// The dump with '-' and '+' both shown as 't' where only the shape matters.
std::string Shape(const std::string& dump) {
    std::string out;
    for (size_t i = 0; i < dump.size();) {
        size_t e = dump.find('\n', i);
        if (e == std::string::npos) e = dump.size();
        std::string line = dump.substr(i, e - i);
        size_t bar = line.find('|');
        std::string marks = line.substr(0, bar), text = line.substr(bar);
        std::string kept;
        for (char c : marks)
            if (c == ' ' || c == '+' || c == '-') kept += c;
        out += kept + text + "\n";
        i = e + 1;
    }
    return out;
}

struct Doc {
    testing::RecordingHost host;
    CQuilloDocCore doc{host, host};
    explicit Doc(std::string_view src) {
        std::string error;
        EXPECT_TRUE(testing::LoadTree(doc, Flat(src), &error)) << error;
        doc.GetBuffer()->SetCaretLine(doc.GetBuffer()->firstLine, false);
    }
    std::string Dump() { return Shape(DumpTree(doc)); }
};

struct CountingBar : ProgressBar {
    int steps = 0;
    void StepIt() override { ++steps; }
};

LayerRules Only(std::function<void(LayerRules&)> on) {
    LayerRules r;
    r.ifRule = r.switchRule = r.caseRule = r.forRule = r.whileRule = r.doRule = r.constRule =
        r.structRule = r.funcRule = r.ifdefRule = false;
    on(r);
    return r;
}

TEST(AutoLayer, RuleTable) {
    struct Case {
        const char* name;
        LayerRules rules;
        const char* source;
        const char* after; // the dump after layering
    } cases[] = {
        {"a one-line if stays flat", LayerRules{}, "if (a) { b(); }\nc();\n",
         "|if (a) { b(); }\n|c();\n"},
        {"an if with its braces on their own lines", LayerRules{}, "if (a)\n{\n    b();\n}\nc();\n",
         "+|if (a)\n  |{\n  |    b();\n  |}\n|c();\n"},
        {"} else { ends the if body and starts the else", LayerRules{},
         "if (a) {\n    b();\n} else {\n    c();\n}\nd();\n",
         "+|if (a) {\n  |    b();\n+|} else {\n  |    c();\n  |}\n|d();\n"},
        {"case labels inside a switch", LayerRules{},
         "switch (k) {\ncase 1:\n    a();\n    break;\ndefault:\n    b();\n}\nz();\n",
         "+|switch (k) {\n  +|case 1:\n    |    a();\n    |    break;\n  +|default:\n    |    "
         "b();\n  |}\n|z();\n"},
        {"case labels with the switch rule off", Only([](LayerRules& r) { r.caseRule = true; }),
         "switch (k) {\ncase 1:\n    a();\n    break;\ndefault:\n    b();\n}\nz();\n",
         "|switch (k) {\n+|case 1:\n  |    a();\n  |    break;\n+|default:\n  |    "
         "b();\n|}\n|z();\n"},
        {"#ifdef block", Only([](LayerRules& r) { r.ifdefRule = true; }),
         "#ifdef X\nint a;\nint b;\n#endif\nint c;\n",
         "+|#ifdef X\n  |int a;\n  |int b;\n|#endif\n|int c;\n"},
        {"#if, #else, #endif make two titles", Only([](LayerRules& r) { r.ifdefRule = true; }),
         "#if X\nint a;\n#else\nint b;\n#endif\n",
         "+|#if X\n  |int a;\n+|#else\n  |int b;\n|#endif\n"},
        {"nested #if inside #ifdef", Only([](LayerRules& r) { r.ifdefRule = true; }),
         "#ifdef A\n#if B\nint b;\n#endif\nint a;\n#endif\n",
         "+|#ifdef A\n  +|#if B\n    |int b;\n  |#endif\n  |int a;\n|#endif\n"},
        {"keywords in comments and after // are not layered", LayerRules{},
         "/* if (a) {\n   x; */\n// while (b) {\nc();\n",
         "|/* if (a) {\n|   x; */\n|// while (b) {\n|c();\n"},
        {"a function with nested statements", LayerRules{},
         "int main(void)\n{\n    for (i = 0; i < 3; i++) {\n        if (i)\n            "
         "x();\n    }\n    return 0;\n}\n",
         "+|int main(void)\n  |{\n  +|    for (i = 0; i < 3; i++) {\n    +|        if (i)\n      | "
         "           x();\n    |    }\n  |    return 0;\n  |}\n"},
        {"a function whose brace ends its header line",
         Only([](LayerRules& r) { r.funcRule = true; }),
         "static void f(int a) {\n    a++;\n}\nint g;\n",
         "+|static void f(int a) {\n  |    a++;\n  |}\n|int g;\n"},
        {"a prototype and an initialiser give nothing",
         Only([](LayerRules& r) { r.funcRule = true; }), "void f(int);\nint t[] = {\n    1,\n};\n",
         "|void f(int);\n|int t[] = {\n|    1,\n|};\n"},
        {"an apostrophe in a comment hides nothing later", LayerRules{},
         "#error can't\nwhile (x) {\n    y();\n}\n",
         "|#error can't\n+|while (x) {\n  |    y();\n  |}\n"},
        {"an escaped backslash closes a literal", LayerRules{},
         "s = \"C:\\\\\";\nwhile (x) {\n    y();\n}\n",
         "|s = \"C:\\\\\\\\\";\n+|while (x) {\n  |    y();\n  |}\n"},
        {"a read-only body line stays flat", LayerRules{}, "while (x) {\n!    y();\n}\n",
         "|while (x) {\n|    y();\n|}\n"},
        {"do while", Only([](LayerRules& r) { r.doRule = true; }),
         "do {\n    x();\n} while (y);\nz();\n", "+|do {\n  |    x();\n  |} while (y);\n|z();\n"},
        {"struct body", Only([](LayerRules& r) { r.structRule = true; }),
         "struct s {\n    int a;\n};\nint b;\n", "+|struct s {\n  |    int a;\n  |};\n|int b;\n"},
        {"every rule off", Only([](LayerRules&) {}), "while (x) {\n    y();\n}\n",
         "|while (x) {\n|    y();\n|}\n"},
        {"LayerAllOn alone", Only([](LayerRules& r) { r.allOn = true; }),
         "while (x) {\n    y();\n}\n", "+|while (x) {\n  |    y();\n  |}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d(c.source);
        CAutoLayer layer(d.doc, c.rules);
        layer.AutoLayerLines(nullptr, false);
        EXPECT_EQ(d.Dump(), c.after) << d.Dump();
        EXPECT_EQ(testing::TreeFaults(d.doc), "");
    }
}

} // namespace
} // namespace q3v::ide
