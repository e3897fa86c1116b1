// INI-style layered documents of earlier versions: the fixtures of testdata/ini (CP932 texts,
// CR LF line ends, Windows paths) read into golden dumps, the helpers' edge cases, and the
// native save that follows a read.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_ini.h"
#include "ide/document/qlw_test_support.h"

#include <filesystem>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Both the case folders and the golden dumps lie under testdata/ini, so this one function yields
// the path of either: "basic" names a folder, "basic.dump" its golden.
std::string IniFixture(const std::string& name) {
    return std::string(Q3V_DOCUMENT_TESTDATA) + "/ini/" + name;
}

// A copy of a fixture folder in a scratch folder.
struct IniCase : QlwDocFixture {
    // The scratch copy lets a case delete, rewrite or save files while the fixture under testdata
    // stays as it is.
    ScratchDir dir;
    explicit IniCase(const std::string& name) {
        fs::copy(IniFixture(name), dir.path(), fs::copy_options::recursive);
    }
    // The document's dump with the read's findings; paths below the scratch folder as "$/".
    std::string Open(const std::string& file, bool reloading = false, int lineNumber = 0) {
        const bool ok = doc->ReadIniDocument(dir / file, nullptr, reloading, lineNumber);
        return Dump(ok);
    }
    // Usable apart from Open, once a document has been read by a direct call; the caller then
    // passes the result it got.
    std::string Dump(bool ok) {
        std::string out = std::string("result ") + (ok ? "1" : "0") + "\n";
        // After a failed read the dump ends with the messages, so a golden of a failure doesn't
        // depend on whatever lines the document was left with.
        if (!ok) return out + "messages " + prompts.Shown() + "\n";
        out += DumpQlwDoc(*doc, dir.path());
        auto rel = [&](std::string p) {
            // The prefix test includes the slash, so a path in a sibling folder whose name merely
            // starts the same is left alone. With the scratch folder /tmp/d1, "/tmp/d1/one.c"
            // becomes "$/one.c" and "/tmp/d12/one.c" stays. Without this the goldens would change
            // with each scratch folder.
            if (p.rfind(dir.path() + "/", 0) == 0) p = "$/" + p.substr(dir.path().size() + 1);
            return p;
        };
        for (const std::string& s : doc->memberSources) out += "source " + rel(s) + "\n";
        out += "single path |" + rel(doc->singleSourcePath) + "|\n";
        CQuilloBuffer& b = *doc->GetBuffer();
        out += std::string("kind ") + (b.IsBackupCopyDocument() ? "backup" : "layered") +
               " time " + (b.fileTime ? "set" : "none") + "\n";
        out += "messages " + prompts.Shown() + "\n";
        return out;
    }
};

void ExpectIniGolden(const std::string& name, const std::string& dump) {
    const std::string path = IniFixture(name + ".dump");
    // With Q3V_UPDATE_GOLDENS starting with '1' the golden is rewritten before the comparison, so
    // such a run passes by construction and the changed .dump files have to be read by eye.
    if (const char* u = std::getenv("Q3V_UPDATE_GOLDENS"); u && *u == '1') WriteFile(path, dump);
    EXPECT_EQ(ReadFile(path), dump) << "golden " << name;
}

TEST(IniDocument, FixturesReadAsTheirGoldens) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(IniCase&)> setup;
        bool reloading;
    } cases[] = {
        {"basic", "doc.qlw", nullptr, false},
        {"qlmnum0", "doc.qlw", nullptr, false},
        {"single", "doc.qlw", nullptr, false},
        {"markers", "doc.qlw", nullptr, false},
        {"backup", "doc.bkl", nullptr, false},
        {"backup", "doc.bkl", [](IniCase& c) { fs::remove(c.dir / "one.bkm"); }, false},
        {"carettop", "doc.qlw", [](IniCase& c) { c.prompts.ints["CaretTop"] = 1; }, false},
        {"carettop", "doc.qlw", [](IniCase& c) { c.prompts.ints["CaretTop"] = 1; }, true},
        {"limits", "doc.qlw", nullptr, false},
        {"missing", "doc.qlw", nullptr, false},
    };
    std::map<std::string, int> seen;
    for (const Case& c : cases) {
        IniCase f(c.name);
        // A nullptr setup makes an empty std::function, and calling that would throw; hence the
        // check. The setup runs after the copy and before the read, so it can remove files or
        // preset settings.
        if (c.setup) c.setup(f);
        const std::string dump = f.Open(c.file, c.reloading);
        // The first case of a name is compared with name.dump, the next with name.1.dump: the two
        // "backup" cases use backup.dump and backup.1.dump. The order of equal names in the table
        // therefore decides which golden belongs to which case.
        const int n = seen[c.name]++;
        ExpectIniGolden(std::string(c.name) + (n ? "." + std::to_string(n) : ""), dump);
    }
}

TEST(IniDocument, EscapesNumbersAndMarkers) {
    struct Escape {
        std::string stored, text;
    } escapes[] = {
        {"\\smain\\tpart", " main\tpart"},
        {"a\\\\b", "a\\b"},
        {"end\\", "end\\"},           // a trailing backslash is kept
        {"a\\qb", "a\\qb"},           // before another byte both stay
        {"\x95\\\\s", "\x95\\ "},     // the trail byte 0x5C is no escape
        {"", ""},
    };
    for (const Escape& e : escapes) {
        EXPECT_EQ(DecodeIniEscapes(e.stored), e.text) << e.stored;
        // The in-place converter, called with false, has to agree with the decoder that returns a
        // new string.
        std::string t = e.stored;
        ConvertIniEscapes(t, false);
        EXPECT_EQ(t, e.text);
    }
    // Encoding and then decoding must give the text back, also for a space at either end and for a
    // two-byte character whose second byte equals a backslash.
    for (const std::string& text : {std::string(" a\tb\\c "), std::string("\x95\\ x")})
        EXPECT_EQ(DecodeIniEscapes(EncodeIniEscapes(text)), text);
    // Space, tab and backslash each grow to two bytes, so the four characters here become seven.
    EXPECT_EQ(EncodeIniEscapes(" a\t\\"), "\\sa\\t\\\\");

    struct Number {
        const char* text;
        int64_t value;
    } numbers[] = {
        {"0", 0}, {"7", 7}, {"0000000003", 3}, {"2147483647", 2147483647},
        {"2147483648", -1}, {"4999999999", -1}, {"12345678901", -1}, {"", -1},
        {"-1", -1}, {"1x", -1}, {" 1", -1},
    };
    // A number is one to ten digits and nothing else, up to 2147483647. Leading zeros are fine, as
    // in "0000000003"; a sign, a blank, a stray letter, an empty text or a larger value gives -1,
    // which no stored number can yield.
    for (const Number& n : numbers) EXPECT_EQ(ParseIniNumber(n.text), n.value) << n.text;

    struct Line {
        const char* text;
        int kind;
    } lines[] = {
        {";~{", 3}, {";~{ x", 3}, {";~}", 4}, {";~ASM", 5}, {";~ASMx", 5},
        {";~INCLUDE a.h", 6}, {" ;~{", 0}, {";~", 0}, {"", 0}, {"a", 0},
    };
    // The marker has to start in the first column, so " ;~{" is an ordinary line of kind 0. Text
    // directly after a recognised marker doesn't change its kind: ";~ASMx" is 5 just as ";~ASM"
    // is.
    for (const Line& l : lines) EXPECT_EQ(ClassifyMemberLine(l.text), l.kind) << l.text;

    struct Name {
        const char* stored, *name;
    } names[] = {
        {"sub\\boot", "sub/boot"}, {"C:\\work\\m.qlm", "m.qlm"}, {"\\\\srv\\share\\n", "n"},
        {"..\\..\\x", "x"},        {"a\\..\\..\\y", "y"},         {"..", ""},
        {"\x83\x81\x83\x43\x83\x93", "メイン"},
    };
    // A relative path going down keeps its folders, with slashes turned. A drive, a share or a
    // climb through ".." reduces the name to its last part, and a bare ".." leaves nothing. The
    // last row shows the CP932 bytes arriving as UTF-8.
    for (const Name& n : names) EXPECT_EQ(IniFileName(n.stored), n.name) << n.stored;
}

// Generated sources are written into this folder: only one below the document's is taken.
TEST(IniDocument, SourceFolderStaysBelowTheDocument) {
    ScratchDir dir;
    // "asm" and "asm/deep" must exist before the loop: a folder that isn't there, such as
    // "missing", falls back to the document's own.
    fs::create_directories(dir / "asm/deep");
    struct Case {
        const char* name;
        std::string folder;
    } cases[] = {
        {"", dir.path()},          {"C:\\src", dir.path()}, {"/etc", dir.path()},
        {"..\\x", dir.path()},   {"asm\\..\\..", dir.path()}, {"missing", dir.path()},
        {"asm", dir / "asm"},      {"asm\\deep\\", dir / "asm/deep"},
    };
    for (const Case& c : cases) {
        // The document is rewritten for each case, so just the NAME value differs between them.
        WriteFile(dir / "doc.qlw", std::string("[QLW]\r\nID=QLW\r\n[ASM]\r\nNAME=") + c.name + "\r\n");
        EXPECT_EQ(IniSourceFolder(dir / "doc.qlw"), c.folder) << c.name;
    }
}

TEST(IniDocument, ClosedListStopsWhenFullOrEnded) {
    IniClosedList list;
    // AddValue returns whether the list may take further values. Within a value, an item that is
    // no number and an empty item are skipped, which leaves 5 and 7.
    EXPECT_TRUE(list.AddValue("5,x,,7"));
    EXPECT_EQ(list.Numbers(), (std::vector<int32_t>{5, 7}));
    std::string many;
    // These are 100 to 124. The first twenty, up to 119, are taken; with the 5 and 7 from before
    // that makes 22.
    for (int i = 0; i < 25; ++i) many += std::to_string(100 + i) + ",";
    list.AddValue(many); // 20 items of one value at most
    EXPECT_EQ(list.Numbers().size(), 22u);
    EXPECT_TRUE(list.Contains(119));
    EXPECT_FALSE(list.Contains(120));
    // A 0 ends the whole list, not just this value: 9 before it is kept, 11 after it is dropped,
    // and the later "12" is refused as well.
    EXPECT_FALSE(list.AddValue("9,0,11"));
    EXPECT_TRUE(list.Contains(9));
    EXPECT_FALSE(list.Contains(11));
    EXPECT_FALSE(list.AddValue("12"));
    EXPECT_FALSE(list.Contains(12));

    IniClosedList full;
    // Each call offers the same twenty numbers, so reaching the maximum shows that duplicates take
    // up room too. The bound of 200 keeps the loop finite should AddValue go on returning true.
    for (int k = 0; k < 200 && full.AddValue(many); ++k) {
    }
    EXPECT_EQ(full.Numbers().size(), kIniClosedListMax);
}

TEST(IniDocument, TabWidthsAreTakenAsTwoFourOrEight) {
    struct Case {
        const char* value;
        int tab;
    } cases[] = {{"", 4}, {"0", 2}, {"-3", 2}, {"2", 2}, {"3", 4}, {"4", 4},
                 {"5", 4}, {"6", 8}, {"8", 8}, {"100", 8}, {"99999999999", 8}};
    // Up to 2 gives 2, 3 to 5 gives 4, and 6 or more gives 8, including a value too large for 32
    // bits. The empty value stands for a document without the key, which gets 4.
    for (const Case& c : cases) {
        IniCase f("carettop");
        std::string ini = ReadFile(f.dir / "doc.qlw");
        // Inserting after the first line end puts the key directly below the first line of the
        // fixture.
        if (*c.value) ini.insert(ini.find("\r\n") + 2, std::string("TabSpc=") + c.value + "\r\n");
        WriteFile(f.dir / "doc.qlw", ini);
        ASSERT_TRUE(f.doc->ReadIniDocument(f.dir / "doc.qlw", nullptr, false, 0));
        EXPECT_EQ(f.doc->GetBuffer()->tabWidth, c.tab) << c.value;
    }
}

TEST(IniDocument, SecondModeAppendsAndKeepsTheCaret) {
    IniCase f("markers");
    // The document already holds two lines and a path of its own, so the second mode has something
    // to append to and something to leave alone.
    f.Load("+|old\n  |child\n", f.dir / "x.qlw");
    ASSERT_TRUE(f.doc->ReadIniDocumentMode2(f.dir / "doc.qlw", nullptr));
    const std::string dump = DumpQlwDoc(*f.doc, f.dir.path());
    // Cutting at "caret" limits the comparison to the line dump; the caret and the path are
    // checked separately below.
    EXPECT_EQ(dump.substr(0, dump.find("caret")),
              "00000003 |old\n  00000000 |child\n00000001 |markers\n  00000000 |\n"
              "01000003 @$/lead.c |lead\n  00000003 |a\n    00000002 |b\n"
              "01000003 @$/surplus.c |surplus\n  00000003 |a\n    00000002 |b\n00000002 |c\n"
              "01000003 @$/skips.c |skips\n  00000000 |\n");
    EXPECT_EQ(f.doc->GetBuffer()->caretLineNumber, 1);
    EXPECT_EQ(f.doc->GetBuffer()->pathName, f.dir / "x.qlw");
}

TEST(IniDocument, NativeSaveWritesNewMemberSourcesAndLeavesContentFiles) {
    IniCase f("basic");
    ASSERT_TRUE(f.doc->ReadIniDocument(f.dir / "doc.qlw", nullptr, false, 0));
    const std::string before = f.Dump(true);
    // Taken before the save, to prove afterwards that both content files are byte for byte the
    // same.
    const std::string main = ReadFile(f.dir / "main.qlm"), boot = ReadFile(f.dir / "sub/boot.qlm");
    const std::string path = f.dir / "doc.qlw";
    f.doc->GetBuffer()->SetPathName(path);
    ASSERT_EQ(f.doc->SaveNativeFile(path, nullptr, false), 1) << f.prompts.Shown();
    // The content files are as they were; the members have sources of their own.
    EXPECT_EQ(ReadFile(f.dir / "main.qlm"), main);
    EXPECT_EQ(ReadFile(f.dir / "sub/boot.qlm"), boot);
    // (The document title is a layer of its own and gets a source too.)
    EXPECT_EQ(f.dir.List(), "boot.asm doc.qlw doc.qlw.bkl main.c main.qlm sub 制御.asm");
    // The source opens with a marker comment naming the document, and the text below it is written
    // in CP932, as the bytes of the next check show.
    EXPECT_EQ(ReadFile(f.dir / "main.c").substr(0, 16), "/*~doc.qlw */\r\n ");
    EXPECT_EQ(ReadFile(f.dir / "boot.asm").substr(0, 17), ";~doc.qlw\r\n; \x8BN\x93\xAE");
    // The INI file went to the backup; the native file reads back the same members.
    EXPECT_EQ(ReadFile(f.dir / "doc.qlw.bkl").substr(0, 7), "[QLW]\r\n");
    // A fresh document, so nothing left from the INI read can hide a loss in the native file.
    QlwDocFixture back;
    ASSERT_TRUE(back.doc->ReadNativeFile(path, nullptr, false, 0)) << back.prompts.Shown();
    const std::string dump = DumpQlwDoc(*back.doc, f.dir.path());
    // The part before main.c is cut off because the save turns the title into a layer with a
    // source, so it differs between the two dumps. The newline in the search text ties the match
    // to the start of a line.
    auto members = [](const std::string& d) {
        const size_t from = d.find("\n01000001 @$/main.c");
        return d.substr(from, d.find("caret") - from);
    };
    EXPECT_EQ(members(dump), members(before.substr(before.find('\n') + 1)));
}

TEST(IniDocument, MemberIndexOfGeneratedSources) {
    IniCase f("basic");
    EXPECT_TRUE(IsIniStyleDocument(f.dir / "doc.qlw"));
    // The index counts members from 0 and is found by the generated source; a member's content
    // file gives -1.
    EXPECT_EQ(GetIniMemberIndex(f.dir / "doc.qlw", f.dir / "boot.asm"), 1);
    EXPECT_EQ(GetIniMemberIndex(f.dir / "doc.qlw", f.dir / "main.qlm"), -1);
    IniCase s("single");
    EXPECT_EQ(GetIniMemberIndex(s.dir / "doc.qlw", s.dir / "prog.asm"), 0);
    EXPECT_EQ(GetIniMemberIndex(s.dir / "doc.qlw", s.dir / "m.qlm"), -1);
    // A native file is no INI-style document.
    WriteFile(s.dir / "n.qlw", MakeFile({{0, 1, "x"}}));
    EXPECT_FALSE(IsIniStyleDocument(s.dir / "n.qlw"));
}

} // namespace
} // namespace q3v::ide
