/*
 * Checks the editor helpers in groups: number text and byte scanning, shortening, redraw bands,
 * document names and kinds, settings lookups, document search, file locks, dialogs and child
 * processes. Tests that touch files work in a scratch directory of their own. Scripted prompts,
 * folder chooser, shell and Esc watch are set up before the call under test, give prepared answers
 * and keep the requests, so nobody has to sit at the screen. In many tests a buffer, document or
 * settings object carries its state from one step to the next, so the order of the lines matters.
 */
#include "ide/util/app_util.h"

#include "ide/util/file_util.h"

#include "ide/util/messages.h"
#include "ide/util/registry_keys.h"
#include "platform/file_lock.h"
#include "platform/process_for_tests.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/esc_watch.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"
#include "ui/core/shell.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::ide::util {
namespace {

using platform::testing::ScratchDir;
using namespace std::chrono_literals;

TEST(AppUtil, DecimalText) {
    char buf[16];
    EXPECT_EQ(FormatUInt(buf, 0), 1);
    EXPECT_STREQ(buf, "0");
    EXPECT_EQ(FormatUInt(buf, 4294967295u), 10);
    EXPECT_STREQ(buf, "4294967295");
    EXPECT_EQ(FormatUShort(buf, 65535), 5);
    EXPECT_EQ(FormatByte(buf, 64), 2);
    EXPECT_STREQ(buf, "64");
    // Ten digits go in and the value of the first nine comes out: the last digit, 0, is not read.
    EXPECT_EQ(ParseUInt("1234567890"), 123456789u);
    EXPECT_EQ(ParseUInt("x1"), 0u);
    EXPECT_EQ(ParseUInt("42abc"), 42u);
    // The value wraps to 16 bits rather than stopping at 65535: 70000 - 65536 = 4464.
    EXPECT_EQ(ParseUShort("70000"), uint16_t(70000 % 65536));
    const char* t = "abc";
    EXPECT_EQ(GetLastCharPtr(t), t + 2);
    const char* empty = "";
    EXPECT_EQ(GetLastCharPtr(empty), empty);
    // Bytes by index: 0 is 'a', 1 and 2 form one two-byte character, 3 and 4 the next. Whether a
    // byte leads depends on what stands before it, not on its value alone.
    const char sjis[] = "a\x83\x41\x95\x5C";
    EXPECT_TRUE(IsLeadByteAt(sjis, 1));
    EXPECT_FALSE(IsLeadByteAt(sjis, 2)); // 0x41 is a trail byte here
    EXPECT_TRUE(IsLeadByteAt(sjis, 3));
    EXPECT_FALSE(IsLeadByteAt(sjis, 4)); // 0x5C inside 表
}

TEST(AppUtil, AbbreviateTextOnUtf8) {
    char buf[31];
    const std::string ascii(40, 'a');
    // The limit of 30 counts the dots but not the terminator: 27 letters and 3 dots fill it, and
    // the 31st byte of buf holds the zero.
    AbbreviateText(ascii.c_str(), 30, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), std::string(27, 'a') + "...");
    AbbreviateText("short", 30, buf, sizeof buf);
    EXPECT_STREQ(buf, "short");
    // 26 ASCII bytes then three-byte characters: the one across byte 27 is left out whole.
    const std::string mixed = std::string(26, 'a') + "日本語のテキスト";
    AbbreviateText(mixed.c_str(), 30, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), std::string(26, 'a') + "...");
    const std::string kana = "ﾌｫﾙﾀﾞの選択ﾌｫﾙﾀﾞの選択ﾌｫﾙﾀﾞ";
    // Every character of this text takes three bytes in UTF-8, so byte 27 falls between the ninth
    // and tenth character. The checks below accept any cut on a character boundary: dots at the
    // end, and before them an unchanged prefix of the input.
    AbbreviateText(kana.c_str(), 30, buf, sizeof buf);
    EXPECT_LE(std::strlen(buf), 30u);
    EXPECT_EQ(std::string(buf).substr(std::strlen(buf) - 3), "...");
    EXPECT_EQ(std::string(buf, std::strlen(buf) - 3), kana.substr(0, std::strlen(buf) - 3));
    EXPECT_NE(uint8_t(buf[std::strlen(buf) - 4]) & 0xC0, 0xC0u); // ends on a whole character
    std::strcpy(buf, "untouched");
    AbbreviateText(ascii.c_str(), 31, buf, sizeof buf); // the maximum must be below the size
    EXPECT_STREQ(buf, "untouched");
}

// Stands in for the view: it keeps each invalidated rectangle and counts updates, so the test can
// tell one repaint from several. The background erase is checked on every call.
struct RecordingWindow : ViewWindow {
    Rect client{0, 0, 400, 200};
    std::vector<Rect> invalidated;
    int updates = 0;
    Rect ClientRect() const override { return client; }
    void Invalidate(const Rect& r, bool erase) override {
        EXPECT_TRUE(erase);
        invalidated.push_back(r);
    }
    void Update() override { ++updates; }
};

TEST(AppUtil, RedrawBands) {
    const ViewRows view{10, 20, 3}; // 10 rows of 20 pixels, caret on row 3
    // Bands are left, top, right, bottom in pixels. Code 20 starts at the caret row, 3 * 20 = 60,
    // and runs to the client bottom, 200. Code 60 with n = 3 covers the first three rows, 0 to 60.
    // Code 70 with n = 2 starts at 140, the top of row 7, and so covers rows 7 to 9.
    const struct {
        int code, n;
        ViewRows rows;
        Rect band;
    } cases[] = {
        {20, 0, view, {0, 60, 400, 200}},
        {20, 0, {10, 20, -1}, {0, 0, 400, 200}},   // caret above the view: the whole view
        {40, 0, view, {0, 0, 400, 20}},
        {50, 0, view, {0, 180, 400, 200}},
        {50, 0, {1, 20, 0}, {0, 0, 400, 200}},     // one row only
        {60, 3, view, {0, 0, 400, 60}},
        {70, 2, view, {0, 140, 400, 200}},
        {70, 50, view, {0, 0, 400, 200}},          // more than the rows: from the top row
        {99, 0, view, {0, 0, 400, 200}},
        {60, 20, view, {0, 0, 400, 400}},          // below the client area is allowed
        {20, 0, {10, 20, 12}, {0, 0, 400, 200}},   // top below bottom: the whole view
    };
    for (const auto& c : cases) {
        RecordingWindow w;
        EXPECT_EQ(RedrawLines(w, c.rows, c.code, c.n), c.band) << c.code << " " << c.n;
        // ASSERT rather than EXPECT: a wrong count ends the whole test here, not just this case.
        ASSERT_EQ(w.invalidated.size(), 1u);
        EXPECT_EQ(w.updates, 1);
    }
}

TEST(AppUtil, SelectionKindsAndFileNames) {
    EXPECT_EQ(GetSelectionKind({0, 1, 5, false}), 0);
    EXPECT_EQ(GetSelectionKind({1, 1, 5, false}), 1);
    EXPECT_EQ(GetSelectionKind({17, 1, 5, false}), 8);
    EXPECT_EQ(GetSelectionKind({17, 3, 3, true}), 8);
    EXPECT_EQ(GetSelectionKind({33, 3, 3, false}), 24);
    DocFileState doc;
    doc.path = "/w/a.qlw";
    EXPECT_EQ(GetDocFileName(doc), "/w/a.qlw");
    doc.flags = kDocNew;
    EXPECT_EQ(GetDocFileName(doc), "");
    doc.flags = kDocLayered;
    EXPECT_EQ(GetDocFileName(doc), "/w/a.qlw"); // no level-1 line
    doc.level1_file = "/w/part.c";
    EXPECT_EQ(GetDocFileName(doc), "/w/part.c");
    // An empty level1_file that has been set still counts as an answer: the name is "" and does
    // not fall back to path, as it did while the field was unset.
    doc.level1_file = "";
    EXPECT_EQ(GetDocFileName(doc), "");
    // The document is still layered with an empty level1_file at this point, so the result shows
    // that the source path takes precedence once these three fields are set.
    doc.saved_to_source = true;
    doc.source_path = "/w/a.c";
    doc.has_current_line = true;
    EXPECT_EQ(GetDocFileName(doc), "/w/a.c");
    std::string s = "kept";
    FormatNameWithFolder(false, "/work/main.c", s);
    EXPECT_EQ(s, "main.c(/work/)");
    s = "kept";
    // With true as the first argument the output string is not written at all, which is why it is
    // filled with "kept" beforehand.
    FormatNameWithFolder(true, "/work/main.c", s);
    EXPECT_EQ(s, "kept");
}

TEST(AppUtil, EditorFileKinds) {
    ScratchDir d;
    d.write("ini.qlw", "[QLW]\r\nID = qlw3\r\n");
    // The length is given so that the string does not depend on a terminator: three letters, the
    // byte 5 and "rest" make 8. The escape ends before 'r', which is no hex digit.
    d.write("bin.qlw", std::string("QLW\x05rest", 8));
    d.write("old.QLW", std::string("QLW\x04", 4));
    d.write("other.qlw", "QLW\x06");
    d.write("text.c", "int x;");
    d.write("layer.qlx", std::string("QLW\x05", 4));
    // Kind 0 is a file that is not there, 1 the text form opening with [QLW], 2 the binary form
    // with byte 4 or 5 after the letters, 3 everything else. Byte 6 therefore gives 3, and the
    // extension matches in capitals too.
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"ini.qlw", 1},  {"bin.qlw", 2}, {"old.QLW", 2}, {"other.qlw", 3},
                 {"text.c", 3},   {"missing.qlw", 0}, {"layer.qlx", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(GetQlwFileKind(d / c.name, ".qlx"), c.kind) << c.name;
    // The same bytes gave 2 above when .qlx was passed as the extra extension; without it the name
    // alone makes the file an ordinary one.
    EXPECT_EQ(GetQlwFileKind(d / "layer.qlx", ""), 3);
}

TEST(AppUtil, AutoSaveSlotsWidthsAndShortcuts) {
    CRegistry app("Orvex");
    EXPECT_EQ(GetFreeAutoSaveKey(app), "TempFileName1");
    app.WriteString("Quillo_AutoSave", "TempFileName1", "/w/a.c");
    app.WriteString("Quillo_AutoSave", "TempFileName2", "/w/b.c");
    // A slot whose value is empty is as free as one that was never written, so the search stops at
    // 3.
    app.WriteString("Quillo_AutoSave", "TempFileName3", "");
    EXPECT_EQ(GetFreeAutoSaveKey(app), "TempFileName3");
    // Slots 1 and 2 are already taken, so filling 3 to 64 uses up all 64.
    for (int n = 3; n <= 64; ++n)
        app.WriteString("Quillo_AutoSave", ("TempFileName" + std::to_string(n)).c_str(), "x");
    EXPECT_EQ(GetFreeAutoSaveKey(app), ""); // every slot in use: no slot at all
    WidthSettings w;
    w.tab = 8;
    w.indent = 2;
    int own = 4, odd = 3;
    EXPECT_EQ(GetTabSize(w, &own), 8); // the document's own width is off
    w.tab_per_document = w.indent_per_document = true;
    EXPECT_EQ(GetTabSize(w, &own), 4);
    EXPECT_EQ(GetTabSize(w, &odd), 8);  // outside 2, 4, 8: the global width
    EXPECT_EQ(GetTabSize(w, nullptr), 8);
    // Zero is a valid indent of the document's own and must not be mistaken for "not set"; 3 is
    // refused and gives the global 2.
    int zero = 0;
    EXPECT_EQ(GetIndentSize(w, &zero), 0);
    EXPECT_EQ(GetIndentSize(w, &odd), 2);
    // A global tab width outside 2, 4 and 8 is not used either: 5 gives 4.
    w.tab = 5;
    EXPECT_EQ(GetTabSize(w, nullptr), 4);
    EXPECT_EQ(MakePathInBaseFolder("/base", "src/a.c"), "/base/src/a.c");
    EXPECT_EQ(MakePathInBaseFolder("/base/", "/abs/a.c"), "/abs/a.c");
    // Records 1 and 2 share command 57601 but differ in key text, so the result tells which of
    // them the lookup took.
    struct Keys : KeyTable {
        size_t Count() const override { return 3; }
        uint32_t CommandAt(size_t i) const override { return i == 0 ? 57600 : 57601; }
        std::string KeyTextAt(size_t i) const override { return i == 1 ? "Ctrl+O" : "Alt+O"; }
    } keys;
    EXPECT_EQ(GetShortcutText(keys, 57601), "Ctrl+O"); // the first matching record
    EXPECT_EQ(GetShortcutText(keys, 1), "");
}

TEST(AppUtil, FindingDocuments) {
    ScratchDir d;
    d.write("a.c", "");
    ::symlink((d / "a.c").c_str(), (d / "l.c").c_str());
    std::vector<DocumentEntry> docs = {{"", true, 3}, {d / "a.c", false, 0}};
    // The link and its target have different names, so the match can only come from resolving the
    // path to the file behind it. The same call fills in a name for the untitled entry 0 from its
    // number, 3.
    EXPECT_EQ(FindDocumentByPath(docs, d / "l.c"), 1);
    EXPECT_EQ(docs[0].path, "Untitled3");
    EXPECT_EQ(FindDocumentByName(docs, "Untitled3"), 0);
    EXPECT_EQ(FindDocumentByName(docs, d / "./a.c"), 1);
    EXPECT_EQ(FindDocumentByName(docs, d / "A.c"), -1); // no case folding
}

TEST(AppUtil, FileHeldByAnotherProcessShowsF0210Once) {
    ScratchDir d;
    const std::string f = d.write("doc.c", "x");
    RegisterStrings();
    ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
    DocFileState doc;
    doc.path = f;
    int titles = 0;
    doc.update_title = [&](int code) {
        EXPECT_EQ(code, 12);
        ++titles;
    };
    LockDocFile(doc); // our own lock never counts as "in use"
    EXPECT_TRUE(doc.flags & kDocEditLock);
    EXPECT_EQ(CheckDocFileInUse(doc), 0);
    // Our own lock goes first so that the other holder can take the file; the ASSERT below stops
    // the test if it did not, since the expected 2 would then prove nothing.
    UnlockDocFile(doc);
    EXPECT_FALSE(doc.flags & kDocEditLock);
    platform::testing::LockHeldElsewhere other(f);
    ASSERT_TRUE(other.held());
    // One prompt is scripted for two checks. Both return 2, but the message and the title update
    // belong to the change from free to held, so each count stays at 1.
    prompts.Expect(kMsgFileInUse, ui::kIdOk);
    EXPECT_EQ(CheckDocFileInUse(doc), 2);
    EXPECT_EQ(CheckDocFileInUse(doc), 2); // silently the second time
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(doc.flags & kDocReadOnly);
    EXPECT_EQ(titles, 1);
    EXPECT_NE(prompts.shown()[0].text.find("F0210"), std::string::npos);
    other.release();
    EXPECT_EQ(CheckDocFileInUse(doc), 0);
    EXPECT_FALSE(doc.held_by_other);
}

TEST(AppUtil, FolderChooserAndShell) {
    ScratchDir d;
    d.write("x.c", "");
    RegisterStrings();
    ui::ScriptedFolderChooser chooser;
    // Answers are used in order: the first call gets a folder, the second an empty string, which
    // SelectFolder passes on as its own result.
    chooser.Answer("/chosen").Answer("");
    EXPECT_EQ(SelectFolder(d.path()), "/chosen");
    EXPECT_EQ(chooser.requests().at(0).start, d.path() + "/");
    EXPECT_EQ(chooser.requests().at(0).title, "ﾌｫﾙﾀﾞの選択");
    EXPECT_EQ(chooser.requests().at(0).label, "ﾌｫﾙﾀﾞ(&F):");
    EXPECT_EQ(SelectFolder(d / "empty-or-missing"), "");
    // A start folder that does not exist is replaced by the current folder, whereas an existing
    // one is passed on with a slash added.
    EXPECT_EQ(chooser.requests().at(1).start, CFileUtil::GetCurrentFolder());
    ui::ScriptedShell shell;
    EXPECT_TRUE(ShellOpen("/w/help.html", "/w"));
    EXPECT_EQ(shell.requests().at(0).file, "/w/help.html");
}

TEST(AppUtil, RunProcessWaitsReportsAndStopsOnEsc) {
    ScratchDir d;
    ui::ScriptedEscWatch esc;
    // No run below ends with -99, so a code of 3 shows that RunProcess really wrote the value.
    int code = -99;
    EXPECT_EQ(RunProcess("/bin/sh -c \"exit 3\"", 0, true, &code), 1);
    EXPECT_EQ(code, 3);
    // The shell kills itself, so there is no exit status; the signal number is reported negated,
    // which keeps it apart from the exit codes 0 to 255.
    EXPECT_EQ(RunProcess("/bin/sh -c \"kill -KILL $$\"", 0, true, &code), 1);
    EXPECT_EQ(code, -SIGKILL);
    EXPECT_EQ(RunProcess("/nonexistent/tool arg", 1, true, &code), 0);
    EXPECT_EQ(RunProcess("", 1, false), 0);
    const auto start = std::chrono::steady_clock::now();
    // Without waiting, 1 means only that the program was started. The sleep lasts 5 seconds, so
    // returning within one shows that nobody waited for it.
    EXPECT_EQ(RunProcess("/bin/sh -c \"sleep 5\"", 1, false), 1); // no wait
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Esc while the program runs: 2, and the program and its own child are gone.
    const std::string pidfile = d / "gc";
    esc.PressAfter(300ms);
    const auto t0 = std::chrono::steady_clock::now();
    // The shell starts a sleep in the background, writes that child's id to the file and stays in
    // wait, so both processes are alive when Esc arrives after 300 ms. Stopping the shell alone
    // would leave the sleep running.
    EXPECT_EQ(RunProcess("/bin/sh -c \"sleep 30 & echo $! > '" + pidfile + "'; wait\"", 0, true,
                         &code),
              2);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2500ms);
    pid_t grandchild = 0;
    std::ifstream(pidfile) >> grandchild;
    // If the id file could not be read, grandchild is 0 and names no single process, so the check
    // below would say nothing.
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(platform::testing::process_gone(grandchild));
    EXPECT_GT(esc.polls(), 0);
}

} // namespace
} // namespace q3v::ide::util
