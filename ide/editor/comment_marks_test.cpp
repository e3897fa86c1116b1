/*
 * Loads small documents, marks their comment lines and compares the stored bits, spelled as
 * letters, with the expected ones in document order. Texts come in as plain strings turned into
 * level-1 lines or as tree fixtures with member files, and a scan source picks the delimiters from
 * the start of the top-level line. Pattern parsing, delimiter lookup and literal blanking are
 * checked directly on their results. The later tests edit a line after a full marking, so they
 * rely on the stored bits being right before the edit and on re-marking that starts at the changed
 * line.
 */
#include "ide/editor/comment_marks.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace q3v::ide {
namespace {

using testing::LineAt;
using testing::LoadTree;

// The five bits of a line as letters: I in comment, O opens, C closes, L in-line comment,
// S spliced "//" comment; "-" for none.
std::string Bits(const LINENODE* l) {
    const uint32_t f = TestLineFlags(l, kCommentFlags);
    std::string s;
    // The letters come out in the fixed order I, O, C, L, S, so expected strings must keep it: a
    // line that holds a complete comment and then opens another reads "IOL".
    if (f & LF_IN_COMMENT) s += 'I';
    if (f & LF_COMMENT_OPENS) s += 'O';
    if (f & LF_COMMENT_CLOSES) s += 'C';
    if (f & LF_COMMENT_IN_LINE) s += 'L';
    if (f & LF_COMMENT_SPLICED) s += 'S';
    // The "-" keeps one group per line in the joined string, so a difference can be matched to its
    // line.
    return s.empty() ? "-" : s;
}

std::string AllBits(CQuilloDocCore& doc) {
    std::string out;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true)) {
        if (!out.empty()) out += ' ';
        out += Bits(l);
    }
    return out;
}

// A fixture of level-1 lines from plain text lines.
std::string Flat(const std::vector<std::string>& lines) {
    std::string f;
    for (const std::string& l : lines) {
        f += '|';
        // The fixture format takes a doubled backslash for a single one, so a text ending in one
        // backslash must be written with two or the splice cases would lose it.
        for (char c : l) f += c == '\\' ? std::string("\\\\") : std::string(1, c);
        f += '\n';
    }
    return f;
}

// Member files whose top-level text starts "#!" use "#", those starting ";!" use ";", those
// starting "%!" the pattern after it; the rest C. Level-1 lines begin member files.
class StyleSource : public CommentScanSource {
  public:
    // False lets comment state cross level-1 lines, which the flat documents need: all their lines
    // are level 1, and with true a block could not reach from one to the next.
    bool members = false;
    void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) override {
        // Delimiters belong to the whole member file, so a deeper line takes them from the text of
        // its level-1 ancestor.
        LINENODE* top = line;
        while (top && top->level > 1) top = GetParentLine(top);
        std::string t;
        if (top) {
            char buf[5120];
            const int n = doc->GetLineText(top, 0, buf);
            t.assign(buf, n > 0 ? size_t(n) : 0);
        }
        if (t.rfind("#!", 0) == 0) out = {"#", "", ""};
        else if (t.rfind(";!", 0) == 0) out = {";", "", ""};
        else if (t.rfind("%!", 0) == 0) out = DelimitersFromPattern(t.substr(2));
        else out = CommentDelimiters{};
    }
    bool StartsMemberFile(const LINENODE* line) override { return members && line->level == 1; }
    CQuilloDocCore* doc = nullptr;
};

// One document with the host it is built on and the source that answers for it. The host is
// declared first because members are initialised in that order and the document takes it in its
// constructor.
struct Doc {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    StyleSource source;
    Doc() { source.doc = &doc; }
    void Load(std::string_view fixture) {
        std::string error;
        ASSERT_TRUE(LoadTree(doc, fixture, &error)) << error;
    }
};

// MarkCommentLines carries the open or spliced state in a local variable, while MarkLineComments
// rebuilds it from the bits stored on the previous line. Both routes must give the same letters.
TEST(CommentMarks, WholeDocumentAndLineByLineAgree) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        const char* bits;
    };
    const Case cases[] = {
        {"opens, inside, closes",
         {"int a; /* start", "plain", "end */ b = 1;", "x"},
         "IO I IC -"},
        {"complete comment in the line", {"a /* b */ c", "d"}, "L -"},
        {"closes and opens again", {"/*", "x */ y /* z", "w"}, "IO IOC I"},
        {"in-line then open", {"a /* b */ c /* d", "e */"}, "IOL IC"},
        {"inside closes, complete comment after", {"/*", "*/ x /* y */ z", "w"}, "IO L -"},
        {"block start inside a string", {"s = \"/*\";", "x"}, "- -"},
        {"block start inside a character literal", {"c = '/'; d = '*'; /* real", "x"},
         "IO I"},
        {"block end inside a string while open", {"/*", "\"*/\" still", "*/"}, "IO I IC"},
        {"unclosed literal leaves the rest searchable", {"s = \"abc /* x", "y"}, "IO I"},
        {"quote of the other kind inside a literal", {"s = \"it's /* no\";", "y"}, "- -"},
        {"line comment hides a block start", {"a // b /* c", "d"}, "- -"},
        {"block start before a line comment", {"a /* b // c", "d */"}, "IO IC"},
        {"spliced line comment", {"a // b \\", "continued", "after"}, "S S -"},
        {"splice goes on while lines end with a backslash",
         {"// one \\", "two \\", "three", "four"},
         "S S S -"},
        {"backslash without a line comment splices nothing", {"a = b \\", "c"}, "- -"},
        {"backslash as the second byte of a double-byte character",
         {"// \x83\x5C", "next"},
         "- -"},
        {"block start inside a spliced line is ignored", {"// x \\", "/* y", "z"}, "S S -"},
        {"empty lines inside a comment", {"/*", "", "", "*/"}, "IO I I IC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d;
        d.Load(Flat(c.lines));
        MarkCommentLines(d.doc.GetBuffer()->firstLine, d.source);
        EXPECT_EQ(AllBits(d.doc), c.bits) << "whole document";
        // Marking line after line in order gives the same bits.
        for (LINENODE* l = d.doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true))
            StoreCommentFlags(l, 0);
        // Document order matters: each call reads the bits of the line before, which must already
        // be marked. The bits were cleared first so that results of the whole-document pass cannot
        // stand in for missing ones.
        for (LINENODE* l = d.doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true))
            MarkLineComments(l, d.source);
        EXPECT_EQ(AllBits(d.doc), c.bits) << "line by line";
    }
}

TEST(CommentMarks, MemberFileStyles) {
    struct Case {
        const char* name;
        const char* fixture;
        const char* bits;
    };
    // In the last case the second member file starts with a line that itself ends in a backslash.
    // If the splice crossed the boundary, that line and the one after it would both become S, so
    // "- S - -" proves that the state is dropped there.
    const Case cases[] = {
        {"hash style: no block comments, no splice",
         "+|#!x\n  |a # b \\\\\n  |/* c\n  |d\n", "- - - -"},
        {"assembler style", "+|;!x\n  |mov a,b ; /* x \\\\\n  |y\n", "- - -"},
        {"C member splices", "+|c\n  |a // b \\\\\n  |y\n", "- S S"},
        {"pattern with a block", "+|%!/* %s */\n  |/* a\n  |b */\n  |// not a comment \\\\\n  |z\n",
         "L IO IC - -"},
        {"pattern with a line comment only", "+|%!; %s\n  |a ; /* b \\\\\n  |c\n", "- - -"},
        {"pattern without %s", "+|%!nothing\n  |/* a\n  |b\n", "- - -"},
        {"no spill into the next member file",
         "+|c\n  |/* open\n  |still\n+|c2\n  |x\n  |*/ y\n", "- IO I - - -"},
        {"splice ends at a member file", "+|c\n  |// a \\\\\n+|c2 \\\\\n  |x\n", "- S - -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Doc d;
        d.source.members = true;
        d.Load(c.fixture);
        MarkCommentLines(d.doc.GetBuffer()->firstLine, d.source);
        EXPECT_EQ(AllBits(d.doc), c.bits) << "whole document";
        // The stored bits are already right, so the walk can stop as soon as the line after the
        // first agrees. The marks must come through unchanged.
        RemarkCommentLines(d.doc.GetBuffer()->firstLine, d.doc.GetBuffer()->firstLine, d.source,
                           10);
        EXPECT_EQ(AllBits(d.doc), c.bits) << "re-marked from the first line";
    }
}

TEST(CommentMarks, DelimitersFromPatterns) {
    struct Case {
        const char* pattern;
        CommentDelimiters want;
    };
    const Case cases[] = {
        {"/* %s */", {"", "/*", "*/"}},
        {"; %s", {";", "", ""}},
        {"#\t%s", {"#", "", ""}},
        {"(* %s *)", {"", "(*", "*)"}},
        {"no marker", {"", "", ""}},
        {"", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const CommentDelimiters d = DelimitersFromPattern(c.pattern);
        EXPECT_EQ(d.lineComment, c.want.lineComment);
        EXPECT_EQ(d.blockStart, c.want.blockStart);
        EXPECT_EQ(d.blockEnd, c.want.blockEnd);
    }
}

TEST(CommentMarks, DelimitersFromTheTopLineStyle) {
    struct Case {
        const char* name;
        uint32_t style;
        bool generationOff;
        bool singleFile;
        const char* atom; // text of the first child's atom ("" none; "?" unreadable)
        CommentDelimiters want;
    };
    // A default-constructed value holds the C delimiters. It differs from three empty strings,
    // which switch comment marking off: a missing atom falls back to C, an unreadable one gives no
    // delimiters.
    const CommentDelimiters c;
    const Case cases[] = {
        {"no style bit", 0, false, false, "", c},
        {"C", 0x01000000, false, false, "", c},
        {"C (second bit)", 0x02000000, false, false, "", c},
        {"assembler", 0x04000000, false, false, "", {";", "", ""}},
        {"hash", 0x08000000, false, false, "", {"#", "", ""}},
        {"pattern from the atom", 0x10000000, false, false, "; %s", {";", "", ""}},
        {"pattern, no atom", 0x10000000, false, false, "", c},
        {"pattern, unreadable atom", 0x10000000, false, false, "?", {"", "", ""}},
        {"pattern of a single-file document", 0x10000000, false, true, "",
         {"", "(*", "*)"}},
        {"generation off", 0x08000000, true, false, "", c},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Doc d;
        // The lookup below starts from the deepest line, so it has to climb two levels to find the
        // style bits on the top line.
        d.Load("+|top\n  +|child\n    |deep\n");
        LINENODE* top = LineAt(d.doc, 0);
        AddLineFlags(top, k.style);
        LINENODE* child = LineAt(d.doc, 1);
        const std::string atom = k.atom;
        // Zero means that the child has no atom. Any other value serves here, since the atomText
        // callback ignores its argument.
        child->fileAtom = atom.empty() ? 0 : 0xC123;
        CommentStyleContext ctx;
        ctx.generationOff = k.generationOff;
        ctx.singleFile = k.singleFile;
        ctx.firstLine = top;
        // Set in all cases but read only for the single-file one; the "pattern, no atom" case
        // shows that it does not leak into the others.
        ctx.documentPattern = "(* %s *)";
        ctx.atomText = [&](uint16_t) -> std::optional<std::string> {
            if (atom == "?") return std::nullopt;
            return atom;
        };
        const CommentDelimiters got = CommentDelimitersFor(LineAt(d.doc, 2), ctx);
        EXPECT_EQ(got.lineComment, k.want.lineComment);
        EXPECT_EQ(got.blockStart, k.want.blockStart);
        EXPECT_EQ(got.blockEnd, k.want.blockEnd);
    }
}

TEST(CommentMarks, BlankingLiterals) {
    struct Case {
        const char* in;
        const char* out;
    };
    // In the fourth case the quote after the backslash closes the literal, so the first four
    // characters turn blank. The last quote then has no partner and stays, as does the rest of the
    // text.
    const Case cases[] = {
        {"a \"b\" c", "a     c"},
        {"'x' \"y\"", "       "},
        {"\"a'b\" 'c\"d'", "           "},
        {"\"a\\\" b\"", "     b\""}, // backslashes escape nothing
        {"\"open", "\"open"},
        {"x = 'a; \"s\"", "x = 'a; \"s\""}, // unclosed: the rest is its,
    };
    for (const Case& c : cases) EXPECT_EQ(BlankStringLiterals(c.in), c.out) << c.in;
}

TEST(CommentMarks, NextLineRescanFollowsStoredBits) {
    Doc d;
    d.Load(Flat({"a", "b", "x /* y", "z"}));
    MarkCommentLines(d.doc.GetBuffer()->firstLine, d.source);
    LINENODE* first = LineAt(d.doc, 0);
    // Typing outside comments marks only the caret line.
    EXPECT_FALSE(NeedsNextLineRescan(first, d.source));
    // Changing the text leaves the following lines with marks made for the old text; "b" still has
    // none although it now lies in an open block.
    ASSERT_TRUE(d.doc.SetLineString(first, 0, "/*"));
    MarkLineComments(first, d.source);
    EXPECT_TRUE(NeedsNextLineRescan(first, d.source));
    // Re-marking the first line goes on to the third, whose "x " is now inside the comment.
    RemarkCommentLines(first, first, d.source, 10);
    EXPECT_EQ(AllBits(d.doc), "IO I I I");
}

// Random C-like texts edited at random: after every edit the incremental marking (re-mark of
// the edited line, or the scan after typing with the worker's loop to the end) equals a
// marking of the whole document.
TEST(CommentMarks, IncrementalEqualsWholeDocument) {
    // Single "*" and "/" pieces can join into delimiters, and lone quotes and backslashes produce
    // unclosed literals and splices.
    const char* pieces[] = {"a", " ", "/*", "*/", "//", "\\", "\"", "'", "x/*y*/z", "*", "/", ";"};
    // With a fixed seed the generator repeats the same sequence, so a failure can be found again
    // from the round and step it prints.
    std::mt19937 rng(20261229);
    const auto randomText = [&] {
        std::string t;
        const int n = int(rng() % 6);
        for (int i = 0; i < n; ++i) t += pieces[rng() % std::size(pieces)];
        return t;
    };
    for (int round = 0; round < 40; ++round) {
        const bool typed = round % 2 == 1;
        Doc d;
        std::vector<std::string> lines(8 + rng() % 20);
        for (auto& l : lines) l = randomText();
        d.Load(Flat(lines));
        MarkCommentLines(d.doc.GetBuffer()->firstLine, d.source);
        LineStoreLock lock;
        std::atomic<bool> run{true};
        for (int step = 0; step < 30; ++step) {
            CQuilloBuffer* b = d.doc.GetBuffer();
            int count = 0;
            for (LINENODE* l = b->firstLine; l; l = l->next) ++count;
            LINENODE* target = LineAt(d.doc, int(rng() % count));
            // Where re-marking starts: the edited line, the inserted line, or the neighbour of a
            // deleted one. Starting further down would leave a stale line behind.
            LINENODE* remark = target;
            std::string what;
            switch (rng() % 3) {
            case 0: // the text of a line changes
                what = "set";
                ASSERT_TRUE(d.doc.SetLineString(target, 0, randomText()));
                break;
            case 1: { // a new line after it
                what = "insert";
                LINENODE* fresh = d.doc.AllocLine();
                ASSERT_NE(fresh, nullptr);
                fresh->level = 1;
                ASSERT_TRUE(d.doc.SetLineString(fresh, 0, randomText()));
                d.doc.InsertLinesAfter(target, fresh);
                remark = fresh;
                break;
            }
            default: { // the line goes
                // Keeps at least one line in the document. The continue belongs to the step loop,
                // so nothing is compared in this step.
                if (count < 2) continue;
                what = "delete";
                // Picked before the links are cut. The following line comes first because its
                // state now depends on a new predecessor; if the last line goes, the one before it
                // is used.
                LINENODE* after = target->next ? target->next : target->back;
                if (target->back) target->back->next = target->next;
                else b->firstLine = target->next;
                if (target->next) target->next->back = target->back;
                target->next = target->back = nullptr;
                d.doc.FreeLine(target);
                remark = after;
                break;
            }
            }
            if (typed) {
                // The handover is null when the scan ended by itself, either at a line whose
                // successor agrees or at the end of the document.
                const TypedScan scan = ScanAfterTyping(remark, d.source, 2);
                if (scan.handOver) RunCommentScan(scan.handOver, d.source, run, lock);
            } else {
                RemarkCommentLines(remark, remark, d.source, 3);
            }
            // The letters must be taken before the full marking overwrites the same bits. That
            // marking also gives the next step a correct starting state.
            const std::string incremental = AllBits(d.doc);
            MarkCommentLines(b->firstLine, d.source);
            ASSERT_EQ(incremental, AllBits(d.doc))
                << "round " << round << " step " << step << " " << what << (typed ? " typed" : "");
        }
    }
}

// The first line opens a block that is not closed, so all 999 lines below need new marks and no
// early stop is possible.
TEST(CommentMarks, TypedScanMarksVisibleRowsPlus200ThenHandsOver) {
    Doc d;
    std::vector<std::string> lines(1000, "int x;");
    d.Load(Flat(lines));
    MarkCommentLines(d.doc.GetBuffer()->firstLine, d.source);
    LINENODE* first = d.doc.GetBuffer()->firstLine;
    ASSERT_TRUE(d.doc.SetLineString(first, 0, "/* int x;"));
    const int rows = 30;
    const TypedScan scan = ScanAfterTyping(first, d.source, rows);
    ASSERT_NE(scan.handOver, nullptr);
    EXPECT_EQ(scan.handOver, LineAt(d.doc, rows + kTypedScanExtraLines - 1));
    EXPECT_EQ(Bits(LineAt(d.doc, rows + kTypedScanExtraLines - 1)), "I");
    EXPECT_EQ(Bits(LineAt(d.doc, rows + kTypedScanExtraLines)), "-") << "left for the worker";
    LineStoreLock lock;
    std::atomic<bool> run{true};
    EXPECT_EQ(RunCommentScan(scan.handOver, d.source, run, lock),
              1000 - rows - kTypedScanExtraLines);
    EXPECT_EQ(Bits(LineAt(d.doc, 999)), "I");
    // A cleared run flag ends the loop before it marks anything.
    ASSERT_TRUE(d.doc.SetLineString(first, 0, "int x;"));
    // Without the block start the marks are wrong the other way round: the scan clears the first
    // 230 lines and hands over again, while the rest still say I.
    const TypedScan back = ScanAfterTyping(first, d.source, rows);
    run = false;
    // The flag is tested before a line is marked, so not even the first line after the handover
    // changes.
    EXPECT_EQ(RunCommentScan(back.handOver, d.source, run, lock), 0);
    EXPECT_EQ(Bits(LineAt(d.doc, 999)), "I") << "not reached";
}

} // namespace
} // namespace q3v::ide
