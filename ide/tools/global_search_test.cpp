/*
 * Checks the global search against real files on disk, from single helpers up to whole runs. The
 * tests build a temporary folder, fill it with exact bytes, then match names, walk folders,
 * classify files and read native records, before running complete searches whose result document
 * is compared as dumped text. In the complete searches an engine gets its pattern first, a run is
 * built on that engine, and SearchFiles fills the result that is read afterwards. The last part
 * runs each search twice, once by the whole-file path and once by the line reader, and requires
 * equal dumps. Folders and random draws are set up so that results do not depend on the machine or
 * on earlier tests.
 */
#include "ide/tools/global_search.h"

#include "ide/document/qlw_format.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

// "検索" in each encoding, and the CP932 texts of the result document.
const std::string kSjisWord = "\x8C\x9F\x8D\xF5";
const std::string kEucWord = "\xB8\xA1\xBA\xF7";
// The two-byte codes are the EUC bytes less 0x80: B8 A1 BA F7 becomes 38 21 3A 77, which prints as
// "8!:w". The escape sequences around them switch to the two-byte set and back to ASCII.
const std::string kJisWord = "\x1B$B8!:w\x1B(B";
const std::string kUtf8Word = "\xE6\xA4\x9C\xE7\xB4\xA2";
// Little-endian, low byte first: 1C 69 is U+691C and 22 7D is U+7D22. The byte order mark is not
// part of the word; the fixture adds it at the start of the file.
const std::string kUtf16Word = std::string("\x1C\x69\x22\x7D", 4);
// Follows the path in a title line, while kSummary follows the file count in the last line. Both
// open with the blank that separates them from what goes before.
const std::string kSuffix = " \x82\xF0\x8C\x9F\x8D\xF5\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42";
const std::string kSummary =
    " \x8C\xC2\x82\xCC\xCC\xA7\xB2\xD9\x82\xF0\x8C\x9F\x8D\xF5\x82\xB5\x82\xDC\x82\xB5\x82\xBD"
    "\x81\x42";

// Owns one temporary folder for as long as the object lives. Its writing methods are const because
// they change the disk and not the object, so a const Tree can still be filled.
class Tree {
public:
    Tree() {
        std::string t = (fs::temp_directory_path() / "q3vgrepXXXXXX").string();
        // mkdtemp replaces the six X in the buffer it is given, so it needs the writable string
        // and not a literal.
        m_root = mkdtemp(t.data());
    }
    ~Tree() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        // remove_all deletes symbolic links themselves without following them, so the link back to
        // the top that one test makes cannot lead it in a circle.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string Path(const std::string& rel) const { return m_root + "/" + rel; }
    void Write(const std::string& rel, const std::string& bytes) const {
        // Parent folders are made on demand, which lets a test write "Sub/deep/x.h" straight away.
        fs::create_directories(fs::path(Path(rel)).parent_path());
        // Binary mode matters: the tests depend on the exact line ends, zero bytes and 0x1A bytes
        // reaching the disk unchanged.
        std::ofstream(Path(rel), std::ios::binary) << bytes;
    }
    void Folder(const std::string& rel) const { fs::create_directories(Path(rel)); }
    void Link(const std::string& rel, const std::string& target) const {
        // The target is stored as given and resolved from the link's own folder: ".." in Sub/loop
        // means the root. It need not exist, which is how the dangling link is made.
        fs::create_symlink(target, Path(rel));
    }
    // Paths below the root, "/" for the root.
    std::string Rel(const std::string& path) const {
        // The slash after the root stays, so the root followed by "/a.c" gives "/a.c". A path
        // outside the root comes back whole, which makes a stray result visible in a failed
        // comparison.
        return path.compare(0, m_root.size(), m_root) == 0 ? path.substr(m_root.size()) : path;
    }
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
};

// A binary native document: header, body of records, then the source table.
struct NativeDoc {
    // One record as Bytes() lays it out: four bytes of flags, one of level, the text, then 0xFF.
    struct Rec {
        uint32_t flags;
        int level;
        std::string text;
        // False leaves out the closing 0xFF, to see where the reader stops without it.
        bool end = true;
    };
    std::vector<Rec> records;
    std::vector<std::string> sources;
    uint32_t noSource = 0;
    uint32_t single = 0;
    // Overrides for damaged headers (0: computed).
    uint32_t sourceCount = 0;
    uint32_t bodyEnd = 0;

    std::string Bytes() const {
        std::string body;
        for (const Rec& r : records) {
            // Written low byte first whatever the host's byte order: flags 1 become 01 00 00 00.
            for (int i = 0; i < 4; ++i) body += char(r.flags >> (8 * i));
            body += char(r.level);
            body += r.text;
            if (r.end) body += '\xFF';
        }
        QlwHeader h;
        // Exactly four bytes, so the literal's closing zero is not copied.
        std::memcpy(h.raw, "QLW\x04", 4);
        h.Put32(kQlwMemberCount, sourceCount ? sourceCount : uint32_t(sources.size()));
        h.Put32(kQlwBodyOffset, uint32_t(kQlwHeaderBytes));
        // The source table starts right behind the body. A single record with the text "title"
        // takes 4 + 1 + 5 + 1 = 11 bytes, which puts the table 11 bytes after the header.
        h.Put32(kQlwTableOffset, bodyEnd ? bodyEnd : uint32_t(kQlwHeaderBytes + body.size()));
        h.Put32(kQlwNoSourceGeneration, noSource);
        h.Put32(kQlwSingleSource, single);
        std::string out(reinterpret_cast<const char*>(h.raw), kQlwHeaderBytes);
        out += body;
        for (const std::string& s : sources) {
            std::string entry(kQlwMemberBytes, '\0');
            // The name field starts at byte 20 and holds 260 bytes. As many bytes are replaced as
            // are put in, so the entry keeps its fixed size as long as that is at least 280. A
            // 300-byte name fills the field with no zero behind it, and the reader has to stop at
            // the field's end by itself.
            entry.replace(20, std::min<size_t>(s.size(), 260), s.substr(0, 260));
            out += entry;
        }
        return out;
    }
};

TEST(GlobalSearchNames, PatternsWithoutCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // The rules these pin down: "*.*" also takes names without a dot, "?" stands for exactly one
    // character, an empty pattern matches nothing, and the whole name must match, so "*.c" refuses
    // "main.cc".
    const Case cases[] = {
        {"*.c", "MAIN.C", true},   {"*.c", "main.cc", false}, {"*.*", "Makefile", true},
        {"*.*", ".hidden", true},  {"a?c.h", "ABC.H", true},  {"a?c.h", "ac.h", false},
        {"*.qlw", "x.QLW", true},  {"", "x", false},          {"m*n*.c", "main.c", true},
        {"*", "anything", true},   {"*x", "abc", false},      {"main.c", "main.c", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchFilePattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;

    EXPECT_EQ(SplitFilePatterns("*.c;*.h"), (std::vector<std::string>{"*.c", "*.h"}));
    // Empty pieces are kept, the one after the last semicolon included: two semicolons give three
    // patterns.
    EXPECT_EQ(SplitFilePatterns("*.c;;"), (std::vector<std::string>{"*.c", "", ""}));
    std::string many;
    for (int i = 0; i < 300; ++i) many += "*.c;";
    // The 300 semicolons would split into 301 pieces; the list stops at the limit instead.
    EXPECT_EQ(SplitFilePatterns(many).size(), kGlobalPatternsParsed);

    std::vector<std::string> names{"b.c", "B.c", "a.c", "A.C", "_x", "a"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return FileNameLess(a, b); });
    // Names compare as lower case first: "_" (0x5F) comes before "a" (0x61), though it would
    // follow "A" (0x41). Names equal but for case are then ordered by their bytes, capitals first,
    // which makes the order definite.
    EXPECT_EQ(names, (std::vector<std::string>{"_x", "a", "A.C", "a.c", "B.c", "b.c"}));

    // Only the last path component is looked at, so the dot in "dir.x" does not count. The next
    // check shows that the last dot wins and that the case is kept.
    EXPECT_EQ(FileExtension("dir.x/name"), "");
    EXPECT_EQ(FileExtension("/a/b.tar.GZ"), ".GZ");
    // The second byte of a double-byte character is not a dot.
    EXPECT_EQ(FileExtension("a.c\x81.x"), ".c\x81.x");
    EXPECT_TRUE(IsHiddenName(".git"));
    EXPECT_FALSE(IsHiddenName("git."));
}

// Collects the walk's files in the order they are offered, repeats included, because both the
// order and the repeats are part of what is tested.
std::vector<std::string> Walk(const Tree& t, bool sub, const std::string& patterns) {
    GlobalFolderWalk walk;
    EXPECT_TRUE(walk.Restart(t.Root(), sub, patterns));
    std::vector<std::string> out;
    std::string folder, path;
    while (walk.Next(&folder, &path)) {
        // Each path must begin with the folder handed out beside it.
        EXPECT_EQ(path.compare(0, folder.size(), folder), 0);
        out.push_back(t.Rel(path));
    }
    return out;
}

TEST(GlobalSearchWalk, OrderPatternsLinksAndSpecialFiles) {
    Tree t;
    t.Write("b.c", "");
    t.Write("A.h", "");
    t.Write("a.c", "");
    t.Write("z.txt", "");
    t.Write("Sub/y.c", "");
    t.Write("Sub/deep/x.h", "");
    t.Write("lib/w.C", "");
    t.Write(".hid/v.c", "");
    // A link back to the top must not be entered; a link to a file is a file.
    t.Link("Sub/loop", "..");
    t.Link("link.c", "a.c");
    // A pipe is not a file the walk offers (opening it would wait for a writer).
    ASSERT_EQ(mkfifo(t.Path("pipe.c").c_str(), 0600), 0);

    struct Case {
        bool sub;
        const char* patterns;
        std::vector<std::string> files;
    };
    // Within a folder the patterns are worked through one after another, each in name order, so a
    // file that fits two patterns is offered twice: "*.c;*.*" gives 3 + 5 = 8 entries from five
    // files. A folder's own files come before those of its subfolders, and hidden folders are
    // entered too. pipe.c fits "*.c" but appears in none of the lists.
    const Case cases[] = {
        {false, "*.c", {"/a.c", "/b.c", "/link.c"}},
        {false, "*.c;*.h", {"/a.c", "/b.c", "/link.c", "/A.h"}},
        {false, "*.c;*.*", {"/a.c", "/b.c", "/link.c", "/a.c", "/A.h", "/b.c", "/link.c", "/z.txt"}},
        {true,
         "*.c;*.h",
         {"/a.c", "/b.c", "/link.c", "/A.h", "/.hid/v.c", "/lib/w.C", "/Sub/y.c", "/Sub/deep/x.h"}},
        {false, "nothing", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(t, c.sub, c.patterns), c.files) << c.patterns;

    GlobalFolderWalk walk;
    ASSERT_TRUE(walk.Restart(t.Root(), true, "*.*"));
    std::vector<std::string> folders;
    for (const std::string& f : walk.Folders()) folders.push_back(t.Rel(f));
    // Restart alone has gathered the folders; no call of Next is needed. Each ends in a slash, and
    // the link Sub/loop is not among them.
    EXPECT_EQ(folders, (std::vector<std::string>{"/", "/.hid/", "/lib/", "/Sub/", "/Sub/deep/"}));
}

TEST(GlobalSearchWalk, InterruptAndMissingFolder) {
    Tree t;
    t.Write("a/b/c.c", "");
    GlobalFolderWalk walk;
    // An interrupt that is already set makes Restart return false and leaves Next with nothing to
    // offer.
    walk.interrupted = [] { return true; };
    EXPECT_FALSE(walk.Restart(t.Root(), true, "*.c"));
    std::string folder, path;
    EXPECT_FALSE(walk.Next(&folder, &path));

    GlobalFolderWalk gone;
    // A missing folder is not reported as an interrupt: Restart still returns true and only Next
    // shows that there are no files. A caller cannot take true to mean that the folder exists.
    EXPECT_TRUE(gone.Restart(t.Path("no-such"), true, "*.*"));
    EXPECT_FALSE(gone.Next(&folder, &path));
}

TEST(GlobalSearchKinds, Classification) {
    Tree t;
    t.Write("plain.c", "int x;\n");
    t.Write("PLAIN.TMP", "text\n");
    // Four numbered entries end up as three members, one of them an empty name, so a member's
    // position in the list is not its QLM number. In "one,1" the text from the comma on is
    // dropped.
    t.Write("doc.qlw", "[QLW]\nID=qlw3\nQLMNUM=4\nTitle=T\n[QLM]\nQLM1=one,1\nQLM2=\nQLM3=,x\n"
                       "QLM4=four\n");
    t.Write("empty.QLW", "[QLW]\nID=QLW\nQLMNUM=0\n");
    t.Write("junk.qlw", "not a document\n");
    // The declared count is huge and the numbering has a gap after QLM1; the expected list holds
    // only the first member.
    t.Write("many.qlw", "[QLW]\nID=QLW\nQLMNUM=100000\n[QLM]\nQLM1=a\nQLM200=b\n");
    // A backup: members whose bare name exists are ".qlm", others keep the backup extension.
    t.Write("back.BKL", "[QLW]\nID=QLW\nQLMNUM=2\n[QLM]\nQLM1=m1\nQLM2=m2\n");
    t.Write("m1", "");
    NativeDoc bin;
    bin.records = {{1, 1, "title"}};
    bin.sources = {"a.c", std::string(300, 'n')};
    t.Write("bin.qlw", bin.Bytes());
    t.Write("bin.tmp", bin.Bytes());
    NativeDoc noSrc = bin;
    // The table still holds two names, but with this field set the document must come out with no
    // members.
    noSrc.noSource = 1;
    t.Write("nosrc.bkl", noSrc.Bytes());
    // A count far beyond what the file holds is capped by its size.
    NativeDoc damaged = bin;
    damaged.sourceCount = 0xFFFFFFF0u;
    t.Write("damaged.qlw", damaged.Bytes());
    // Just the four signature bytes: enough to be classed as binary, with no header fields to read
    // members from.
    t.Write("short.qlw", "QLW\x04");

    struct Case {
        const char* name;
        int kind;
        std::vector<std::string> members;
    };
    const std::string n260(260, 'n');
    // Name and content both decide the kind. A ".tmp" file is plain or binary native depending on
    // its bytes, whereas a ".qlw" without a known form is an unknown native document and not plain
    // text. A missing ".qlw" is classed as unknown too.
    const Case cases[] = {
        {"plain.c", kSearchKindPlain, {t.Path("plain.c")}},
        {"PLAIN.TMP", kSearchKindPlain, {t.Path("PLAIN.TMP")}},
        {"doc.qlw", kSearchKindIniNative, {"one.qlm", "", "four.qlm"}},
        {"empty.QLW", kSearchKindEmptyNative, {}},
        {"junk.qlw", kSearchKindUnknownNative, {}},
        {"many.qlw", kSearchKindIniNative, {"a.qlm"}},
        {"back.BKL", kSearchKindIniNative, {"m1.qlm", "m2.bkl"}},
        {"bin.qlw", kSearchKindBinaryNative, {"a.c", n260}},
        {"bin.tmp", kSearchKindBinaryNative, {"a.c", n260}},
        {"nosrc.bkl", kSearchKindBinaryNative, {}},
        {"damaged.qlw", kSearchKindBinaryNative, {"a.c", n260}},
        {"short.qlw", kSearchKindBinaryNative, {}},
        {"missing.qlw", kSearchKindUnknownNative, {}},
    };
    for (const Case& c : cases) {
        const SearchFileClass k = ClassifySearchFile(t.Root() + "/", t.Path(c.name), ".bkl");
        EXPECT_EQ(k.kind, c.kind) << c.name;
        EXPECT_EQ(k.members, c.members) << c.name;
    }
}

TEST(GlobalSearchKinds, NativeRecordsStayInsideTheFile) {
    Tree t;
    NativeDoc doc;
    // The third record is 6,000 bytes of text with no end byte. Cut at 5,119 it leaves 881 bytes
    // of body, which is where the fourth record or more comes from.
    doc.records = {{1, 1, "first"}, {0, 2, "second"}, {0, 2, std::string(6000, 'q'), false}};
    t.Write("cut.qlw", doc.Bytes());
    std::vector<NativeRecord> got;
    ASSERT_TRUE(ReadNativeRecords(t.Path("cut.qlw"), [&](const NativeRecord& r) {
        got.push_back(r);
        return true;
    }));
    // The record without an end byte is cut at the longest text; what follows is read as
    // records too, up to the body's end, and the read ends.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0].text, "first");
    EXPECT_EQ(got[0].flags, 1u);
    EXPECT_EQ(got[1].level, 2);
    EXPECT_EQ(got[2].text.size(), size_t(kLineTextBytes));
    size_t total = 0;
    // Five bytes of flags and level per record plus its text, end bytes left out, is the least the
    // reader must have consumed. A total above the file's size would mean bytes were read twice or
    // from beyond the end.
    for (const NativeRecord& r : got) total += 5 + r.text.size();
    EXPECT_LE(total, doc.Bytes().size());

    // A body end far past the file's end reads only what is there.
    NativeDoc past;
    past.records = {{0, 1, "only"}};
    past.bodyEnd = 0x7FFFFFFF;
    t.Write("past.qlw", past.Bytes());
    got.clear();
    // The return value is left unchecked on purpose of scope: what counts here is that one record
    // arrives and nothing is made up from beyond the file.
    ReadNativeRecords(t.Path("past.qlw"), [&](const NativeRecord& r) {
        got.push_back(r);
        return true;
    });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "only");

    EXPECT_FALSE(ReadNativeRecords(t.Path("none.qlw"), [](const NativeRecord&) { return true; }));
}

TEST(GlobalSearchResult, LinesAreCutOnCharacterBoundaries) {
    struct Case {
        std::string in;
        size_t size;
    };
    const std::string dbcs = "\x8C\x9F";
    // The limit is 5,119 bytes. After 5,118 single bytes a double-byte character would end at
    // 5,120 and is dropped whole; after 5,117 it ends at exactly 5,119 and stays.
    const Case cases[] = {
        {std::string(5119, 'a'), 5119},
        {std::string(6000, 'a'), 5119},
        // The last character would straddle the cut: it is left out.
        {std::string(5118, 'a') + dbcs + "zz", 5118},
        {std::string(5117, 'a') + dbcs + "zz", 5119},
    };
    for (const Case& c : cases) EXPECT_EQ(CutResultLine(c.in).size(), c.size);

    GlobalResultDocument doc;
    doc.Append("first", 1);
    doc.Append("hit", 2);
    EXPECT_EQ(doc.Dump(), "1\tfirst\n2\thit\n");
}

// googletest builds a new fixture for each test, so each has its own folder and engine. The first
// letters of the names fix the order of the results, and eight files fit "*.c", a number the
// expected summaries rely on.
struct GlobalSearchRunTest : ::testing::Test {
    Tree t;
    CSearchEngine engine;

    void SetUp() override {
        t.Write("a_sjis.c", "int a;\r\n// " + kSjisWord + " one\r\nend\r\n");
        t.Write("b_euc.c", "x\n" + kEucWord + " two\n");
        // The line ends with a lone carriage return, so that this kind of line end is covered as
        // well.
        t.Write("c_jis.c", kJisWord + " three\r");
        t.Write("d_utf8.c", "// " + kUtf8Word + " four\n");
        // The byte order mark FF FE comes first, and each ASCII character is then widened by a
        // zero byte after it.
        std::string u16 = "\xFF\xFE";
        for (char c : std::string("z\r\n")) u16 += std::string{c, '\0'};
        u16 += kUtf16Word + std::string("\r\0\n\0", 4);
        t.Write("e_utf16.c", u16);
        t.Write("f_none.c", "nothing here\n");
        // The explicit length is needed because the literal starts with a zero byte and would
        // otherwise give an empty string.
        t.Write("g_binary.c", std::string("\x00\x01\x02 ", 4) + kSjisWord + "\n");
        t.Link("h_dangling.c", "no-such-file");
        NativeDoc doc;
        // A record with flags 1 opens the next source. The hit in record 2 therefore belongs to
        // one.c and the one in record 4 to two.c, as the test with source names expects.
        doc.records = {{1, 1, "src"}, {0, 2, kSjisWord + " five"}, {1, 1, "next"},
                       {0, 2, "x " + kSjisWord}};
        doc.sources = {"one.c", "two.c"};
        t.Write("n.qlw", doc.Bytes());
        t.Write("i.qlw", "[QLW]\nID=QLW\nQLMNUM=1\nTitle=" + kSjisWord + "\n[QLM]\nQLM1=m\n"
                         "Title1=member\n");
        t.Write("m.qlm", ";~ " + kSjisWord + "\nkeep " + kSjisWord + "\n");
        engine.SetSearchBuffer(kSjisWord);
    }

    std::string Run(int disp, const std::string& patterns, bool src = false, int* rc = nullptr) {
        // A new run for each call starts with an empty result, while the engine with its pattern
        // is shared.
        GlobalSearchRun run(engine);
        GlobalSearchOptions o;
        o.folder = t.Root();
        o.patterns = patterns;
        o.dispFileName = disp;
        o.dispSrc = src;
        const int r = run.SearchFiles(o);
        if (rc) *rc = r;
        std::string dump = run.Result().Dump();
        // Paths below the fixture root, so the texts can be compared; the hits are CP932
        // text, the root's name in them too.
        const std::string root = platform::utf8_to_cp932(t.Root()).value_or(t.Root());
        // Replaces the root wherever it occurs. The loop ends because "ROOT" has no slash and so
        // cannot contain the path being looked for.
        for (size_t p; (p = dump.find(root)) != std::string::npos;)
            dump.replace(p, root.size(), "ROOT");
        return dump;
    }
};

TEST_F(GlobalSearchRunTest, EncodingsAndTitleModes) {
    const std::string hits =
        "2\tROOT/a_sjis.c(2): // " + kSjisWord + " one\n" +
        "2\tROOT/b_euc.c(2): " + kSjisWord + " two\n" +
        "2\tROOT/c_jis.c(1): " + kSjisWord + " three\n" +
        "2\tROOT/d_utf8.c(1): // " + kSjisWord + " four\n" +
        "2\tROOT/e_utf16.c(2): " + kSjisWord + "\n" +
        // Search mode reads a file with zero bytes as far as it goes (they read as blanks).
        "2\tROOT/g_binary.c(1):  \x01\x02 " + kSjisWord + "\n";
    const std::string binaryHit = "2\tROOT/g_binary.c(1):  \x01\x02 " + kSjisWord + "\n";
    struct Case {
        int disp;
        std::string expected;
    };
    auto title = [](const char* n) { return std::string("1\tROOT/") + n + kSuffix + "\n"; };
    auto hit = [](const std::string& s) { return s; };
    // An empty line and the summary close the document. The count of 8 covers all the "*.c" files,
    // the one without a hit and the dangling link included.
    const std::string end = "1\t\n1\t8" + kSummary + "\n";
    // Mode 1 writes a title only for files with hits, mode 0 for each file searched, and mode 2
    // writes none and moves the hits up to level 1.
    const Case cases[] = {
        {1, title("a_sjis.c") + "2\tROOT/a_sjis.c(2): // " + kSjisWord + " one\n" +
                title("b_euc.c") + "2\tROOT/b_euc.c(2): " + kSjisWord + " two\n" +
                title("c_jis.c") + "2\tROOT/c_jis.c(1): " + kSjisWord + " three\n" +
                title("d_utf8.c") + "2\tROOT/d_utf8.c(1): // " + kSjisWord + " four\n" +
                title("e_utf16.c") + "2\tROOT/e_utf16.c(2): " + kSjisWord + "\n" +
                title("g_binary.c") + binaryHit + end},
        {0, title("a_sjis.c") + "2\tROOT/a_sjis.c(2): // " + kSjisWord + " one\n" +
                title("b_euc.c") + "2\tROOT/b_euc.c(2): " + kSjisWord + " two\n" +
                title("c_jis.c") + "2\tROOT/c_jis.c(1): " + kSjisWord + " three\n" +
                title("d_utf8.c") + "2\tROOT/d_utf8.c(1): // " + kSjisWord + " four\n" +
                title("e_utf16.c") + "2\tROOT/e_utf16.c(2): " + kSjisWord + "\n" +
                title("f_none.c") + title("g_binary.c") + binaryHit + title("h_dangling.c") + end},
        {2, hit(hits), },
    };
    for (const Case& c : cases) {
        std::string expected = c.expected;
        if (c.disp == 2) {
            expected.clear();
            for (size_t p = 0; p < hits.size();) {
                const size_t nl = hits.find('\n', p);
                // Only the level digit changes: the copy starts at the tab behind it and runs
                // through the newline, so "2\tROOT/..." becomes "1\tROOT/...".
                expected += "1" + hits.substr(p + 1, nl - p);
                p = nl + 1;
            }
            expected += end;
        }
        int rc = 0;
        EXPECT_EQ(Run(c.disp, "*.c", false, &rc), expected) << "DispFileName " << c.disp;
        EXPECT_EQ(rc, 3);
    }
}

TEST_F(GlobalSearchRunTest, NativeDocumentsAndSourceNames) {
    // INI-style: title line 1, member title 3, member lines from 4; ";~" lines not counted.
    // Binary: records counted from 1; with the source names the hits name their source.
    const std::string end = "1\t\n1\t2" + kSummary + "\n";
    const std::string ini = "1\tROOT/i.qlw" + kSuffix + "\n2\tROOT/i.qlw(1): " + kSjisWord +
                            "\n2\tROOT/i.qlw(4): keep " + kSjisWord + "\n";
    EXPECT_EQ(Run(1, "i.qlw;n.qlw"),
              ini + "1\tROOT/n.qlw" + kSuffix + "\n2\tROOT/n.qlw(2): " + kSjisWord + " five\n" +
                  "2\tROOT/n.qlw(4): x " + kSjisWord + "\n" + end);
    EXPECT_EQ(Run(1, "i.qlw;n.qlw", true),
              "1\tROOT/i.qlw" + kSuffix + "\n2\tROOT/i.qlw(1): " + kSjisWord +
                  "\n2\tROOT/i.qlw(4)(M.QLM): keep " + kSjisWord + "\n" + "1\tROOT/n.qlw" +
                  kSuffix + "\n2\tROOT/n.qlw(2)(ONE.C): " + kSjisWord + " five\n" +
                  "2\tROOT/n.qlw(4)(TWO.C): x " + kSjisWord + "\n" + end);
}

TEST_F(GlobalSearchRunTest, OverlappingPatternsNothingFoundAndLongHits) {
    const std::string once = Run(2, "a_sjis.c");
    // Both patterns fit a_sjis.c, so its hit is listed twice. Without titles that adds exactly one
    // line, since the empty line and the summary are written once.
    const std::string twice = Run(2, "a_*.c;a_sjis.*");
    EXPECT_EQ(std::count(twice.begin(), twice.end(), '\n'),
              std::count(once.begin(), once.end(), '\n') + 1);

    int rc = 0;
    EXPECT_EQ(Run(1, "f_none.c", false, &rc), "1\t\n1\t1" + kSummary + "\n");
    // 2 is the result for a completed search without hits, 3 the one with hits. The closing lines
    // are written either way.
    EXPECT_EQ(rc, 2);

    // A 6,000-byte hit line: the result line stops at 5,119 bytes, not inside a character.
    std::string line = kSjisWord;
    while (line.size() < 6000) line += "\x82\xA0";
    t.Write("long.txt", line + "\n");
    GlobalSearchRun run(engine);
    GlobalSearchOptions o;
    o.folder = t.Root();
    o.patterns = "long.txt";
    o.dispFileName = 2;
    ASSERT_EQ(run.SearchFiles(o), 3);
    const std::string first = run.Result().Lines().front().text;
    EXPECT_LE(first.size(), size_t(kLineTextBytes));
    // The path in front varies in length with the temporary folder, so a two-byte character may or
    // may not straddle the limit. At most one byte is given up for it.
    EXPECT_GE(first.size(), size_t(kLineTextBytes) - 1);
    // Whole characters only: the prefix is ASCII, the text is pairs.
    const size_t textAt = first.find("): ") + 3;
    EXPECT_EQ((first.size() - textAt) % 2, 0u);
}

TEST_F(GlobalSearchRunTest, InterruptStopsTheWalkButKeepsTheSummary) {
    GlobalSearchRun run(engine);
    int calls = 0;
    // True from the fourth poll on, so the run starts normally and is stopped while files remain.
    run.interrupted = [&] { return ++calls > 3; };
    GlobalSearchOptions o;
    o.folder = t.Root();
    o.patterns = "*.c";
    run.SearchFiles(o);
    EXPECT_LT(run.FileCount(), 8);
    const auto& lines = run.Result().Lines();
    ASSERT_GE(lines.size(), 2u);
    // The summary must give the files reached before the stop, not the number that would have
    // matched.
    EXPECT_EQ(lines.back().text, std::to_string(run.FileCount()) + kSummary);
}

TEST(GlobalSearchNamesInResults, ShiftJisNamesAndNamesWithoutAForm) {
    Tree t;
    // "日本.c" on disk in UTF-8 stands in the result in Shift-JIS; a name with a character
    // that Shift-JIS lacks is passed over and counted after the summary.
    t.Write("\xE6\x97\xA5\xE6\x9C\xAC.c", "a " + kSjisWord + "\n");
    // This file holds the word too, so its absence from the hits comes from its name and not from
    // its content.
    t.Write("\xF0\x9F\x98\x80.c", kSjisWord + "\n");
    // An INI-style document whose member is named in Shift-JIS.
    t.Write("j.qlw", "[QLW]\nID=QLW\nQLMNUM=1\n[QLM]\nQLM1=\x93\xFA\n");
    // The document names its member by the Shift-JIS bytes 93 FA, while the file on disk has the
    // UTF-8 form. The hit is found only if the name is converted before the file is opened.
    t.Write("\xE6\x97\xA5.qlm", "m " + kSjisWord + "\n");
    CSearchEngine engine;
    engine.SetSearchBuffer(kSjisWord);
    GlobalSearchRun run(engine);
    GlobalSearchOptions o;
    o.folder = t.Root();
    o.patterns = "*.c;*.qlw";
    o.dispFileName = 2;
    o.dispSrc = true;
    ASSERT_EQ(run.SearchFiles(o), 3);
    EXPECT_EQ(run.UnnamedFiles(), 1);
    std::vector<std::string> texts;
    for (const ResultLine& l : run.Result().Lines()) texts.push_back(l.text);
    // Two hits, the empty line, the summary, and a line for the files passed over. The summary
    // counts 2, without the file that has no Shift-JIS name.
    ASSERT_EQ(texts.size(), 5u);
    const std::string root = platform::utf8_to_cp932(t.Root()).value_or(t.Root()); // CP932 text
    EXPECT_EQ(texts[0], root + "/\x93\xFA\x96\x7B.c(1): a " + kSjisWord);
    EXPECT_EQ(texts[1], root + "/j.qlw(4)(\x93\xFA.QLM): m " + kSjisWord);
    EXPECT_EQ(texts[3], "2" + kSummary);
    EXPECT_EQ(texts[4].substr(0, 2), "1 ");
}

// ---- the whole-file search against the line reader's ----
// On generated files and patterns every result document must be the same byte for byte.

struct Options {
    std::string pattern;
    // The order matters: the long-line test fills this struct by position.
    int matchCase, special, wholeWord, distinguishWidth, encoding;
};

std::string Search(const Tree& f, const Options& o, bool block, int* rc) {
    // Each call builds its own engine and run, so nothing from one search can carry over into the
    // other that it is compared with.
    CSearchEngine engine;
    engine.m_MatchCase = o.matchCase;
    engine.m_Special = o.special;
    engine.m_WholeWord = o.wholeWord;
    engine.m_Double = o.distinguishWidth;
    // The flags are set first, so the engine has them when it takes the pattern.
    engine.SetSearchBuffer(o.pattern);
    GlobalSearchRun run(engine);
    run.SetBlockSearch(block);
    GlobalSearchOptions options;
    options.folder = f.Root();
    options.patterns = "*.*";
    options.dispFileName = 1;
    options.encoding = o.encoding;
    *rc = run.SearchFiles(options);
    return run.Result().Dump();
}

// Text made of the pieces that the reader treats specially: line ends of three kinds, lead
// and trail bytes (a trail that reads as a backslash, a lead before a line end), bytes the
// reader blanks, member lines it skips, lines longer than a document line, and now and then
// an end-of-file or zero byte, or another encoding's bytes.
std::string RandomFile(std::mt19937& rng) {
    // Neighbouring pieces combine into further cases: a lone "\x82" before "\n" is a lead byte at
    // a line end, and "\r" before "\n" makes a pair. "\n" is listed twice to make line ends more
    // frequent.
    static const std::string pieces[] = {
        "ab", "AB", "aB", " ", "a b", "ab(", "x", "\r\n", "\n", "\r", "\n", "\x82\xA0",
        "\x83\x5C", "\x81\x80", "\x81\xA0", "\x7F", "\x80", "\xA0", "\xFD", "\xFF", "\x82",
        ";~", "\x82\x60", "\xB1", "|", "\x88\x9F"};
    std::string out;
    // From 0 to 59 pieces; 0 gives an empty file.
    const int n = int(rng() % 60);
    for (int i = 0; i < n; ++i) {
        const unsigned r = rng() % 1000;
        // Lengths from 5,000 to 5,299 fall on both sides of the 5,119-byte line limit, so the
        // double-byte character behind them may land before, across or after the cut.
        if (r < 3) out += std::string(5000 + rng() % 300, 'a') + "\x82\xA0";
        else if (r < 6) out += '\x1A';
        else if (r < 8) out += '\0';
        else if (r < 10) out += "\xE6\xA4\x9C";  // a UTF-8 character
        else out += pieces[rng() % std::size(pieces)];
    }
    return out;
}

std::string RandomPattern(std::mt19937& rng, bool special) {
    static const std::string plain[] = {"a", "b", "A", "B", " ", "\x82\xA0", "\x83\x5C", "(",
                                        "\xB1", "\x82\x60", ";"};
    // Random order also produces malformed expressions, such as one that starts with "*" or has an
    // unmatched ")". Those are kept: both searches must agree on their return code as well.
    static const std::string regex[] = {"a", "b", "A", " ", "\x82\xA0", "(", ")", "|", "*",
                                        "+", "\\(", "^", "$", "\x83\x5C"};
    std::string out;
    const int n = 1 + int(rng() % 5);
    for (int i = 0; i < n; ++i)
        out += special ? regex[rng() % std::size(regex)] : plain[rng() % std::size(plain)];
    return out;
}

TEST(GlobalSearchBlock, SameResultsAsTheLineReaderOnGeneratedFiles) {
    // A fixed seed, and plain remainders in place of library distributions, give the same cases
    // everywhere. Adding or moving a single draw changes all the cases after it.
    std::mt19937 rng(20260148);
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        // A new folder per round keeps d.qlw and m.qlm of an earlier round out of this one.
        const Tree f;
        const int files = 1 + int(rng() % 4);
        for (int i = 0; i < files; ++i) f.Write("f" + std::to_string(i) + ".c", RandomFile(rng));
        // A native document whose member goes through the same search.
        if (rng() % 3 == 0) {
            f.Write("d.qlw", "[QLW]\nID=QLW\nQLMNUM=1\nTitle=t\n[QLM]\nQLM1=m\nTitle1=u\n");
            f.Write("m.qlm", RandomFile(rng));
        }
        for (int k = 0; k < 4; ++k) {
            Options o;
            // Drawn before the pattern, because it decides which set of pieces RandomPattern uses.
            o.special = int(rng() % 2);
            o.pattern = RandomPattern(rng, o.special);
            o.matchCase = int(rng() % 2);
            o.wholeWord = rng() % 5 == 0;
            o.distinguishWidth = rng() % 4 != 0;
            o.encoding = rng() % 5 == 0 ? 1 : 0;
            int rcBlock = 0, rcLines = 0;
            const std::string block = Search(f, o, true, &rcBlock);
            const std::string lines = Search(f, o, false, &rcLines);
            ASSERT_EQ(rcBlock, rcLines) << "pattern " << o.pattern << " round " << round;
            ASSERT_EQ(block, lines) << "pattern " << o.pattern << " special " << o.special
                                    << " case " << o.matchCase << " round " << round;
            found += rcBlock == 3;
        }
    }
    // Out of 300 × 4 = 1,200 comparisons more than 200 must have hits; otherwise the equal results
    // could be mostly empty ones and prove little.
    EXPECT_GT(found, 200);
}

// Hits past the line limit are not reported, and line numbers count the pieces of long
// lines, whichever search reads the file.
TEST(GlobalSearchBlock, LongLinesAndManyLinesCountAsTheReaderCounts) {
    Tree f;
    std::string bytes;
    for (int i = 0; i < 3; ++i) bytes += std::string(12000, 'q') + "hit\r\n";
    bytes += "hit";
    f.Write("long.c", bytes);
    std::string many;
    many.reserve(size_t(kGlobalMaxLine) * 2 + 16);
    // These empty lines put the first hit exactly on the last line that is reported, 2,097,151,
    // and the second one line beyond it.
    for (int i = 0; i < kGlobalMaxLine - 1; ++i) many += '\n';
    many += "hit\nhit\n";
    f.Write("many.c", many);
    const Options o{"hit", 1, 0, 0, 1, 0};
    int rc = 0;
    const std::string block = Search(f, o, true, &rc);
    EXPECT_EQ(block, Search(f, o, false, &rc));
    // 12,003 bytes: pieces of 5,119, 5,119 and 1,765.
    EXPECT_NE(block.find("/long.c(3): " + std::string(1762, 'q') + "hit\n"), std::string::npos);
    EXPECT_NE(block.find("/long.c(10): hit\n"), std::string::npos);
    EXPECT_NE(block.find("/many.c(2097151): hit\n"), std::string::npos);
    EXPECT_EQ(block.find("/many.c(2097152)"), std::string::npos);
}

// The replace's check that a file cannot hold the pattern looks at the file's bytes: bytes
// the reader drops or turns into other characters must not hide a line that holds it.
TEST(GlobalSearchBlock, ReplaceFindsLinesTheReaderMadeOutOfOtherBytes) {
    struct Case {
        const char* name;
        std::string bytes, pattern;
    };
    // In none of the cases do the file's raw bytes contain the pattern; only the text as read
    // does: 0x1A is dropped, 0x80 becomes a blank and the four-byte character becomes "?". The
    // literals are split because a hex escape would otherwise take in the following "c", "d" or
    // "b" as further digits.
    const Case cases[] = {
        {"end-of-file byte dropped", "ab\x1A" "cd\n", "abcd"},
        {"blanked byte", "a\x80" "b\n", "a b"},
        {"character without a Shift-JIS form", "a\xF0\x9F\x98\x80" "b\n", "a?b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree f;
        f.Write("t.c", c.bytes);
        CSearchEngine engine;
        engine.SetSearchBuffer(c.pattern);
        GlobalSearchRun run(engine);
        GlobalSearchOptions options;
        options.folder = f.Root();
        options.patterns = "*.c";
        EXPECT_EQ(run.SearchForReplace(options, f.Root() + "/", f.Root() + "/t.c"), 1);
    }
}

} // namespace
} // namespace q3v::ide
