// Workspace and project files that are not text are named in a message and left byte for
// byte as they were: no conversion, no backup, no move, nothing opened half.
#include "ide/project/file_encoding.h"
#include "ide/project/messages.h"
#include "ide/project/project_paths.h"
#include "ide/project/workspace.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;
using testing::RecordingHost;

std::string Bytes(const std::string& path) {
    std::string out;
    ReadWholeFile(path, out);
    return out;
}

// Names in the folder other than the ones given: a backup or temporary file left behind.
// The workspace's own state files (function information, window state) are written for every
// workspace that opens.
std::vector<std::string> Extra(const std::string& dir, std::vector<std::string> known) {
    known.insert(known.end(), {"w.fni", "w.prk"});
    std::vector<std::string> extra;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string rel = fs::relative(e.path(), dir).string();
        if (e.is_regular_file() && std::find(known.begin(), known.end(), rel) == known.end())
            extra.push_back(rel);
    }
    return extra;
}

const std::string kBinary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x82\xa0\x00\x01", 20);
// CP932 text with a NUL in it: not text even though it is mostly readable.
const std::string kNulInText("[System]\r\nSystem1=\x83\x65\x83\x58\x83\x67\0\r\n", 27);

TEST(DamagedBytes, ControlBytesMarkAFileAsBinaryButLineEndsAndTabsDoNot) {
    struct Case {
        std::string bytes;
        bool binary;
    } cases[] = {
        {"[A]\r\nk=v\tw\r\n\f\x1a", false},
        {"[A]\r\nk=\x83\x65\r\n", false},
        {kBinary, true},
        {kNulInText, true},
        {"[A]\r\nk=\x01\r\n", true},
        {"[A]\r\nk=\x1b[0m\r\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksBinary(c.bytes), c.binary) << c.bytes;
}

TEST(DamagedBytes, AFileThatStopsInsideALineWasCutShort) {
    struct Case {
        std::string bytes;
        bool cut;
    } cases[] = {
        {"", false},
        {"[System]\r\nSystem1=G\r\n", false},
        {"[System]\nSystem1=G\n\x1a", false},
        {"[System]\r\nSystem1=G\r", false},
        {"[System]\r\nSystem1=G\r\n[G]", false},
        {"[System]\r\nSystem1=G\r\n[G]\r\nProj", true},
        {"[System]\r\nSystem1=G\r\n[G]\r\nProject1=a/a.p", true},
        {"[Syst", true},
        {"[VorazorOvazeri]\r\nVersion=5.00\r\n[SrcFile]\r\nSource1=m.c\r\nSou\x1a", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndsCutShort(c.bytes), c.cut) << c.bytes;
}

TEST(DamagedBytes, ADamagedWorkspaceIsNotOpenedNamedAndLeftAsItWas) {
    // A CP932 workspace cut short would otherwise be converted (and backed up) first.
    const std::string cut = "[System]\r\nSystem1=\x83\x65\r\n[\x83\x65]\r\nProj";
    for (const std::string& bytes : {kBinary, kNulInText, cut}) {
        platform::testing::ScratchDir dir;
        RecordingHost host;
        CWorkSpace ws{host};
        dir.write("w.prw", bytes);
        std::string path = dir / "w.prw";
        EXPECT_FALSE(ws.OpenWorkSpace(path, 0));
        EXPECT_FALSE(ws.IsWorkSpaceOpen());
        ASSERT_EQ(host.ShownIds(), std::vector<int>{msg::kF0117});
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{path});
        EXPECT_EQ(Bytes(path), bytes);
        EXPECT_EQ(Extra(dir.path(), {"w.prw"}), std::vector<std::string>{});
    }
}

TEST(DamagedBytes, AProjectCutShortIsNamedSkippedAndLeftAsItWas) {
    // Cut inside its source list: loading it would lose sources without a word.
    platform::testing::ScratchDir dir;
    RecordingHost host;
    CWorkSpace ws{host};
    fs::create_directories(dir / "p");
    const std::string cut = "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "p" +
                            "\r\nTitle=\x83\x65\r\n[SrcFile]\r\nSource1=a.c\r\nSour";
    dir.write("p/p.prj", cut);
    const std::string prw = "[System]\r\nSystem1=G\r\n[G]\r\nProject1=p/p.prj\r\n";
    dir.write("w.prw", prw);
    std::string path = dir / "w.prw";
    ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
    EXPECT_EQ(ws.GetProjectCount(), 0);
    ASSERT_EQ(host.ShownIds(), std::vector<int>{msg::kF0118});
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{dir / "p/p.prj"});
    ws.Close();
    EXPECT_EQ(Bytes(dir / "p/p.prj"), cut);
    EXPECT_EQ(Bytes(path), prw);
    EXPECT_EQ(Extra(dir.path(), {"w.prw", "p/p.prj"}), std::vector<std::string>{});
}

// The offsets just past each line end but the last: every place a cut leaves whole lines.
std::vector<size_t> CutsAtLineEnds(const std::string& bytes) {
    std::vector<size_t> cuts;
    for (size_t at = bytes.find('\n'); at != std::string::npos && at + 1 < bytes.size();
         at = bytes.find('\n', at + 1))
        cuts.push_back(at + 1);
    return cuts;
}

// Removes the line (with its CR LF) that begins with `start`.
std::string WithoutLine(std::string text, const std::string& start) {
    const size_t at = text.find(start);
    if (at != std::string::npos)
        text.erase(at, text.find('\n', at) + 1 - at);
    return text;
}

TEST(DamagedBytes, AFileThatMarksItsEndIsRefusedWhenCutAtAnyLineEnd) {
    platform::testing::ScratchDir dir;
    fs::create_directories(dir / "p");
    for (const char* source : {"p/m.c", "p/n.c"})
        dir.write(source, "void main(void) {}\n");
    // An older workspace and project without the end mark, saved by the environment.
    dir.write("p/p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "p/" +
                             "\r\nTitle=p\r\n[SrcFile]\r\nSource1=m.c\r\nSource2=n.c\r\n");
    dir.write("w.prw", "[System]\r\nSystem1=G\r\n[G]\r\nProject1=p/p.prj\r\n");
    const std::string prjPath = dir / "p/p.prj";
    std::string prwPath = dir / "w.prw"; // as OpenWorkSpace takes it
    {
        RecordingHost host;
        CWorkSpace ws{host};
        ASSERT_TRUE(ws.OpenWorkSpace(prwPath, 0));
        ASSERT_EQ(ws.GetProjectCount(), 1);
        ws.SetModified(true);
        ASSERT_TRUE(ws.SaveWorkSpace());
        ws.Close();
    }
    const std::string prj = Bytes(prjPath), prw = Bytes(prwPath);
    ASSERT_TRUE(prj.starts_with("[VorazorOvazeri]\r\nFileEnd=1\r\n")) << prj;
    ASSERT_TRUE(prj.ends_with("\r\nSource2=n.c\r\n[FileEnd]\r\n")) << prj;
    ASSERT_EQ(prw, "[System]\r\nFileEnd=1\r\nSystem1=G\r\n[G]\r\nProject1=p/p.prj\r\n"
                   "[FileEnd]\r\n");

    // Whole as saved, and as an older file without the mark, cut or not: they open.
    struct Opens {
        const char* what;
        std::string prj;
        int sources;
    } opens[] = {
        {"as saved", prj, 2},
        {"no mark", WithoutLine(WithoutLine(prj, "FileEnd="), "[FileEnd]"), 2},
        {"no mark, one source fewer",
         WithoutLine(WithoutLine(WithoutLine(prj, "FileEnd="), "[FileEnd]"), "Source2="), 1},
    };
    for (const auto& o : opens) {
        RecordingHost host;
        CWorkSpace ws{host};
        dir.write("p/p.prj", o.prj);
        ASSERT_TRUE(ws.OpenWorkSpace(prwPath, 0)) << o.what;
        ASSERT_EQ(ws.GetProjectCount(), 1) << o.what;
        EXPECT_EQ(ws.GetProject(0)->data.GetFileCount(kKindSource, false), o.sources) << o.what;
        EXPECT_EQ(host.ShownIds(), std::vector<int>{}) << o.what;
        ws.Close();
    }

    // Cut after its first line a file holds no mark yet: from the mark's line on, a cut
    // after any line is refused. The project: named, not opened, left as it was.
    for (size_t cut : CutsAtLineEnds(prj)) {
        if (cut <= prj.find("FileEnd=1\r\n"))
            continue;
        const std::string bytes = prj.substr(0, cut);
        RecordingHost host;
        CWorkSpace ws{host};
        dir.write("p/p.prj", bytes);
        ASSERT_TRUE(ws.OpenWorkSpace(prwPath, 0)) << bytes;
        EXPECT_EQ(ws.GetProjectCount(), 0) << bytes;
        ASSERT_EQ(host.ShownIds(), std::vector<int>{msg::kF0118}) << bytes;
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{prjPath});
        ws.Close();
        EXPECT_EQ(Bytes(prjPath), bytes);
        EXPECT_EQ(Bytes(prwPath), prw);
        EXPECT_EQ(Extra(dir.path(), {"w.prw", "p/p.prj", "p/m.c", "p/n.c"}),
                  std::vector<std::string>{});
    }
    dir.write("p/p.prj", prj);

    // The workspace: named, nothing opened, left as it was.
    for (size_t cut : CutsAtLineEnds(prw)) {
        if (cut <= prw.find("FileEnd=1\r\n"))
            continue;
        const std::string bytes = prw.substr(0, cut);
        RecordingHost host;
        CWorkSpace ws{host};
        dir.write("w.prw", bytes);
        EXPECT_FALSE(ws.OpenWorkSpace(prwPath, 0)) << bytes;
        EXPECT_FALSE(ws.IsWorkSpaceOpen());
        ASSERT_EQ(host.ShownIds(), std::vector<int>{msg::kF0117}) << bytes;
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{prwPath});
        EXPECT_EQ(Bytes(prwPath), bytes);
        EXPECT_EQ(Bytes(prjPath), prj);
        EXPECT_EQ(Extra(dir.path(), {"w.prw", "p/p.prj", "p/m.c", "p/n.c"}),
                  std::vector<std::string>{});
    }
}

TEST(DamagedBytes, ABinaryProjectIsNamedSkippedAndLeftAsItWas) {
    // Alone in its workspace and beside a good project: either way the damaged file is
    // named once, no move is reported and neither file is written.
    for (bool withGood : {false, true}) {
        platform::testing::ScratchDir dir;
        RecordingHost host;
        CWorkSpace ws{host};
        fs::create_directories(dir / "bad");
        fs::create_directories(dir / "good");
        dir.write("bad/bad.prj", kBinary);
        const std::string good = "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + dir / "good" +
                                 "\r\n[SrcFile]\r\nSource1=m.c\r\n";
        dir.write("good/good.prj", good);
        const std::string prw = std::string("[System]\r\nSystem1=G\r\n[G]\r\nProject1=bad/bad.prj\r\n") +
                                (withGood ? "Project2=good/good.prj\r\n" : "");
        dir.write("w.prw", prw);
        std::string path = dir / "w.prw";
        ASSERT_TRUE(ws.OpenWorkSpace(path, 0));
        EXPECT_EQ(ws.GetProjectCount(), withGood ? 1 : 0);
        ASSERT_FALSE(host.shown.empty());
        EXPECT_EQ(host.shown[0].id, msg::kF0118);
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{dir / "bad/bad.prj"});
        // The good project's missing source m.c gives E1023 (2181) in between.
        EXPECT_EQ(host.ShownIds(), withGood ? (std::vector<int>{msg::kF0118, 2181, msg::kF0119})
                                            : std::vector<int>{msg::kF0118});
        if (withGood) {
            EXPECT_EQ(host.shown[2].args, std::vector<std::string>{dir / "bad/bad.prj"});
        }
        EXPECT_EQ(host.status, std::vector<int>{}) << "no project move was tried";
        ws.Close();
        EXPECT_EQ(Bytes(dir / "bad/bad.prj"), kBinary);
        EXPECT_EQ(Bytes(path), prw);
        EXPECT_EQ(Bytes(dir / "good/good.prj"), good);
        EXPECT_EQ(Extra(dir.path(), {"w.prw", "bad/bad.prj", "good/good.prj"}),
                  std::vector<std::string>{});
    }
}

TEST(DamagedBytes, ABinaryFileIsNeitherConvertedNorBackedUp) {
    // Binary, and CP932 cut inside a line; a whole CP932 file is still converted.
    const std::string cut = "[VorazorOvazeri]\r\nTitle=\x83\x65\r\nSou";
    for (const char* name : {"p.prj", "w.prw", "p.sdb", "w.prk"})
        for (const std::string& bytes : {kNulInText, cut}) {
            platform::testing::ScratchDir dir;
            dir.write(name, bytes);
            Utf8Result r = EnsureUtf8File(dir / name);
            EXPECT_EQ(r.check, Utf8Check::damaged) << name;
            EXPECT_EQ(Bytes(dir / name), bytes) << name;
            EXPECT_EQ(Extra(dir.path(), {name}), std::vector<std::string>{}) << name;
        }
    platform::testing::ScratchDir dir;
    dir.write("p.prj", "[VorazorOvazeri]\r\nTitle=\x83\x65\r\n");
    EXPECT_EQ(EnsureUtf8File(dir / "p.prj").check, Utf8Check::rewritten);
}

} // namespace
} // namespace q3v::ide
