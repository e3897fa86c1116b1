// Searches across files, in an open document and in the project recorded as a macro, saved
// to a macro file, read back and played: the same result documents.
#include "ide/editor/key_record.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/recorded_key.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/tools/global_search.h"
#include "ide/tools/testing/scripted_search_host.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

struct HostedEngine : CSearchEngine {
    explicit HostedEngine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    ~HostedEngine() override { m_host = nullptr; }
};

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a search as the frame would and records it; played steps run the same way.
class GrepMacroHost : public macro::testing::FakeMacroHost, public KeyRecordSink {
  public:
    CSearchEngine* engine = nullptr;
    macro::CMacroRecorder* recorder = nullptr;
    CQuilloDocCore* doc = nullptr;
    std::vector<std::string> projectFiles;
    std::vector<std::string> results;

    void Search(GlobalSearchKind kind, const GlobalSearchOptions& o) {
        GlobalSearchRun run(*engine);
        if (kind == GlobalSearchKind::document) run.SearchDocument(*doc, "Untitled1", false, o);
        else if (kind == GlobalSearchKind::project) run.SearchFileList(projectFiles, o);
        else run.SearchFiles(o);
        results.push_back(run.Result().Dump());
        RecordGlobalSearch(*engine, o, kind);
    }
    void SendCommand(uint32_t id) override {
        log.push_back("run " + std::to_string(id));
        if (id == 32932) Search(GlobalSearchKind::project, {});
    }
    bool RunObjectStep(uint16_t keyword, macro::CMacroRecorder&) override {
        log.push_back("step " + std::to_string(keyword));
        GlobalSearchOptions o;
        bool inEdit = false;
        if (!TakePlayedGlobalSearch(*engine, o, &inEdit)) return false;
        Search(inEdit ? GlobalSearchKind::document : GlobalSearchKind::files, o);
        return true;
    }
    bool IsKeyRecording() override { return FakeMacroHost::IsKeyRecording() && !playing; }
    void Record(const KeyRecord& r) override { macro::RecordKeyOp(*recorder, r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return selecting; }
    uint16_t PlayingKeyword() override { return recorder->GetPlayingCommand(); }
    bool NextPlayedText(std::string& text) override { return recorder->GetNextStringArg(text); }
    bool PlayedOption(uint16_t keyword) override { return recorder->HasOption(keyword); }
};

TEST(GlobalSearchMacroReplay, RecordedSearchesPlayBackToTheSameResults) {
    char tmpl[] = "/tmp/q3v-grep-macro-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    fs::create_directories(dir / "tree" / "sub");
    std::ofstream(dir / "tree" / "a.c") << "int needle;\nNeedle two\n";
    std::ofstream(dir / "tree" / "sub" / "b.h") << "x needle y\n";
    // The records hold the folder as given: a relative one keeps the macro file the same
    // wherever the test runs.
    const fs::path was = fs::current_path();
    fs::current_path(dir);

    testing::RecordingHost docHost;
    testing::ScriptDoc doc(docHost, docHost);
    ASSERT_TRUE(testing::LoadTree(doc, "|a needle\n-@m.c|title\n  |needle inside\n"));
    testing::ScriptedSearchHost searchHost;
    HostedEngine engine(&searchHost);
    GrepMacroHost host;
    macro::CMacroRecorder recorder(host);
    host.engine = &engine;
    host.recorder = &recorder;
    host.doc = &doc;
    host.projectFiles = {"tree/sub/b.h", "tree/a.c"};
    KeyRecordSink* old = SetKeyRecordSink(&host);

    recorder.ToggleRecording();
    host.keyRecording = true;
    struct Run {
        const char* text;
        int subFolder, word, matchCase, zen, special, dispSrc, disp, encoding;
    };
    // Between them every option keyword of "grepfile".
    const Run runs[] = {
        {"ne(e)dle", 1, 1, 1, 1, 1, 1, 0, 0},
        {"needle", 1, 0, 0, 0, 0, 0, 1, 1},
        {"needle", 0, 0, 1, 1, 0, 0, 2, 2},
        {"needle", 1, 0, 1, 1, 0, 0, 1, 3},
        {"needle", 1, 0, 1, 1, 0, 0, 1, 4},
    };
    for (const Run& r : runs) {
        engine.m_searchString = r.text;
        engine.SetSearchBuffer(r.text);
        engine.m_fileNamePattern = "*.c;*.h";
        engine.m_folder = "tree/";
        engine.m_SubFolder = r.subFolder;
        engine.m_WholeWord = r.word;
        engine.m_MatchCase = r.matchCase;
        engine.m_Double = r.zen;
        engine.m_Special = r.special;
        GlobalSearchOptions o;
        o.folder = "tree/";
        o.patterns = "*.c;*.h";
        o.subFolders = r.subFolder;
        o.dispSrc = r.dispSrc;
        o.dispFileName = r.disp;
        o.encoding = r.encoding;
        host.Search(GlobalSearchKind::files, o);
    }
    engine.m_WholeWord = 1;
    engine.m_Special = 0;
    GlobalSearchOptions inDoc;
    inDoc.dispSrc = true;
    inDoc.dispFileName = 2;
    host.Search(GlobalSearchKind::document, inDoc);
    engine.SetSearchBuffer("needle");
    engine.m_WholeWord = 0;
    host.Search(GlobalSearchKind::project, {});
    host.keyRecording = false;
    recorder.ToggleRecording();
    const std::vector<std::string> recorded = host.results;
    ASSERT_EQ(recorded.size(), 7u);
    // The first run found both files' hits, the document's closed layer was searched.
    EXPECT_NE(recorded[0].find("tree/sub/b.h(1): x needle y"), std::string::npos) << recorded[0];
    EXPECT_NE(recorded[5].find("Untitled1(3)(M.C): needle inside"), std::string::npos) << recorded[5];

    recorder.SetMacroFilePath((dir / "grep.qmc").string());
    ASSERT_EQ(recorder.SaveMacroFile(), 1);
    EXPECT_EQ(ReadFile(dir / "grep.qmc"), ReadFile(Q3V_TOOLS_TESTDATA "/global_search_macro.qmc"));
    recorder.ClearRecording();
    ASSERT_EQ(recorder.LoadMacroFile(), 1);

    // Other options before playing: the macro brings its own.
    engine.m_WholeWord = 1;
    engine.m_Special = 1;
    engine.m_MatchCase = 0;
    engine.m_folder = "elsewhere/";
    engine.SetSearchBuffer("needle");
    host.results.clear();
    host.playing = true;
    recorder.Play();
    host.playing = false;
    EXPECT_EQ(host.results, recorded);

    fs::current_path(was);
    fs::remove_all(dir);
    SetKeyRecordSink(old);
}

} // namespace
} // namespace q3v::ide
