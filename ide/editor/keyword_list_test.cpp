/*
 * Checks the keyword search, the two ways the list is built, and the keyword file's reading,
 * merging, writing and locking. The settings are a map in memory, while the files are real ones in
 * a folder removed at the end of its scope. Messages go to a recording host, whose text form is
 * id/detail with a blank between messages, so an expected "" means nothing was shown. Several
 * tests run a table of cases and name the failing one through the assertion message or
 * SCOPED_TRACE.
 */
#include "ide/editor/keyword_file.h"
#include "ide/editor/keyword_list.h"

#include "ide/editor/testing/fake_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

// A name that is absent reads as an empty string, which is what ends a stored list in
// CKeywordLists. The map is public so that a test can fill it and can tell a deleted name from an
// empty one.
class MapStore : public KeywordSettingsStore {
  public:
    std::map<std::string, std::string> values;
    std::string Get(const std::string& name) override {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    }
    void Set(const std::string& name, const std::string& value) override { values[name] = value; }
    void Delete(const std::string& name) override { values.erase(name); }
};

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("kwfile-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name, const std::string& content) const {
        const std::string p = (path / name).string();
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the path is handed out; binary mode keeps line ends and NUL bytes as given.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
};

std::string Read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// "kind:offset:length" of the keyword FindKeyword gives, or "none".
std::string Found(const CKeywordLists& lists, const std::string& text) {
    // The -1 values cannot come from a match, so a miss that wrote to an output shows up as
    // "touched".
    int offset = -1, length = -1;
    const int kind = lists.FindKeyword(text.c_str(), &offset, &length);
    if (!kind) return offset == -1 && length == -1 ? "none" : "touched";
    return std::to_string(kind) + ":" + std::to_string(offset) + ":" + std::to_string(length);
}

TEST(KeywordList, FindsWholeWords) {
    CKeywordLists k;
    k.switches.user = true;
    k.AddKeyword(kKeywordC, "int");
    k.AddKeyword(kKeywordC, "for");
    k.AddKeyword(kKeywordUser, "\x8A\xBF\x8E\x9A"); // kanji "漢字"
    k.AddKeyword(kKeywordUser, "+");
    // Puts "int" exactly at the limit, the first offset refused; the row with 5118 blanks covers
    // the last one accepted.
    const std::string far(5119, ' ');
    struct Case {
        std::string text;
        const char* want;
    };
    const Case cases[] = {
        {"x int y", "2:2:3"},
        {"(int)", "2:1:3"},
        {"int", "2:0:3"},
        {"print", "none"},
        {"int_max", "none"},
        {"print int", "2:6:3"},            // searched again after the part of "print"
        {"int_max for", "2:8:3"},
        {"for (int i", "2:0:3"},           // at the start: at once
        {"a \x8A\xBF\x8E\x9A b", "1:2:4"}, // kanji between blanks
        {"\x88\xEA\x8A\xBF\x8E\x9A", "none"}, // kanji next to kanji
        {"\x8A\xBF\x8E\x9A\x88\xEA", "none"},
        {"a+b", "1:1:1"},
        {"a++b", "none"},
        // "for" in the trail byte of a double-byte character is not a character of the text.
        {"\x83" "for", "none"},
        {far + "int", "none"},                       // at 5119: not coloured
        {std::string(5118, ' ') + "int", "2:5118:3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(k, c.text), c.want) << c.text.substr(0, 40);
}

TEST(KeywordList, SwitchesAndTies) {
    struct Case {
        const char* name;
        KeywordSwitches s;
        const char* want;
    };
    const Case cases[] = {
        {"C on", {true, false, false, false}, "2:2:3"},
        {"C off, user on", {false, true, false, false}, "1:2:3"},
        {"registers", {false, false, true, false}, "3:0:2"},
        {"project", {false, false, false, true}, "4:6:4"},
        {"all off", {false, false, false, false}, "none"},
    };
    for (const Case& c : cases) {
        CKeywordLists k;
        k.switches = c.s;
        k.AddKeyword(kKeywordC, "int");
        k.AddKeyword(kKeywordUser, "int"); // the earlier entry wins at the same offset
        k.AddFileKeyword("P0");
        k.MergeFileKeywords();
        k.AddKeyword(kKeywordRtos, "task");
        // Only the register row begins with "P0", and there the match at 0 is reported. The others
        // begin with "x", which puts "int" at 2 and "task" at 6.
        EXPECT_EQ(Found(k, c.s.sfr ? "P0 int task" : "x int task"), c.want) << c.name;
    }
    CKeywordLists none;
    none.AddKeyword(kKeywordC, "int");
    none.hasMainWindow = false;
    EXPECT_EQ(Found(none, "int"), "none");
}

// Start-up puts C words before user words and a rebuild puts them after, which decides the colour
// of a word held in both lists.
TEST(KeywordList, StartUpAndRebuildOrder) {
    testing::RecordingHost host;
    MapStore store;
    CKeywordLists k;
    k.builtInCKeywords = [] { return std::vector<std::string>{"int", "", "char"}; };
    k.registerNames = [] { return std::vector<std::string>{"P0", "TMC00"}; };
    k.projectKeywords = [] { return std::vector<std::string>{"", "task"}; };
    const auto dump = [&] {
        std::string s;
        for (const auto& e : k.Entries()) s += std::to_string(e.kind) + e.word + " ";
        return s;
    };
    // An empty registry still gives the built-in C keywords.
    k.InitKeywordLists(store, host);
    EXPECT_EQ(dump(), "2int 2char 3P0 3TMC00 4task ");

    // Keyword_C2 is empty, so "lost" behind it must not appear. Running start-up again on the same
    // object also shows that the earlier words, register names included, are replaced and not
    // added to.
    store.values = {{"Keyword_C0", "int"}, {"Keyword_C1", "char"}, {"Keyword_C2", ""},
                    {"Keyword_C3", "lost"}, {"Keyword_User0", "int"}, {"Keyword_User1", "mine"}};
    k.InitKeywordLists(store, host);
    EXPECT_EQ(dump(), "2int 2char 1int 1mine 3P0 3TMC00 4task ");
    k.switches = {true, true, false, false};
    EXPECT_EQ(Found(k, "x int"), "2:2:3") << "C colour after start-up";
    k.LoadKeywordLists(store);
    EXPECT_EQ(dump(), "1int 1mine 2int 2char 3P0 3TMC00 4task ");
    EXPECT_EQ(Found(k, "x int"), "1:2:3") << "user colour after a rebuild";
    EXPECT_TRUE(host.shown.empty());
}

// The stored user words come first and the file's new words follow. An empty `added` marks the row
// that is checked by count and by slot instead of by its words.
TEST(KeywordFile, StartUpMerge) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
        int storedUsers; // user keywords stored before
        const char* added; // user keywords after, "|"-joined
    };
    std::string many;
    // Seventy words on top of 60 stored ones: w0 to w3 fill slots 60 to 63, then the merge stops,
    // so slot 63 holds "w3" and slot 64 is unset.
    for (int i = 0; i < 70; ++i) many += "w" + std::to_string(i) + "\n";
    const Case cases[] = {
        {"comments, blanks kept, empty lines skipped",
         "abc // note\n// only a note\n\n  spaced  \r\nold\n", 1, "old|abc |  spaced  "},
        {"duplicates of stored words skipped", "old\nnew\nnew\n", 1, "old|new"},
        {"at most 64 user keywords", many, 60, ""},
        {"UTF-8 read as CP932 words", "\xE6\xBC\xA2\xE5\xAD\x97\n", 0, "\x8A\xBF\x8E\x9A"},
        {"not UTF-8: read as CP932", "\x8A\xBF\x8E\x9A\n", 0, "\x8A\xBF\x8E\x9A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingHost host;
        MapStore store;
        // Slot 0 holds "old", the word two of the files repeat; the others are u1, u2 and so on,
        // which no file contains.
        for (int i = 0; i < c.storedUsers; ++i)
            store.values["Keyword_User" + std::to_string(i)] = i == 0 ? "old" : "u" + std::to_string(i);
        store.values["Keyword_File"] = dir.File("k.txt", c.content);
        CKeywordLists k;
        // No built-in, register or project source is set, so the list holds user words alone and
        // its last entry is the last merged word.
        k.InitKeywordLists(store, host);
        std::string users;
        int count = 0;
        for (const auto& e : k.Entries())
            if (e.kind == kKeywordUser) {
                ++count;
                if (std::string(c.added).empty()) continue;
                users += (users.empty() ? "" : "|") + e.word;
            }
        if (std::string(c.added).empty()) {
            EXPECT_EQ(count, kKeywordSlots);
            EXPECT_EQ(store.Get("Keyword_User63"), "w3");
            EXPECT_EQ(store.Get("Keyword_User64"), "");
        } else {
            EXPECT_EQ(users, c.added);
            // The merged words became stored user keywords.
            EXPECT_EQ(store.Get("Keyword_User" + std::to_string(count - 1)), k.Entries().back().word);
        }
        EXPECT_EQ(store.Get("Keyword_File"), store.values["Keyword_File"]);
        EXPECT_TRUE(host.shown.empty());
    }
}

// Where the file opens, `lines` holds the length of every line returned and then the result that
// stopped the loop, so "[2]|=-1" is one line of two bytes followed by an error.
TEST(KeywordFile, BadInput) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content; // "<missing>": no file
        const char* lines;   // what ReadLine gave, then the result that ended it
        const char* shown;
    };
    // 255 is kKeywordLineBytes, so the 257 characters come back as 255 and 2.
    const std::string longLine = std::string(255, 'a') + "bc\n";
    const Case cases[] = {
        {"missing", "<missing>", "", "2085/2301"},
        {"long line comes back in pieces", longLine, "[255]|[2]|=0", ""},
        {"NUL at a line start", std::string("ok\n\0bad\n", 8), "[2]|=-1", "2006/1135"},
        {"NUL inside a line cuts it", std::string("ab\0cd\n", 6), "[2]|=0", ""},
        {"UTF-8 without a CP932 form", "ok\n\xF0\x9F\x98\x80\n", "[2]|=-1", "2006/1134"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RecordingHost host;
        const std::string path = c.content == "<missing>"
                                     ? (dir.path / "none.txt").string()
                                     : dir.File("bad.txt", c.content);
        CKeywordFile f(host);
        std::string got;
        // A failed Open leaves `got` empty, without even the "=", so it cannot be mistaken for an
        // empty file, which would give "=0".
        if (f.Open(path, kKeywordOpenRead)) {
            std::string line;
            int r;
            while ((r = f.ReadLine(line)) == 1) got += "[" + std::to_string(line.size()) + "]|";
            got += "=" + std::to_string(r);
        }
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(host.Shown(), c.shown);
    }
    // A keyword file that cannot be read is dropped from the settings at start-up.
    testing::RecordingHost host;
    MapStore store;
    store.values["Keyword_File"] = (dir.path / "gone.txt").string();
    CKeywordLists k;
    k.InitKeywordLists(store, host);
    EXPECT_EQ(store.values.count("Keyword_File"), 0u);
    EXPECT_EQ(host.Shown(), "2085/2301");
    // Modes other than the two are refused quietly.
    CKeywordFile other(host);
    EXPECT_FALSE(other.Open(dir.File("x.txt", "a\n"), 0x40));
}

// Each write starts from the file the previous one left, so the order of the steps matters: the
// backup holds just the content from before the latest commit.
TEST(KeywordFile, WriteKeepsABackup) {
    TempDir dir;
    testing::RecordingHost host;
    const std::string target = dir.File("words.kw", "first\n");
    const auto write = [&](std::vector<std::string> words) {
        CKeywordFile f(host);
        ASSERT_TRUE(f.Open(target, kKeywordOpenWrite));
        for (const auto& w : words) EXPECT_TRUE(f.WriteLine(w));
        EXPECT_TRUE(f.Commit());
    };
    write({"int", "\x8A\xBF\x8E\x9A"});
    EXPECT_EQ(Read(target), "int\n\xE6\xBC\xA2\xE5\xAD\x97\n");
    EXPECT_EQ(Read(dir.path.string() + "/words.bak"), "first\n");
    EXPECT_FALSE(fs::exists(dir.path / "words.~WD"));
    write({"second"});
    EXPECT_EQ(Read(target), "second\n");
    EXPECT_EQ(Read(dir.path.string() + "/words.bak"), "int\n\xE6\xBC\xA2\xE5\xAD\x97\n")
        << "a second write replaces the backup";
    // The destructor commits a file left open.
    {
        CKeywordFile f(host);
        ASSERT_TRUE(f.Open(target, kKeywordOpenWrite));
        f.WriteLine("third");
    }
    EXPECT_EQ(Read(target), "third\n");
    EXPECT_TRUE(host.shown.empty());
}

// Fails one step of the commit at a time. Either way the target must be untouched, the new text
// must still be in the temporary file and one message must name the target.
TEST(KeywordFile, FailedCommitKeepsTheOldFile) {
    struct Case {
        const char* name;
        bool copyFails;
        bool renameFails;
    };
    for (const Case c : {Case{"backup copy fails", true, false},
                         Case{"rename over the target fails", false, true}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        testing::RecordingHost host;
        const std::string target = dir.File("k.txt", "old\n");
        CKeywordFile f(host);
        // Starting from the real operations leaves the step that is not under test working: in the
        // rename row the backup copy does happen.
        KeywordFileOps ops = RealKeywordFileOps();
        if (c.copyFails) ops.copy = [](const std::string&, const std::string&) { return false; };
        if (c.renameFails)
            ops.rename = [](const std::string&, const std::string&) { return false; };
        f.SetOpsForTest(ops);
        ASSERT_TRUE(f.Open(target, kKeywordOpenWrite));
        f.WriteLine("new");
        EXPECT_FALSE(f.Commit());
        EXPECT_EQ(Read(target), "old\n") << "the old file stays under its name";
        EXPECT_EQ(Read(dir.path.string() + "/k.~WD"), "new\n") << "what was written is kept";
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].id, kMsgFileNotFound);
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{target});
    }
    // A target that cannot be created is told with its path.
    testing::RecordingHost host;
    CKeywordFile f(host);
    // The temporary file goes beside the target, so a missing folder makes Open itself fail,
    // before anything is written.
    EXPECT_FALSE(f.Open("/nonexistent-folder/k.txt", kKeywordOpenWrite));
    EXPECT_EQ(host.Shown(), "2085/2302");
}

// A forked child takes the lock while the parent tries to open the file. Two pipes keep them in
// step: `ready` reports that the lock is held, `done` lets the child go.
TEST(KeywordFile, InUseByAnotherProcess) {
    TempDir dir;
    const std::string path = dir.File("k.txt", "int\n");
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto lock = platform::FileLock::try_lock(path, platform::FileLock::Mode::exclusive);
        // Sends 'n' when the lock was not obtained, so the parent fails at its check and does not
        // test against a free file.
        char b = lock ? 'y' : 'n';
        (void)!write(ready[1], &b, 1);
        (void)!read(done[0], &b, 1);
        // _exit skips destructors; a normal return would run the child's copy of TempDir and
        // delete the folder the parent still uses.
        _exit(0);
    }
    char b = 0;
    ASSERT_EQ(read(ready[0], &b, 1), 1);
    ASSERT_EQ(b, 'y');
    testing::RecordingHost host;
    {
        CKeywordFile r(host);
        EXPECT_FALSE(r.Open(path, kKeywordOpenRead));
        CKeywordFile w(host);
        EXPECT_FALSE(w.Open(path, kKeywordOpenWrite));
    }
    EXPECT_EQ(host.Shown(), "2070/0 2070/0");
    (void)!write(done[1], &b, 1);
    int status = 0;
    // The child must have ended before the retry, or its lock could still be there.
    waitpid(child, &status, 0);
    CKeywordFile r(host);
    EXPECT_TRUE(r.Open(path, kKeywordOpenRead)) << "free again once the other let go";
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

// A dot in a folder name is not an extension, and of several dots in the file name only the last
// counts.
TEST(KeywordFile, ChangeFileExtension) {
    EXPECT_EQ(ChangeFileExtension("/a/b.txt", ".bak"), "/a/b.bak");
    EXPECT_EQ(ChangeFileExtension("/a.d/b", ".bak"), "/a.d/b.bak");
    EXPECT_EQ(ChangeFileExtension("b.tar.gz", ".~WD"), "b.tar.~WD");
}

} // namespace
} // namespace q3v::ide
