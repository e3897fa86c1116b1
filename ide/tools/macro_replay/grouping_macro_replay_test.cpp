// Keyword groupings with every option recorded as "grouping" operations, saved to a macro
// file (golden), read back and played on fresh copies of the documents give the same trees.
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/recorded_key.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/tools/keyword_grouping.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace q3v::ide {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The source document and the grouping window it gets.
struct Docs : GroupingHost {
    testing::RecordingHost rec;
    testing::ScriptDoc source{rec, rec};
    std::unique_ptr<testing::ScriptDoc> window;
    CQuilloDocCore* SourceDocument() override { return &source; }
    CQuilloDocCore* OpenGroupingWindow() override {
        window = std::make_unique<testing::ScriptDoc>(rec, rec);
        testing::LoadTree(*window, "|\n");
        return window.get();
    }
    void CloseGroupingWindow(CQuilloDocCore&) override { window.reset(); }
    void SetWindowTitle(CQuilloDocCore&, const std::string&) override {}
    int AskDelete(bool*) override { return kAnswerGroupYes; }
    void ShowMessage(int) override {}
    bool DeleteLine(CQuilloDocCore& doc, LINENODE* line) override {
        doc.SelectLineRange(line, line, kSelLinesEndMoves);
        return doc.DeleteSelection();
    }
    std::string Trees() {
        std::string s = testing::DumpTree(source);
        if (window) s += "window:\n" + testing::DumpTree(*window);
        return s;
    }
};

class GroupingMacroHost : public macro::testing::FakeMacroHost, public KeyRecordSink {
public:
    CSearchEngine* engine = nullptr;
    Docs* docs = nullptr;
    macro::CMacroRecorder* recorder = nullptr;
    bool RunObjectStep(uint16_t keyword, macro::CMacroRecorder&) override {
        return keyword == groupkw::grouping && engine->GroupByKeyword(*docs, false) == 1;
    }
    bool IsKeyRecording() override { return FakeMacroHost::IsKeyRecording(); }
    void Record(const KeyRecord& r) override { macro::RecordKeyOp(*recorder, r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return selecting; }
    uint16_t PlayingKeyword() override { return recorder->GetPlayingCommand(); }
    bool NextPlayedText(std::string& text) override { return recorder->GetNextStringArg(text); }
    bool PlayedOption(uint16_t keyword) override { return recorder->HasOption(keyword); }
};

TEST(GroupingMacroReplay, EveryOptionRecordsAndPlaysBack) {
    const std::string start = "|alpha one\n|Beta two\n|\n|alpha beta\n+|alpha title\n  |child\n|gamma\n";
    Docs docs;
    CSearchEngine engine;
    GroupingMacroHost host;
    macro::CMacroRecorder recorder(host);
    host.engine = &engine;
    host.docs = &docs;
    host.recorder = &recorder;
    KeyRecordSink* old = SetKeyRecordSink(&host);
    auto reset = [&] {
        ASSERT_TRUE(testing::LoadTree(docs.source, start));
        docs.source.GetBuffer()->SetSelectionMode(kSelNone);
        docs.window.reset();
        docs.source.GetBuffer()->groupResultDoc = nullptr;
    };
    struct Run {
        const char* text;
        bool toWindow;
        GroupingSettings s;
    } runs[] = {
        {"alpha;beta", true, {1, 1, 0, 1, 0, 1, 1, true}},   // window and paragraph matchcase zen color undocolor
        {"beta", false, {0, 0, 2, 0, 0, 0, 0, true}},        // or none, case and width folded
        {"gamma", false, {0, 0, 0, 1, 1, 1, 1, true}},       // coloronly
        {"alpha", false, {0, 0, 1, 0, 0, 1, 1, true}},       // delete
    };

    reset();
    recorder.ToggleRecording();
    host.keyRecording = true;
    for (const Run& r : runs) {
        engine.m_searchString = r.text;
        engine.m_grouping = r.s;
        ASSERT_EQ(engine.GroupByKeyword(docs, r.toWindow), 1) << r.text;
    }
    host.keyRecording = false;
    recorder.ToggleRecording();
    const std::string recorded = docs.Trees();
    // The groups stand on top, the paragraph group in the window. The last grouping also met
    // the copy in the "beta" group and deleted it with the other alpha lines; the matching
    // title only lost its text.
    EXPECT_EQ(recorded,
              "+|alpha\n  |alpha beta\n  |alpha one\n  |alpha beta\n  |alpha title\n+|beta\n"
              "  |Beta two\n|Beta two\n|\n+|\n  |child\n|gamma\nwindow:\n+|alpha;beta\n"
              "  |alpha beta\n  -|alpha title\n    |child\n  |gamma\n");

    char tmpl[] = "/tmp/q3v-grouping-macro-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    recorder.SetMacroFilePath((dir / "grouping.qmc").string());
    ASSERT_EQ(recorder.SaveMacroFile(), 1);
    EXPECT_EQ(ReadFile(dir / "grouping.qmc"), ReadFile(Q3V_TOOLS_TESTDATA "/grouping/grouping_macro.qmc"));
    recorder.ClearRecording();
    ASSERT_EQ(recorder.LoadMacroFile(), 1);

    // A fresh copy and other settings: the macro brings its own.
    reset();
    engine.m_grouping = GroupingSettings{};
    engine.m_grouping.paragraph = 1;
    engine.m_searchString = "zzz";
    recorder.Play();
    EXPECT_EQ(docs.Trees(), recorded);
    EXPECT_TRUE(host.messages.empty());
    std::filesystem::remove_all(dir);
    SetKeyRecordSink(old);
}

} // namespace
} // namespace q3v::ide
