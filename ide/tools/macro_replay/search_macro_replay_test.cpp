// Finds, word finds, replaces and replace-alls recorded as a macro, saved to a macro file,
// read back and played on a fresh copy of the document give the same bytes and caret.
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/recorded_key.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/search_keywords.h"
#include "ide/tools/testing/scripted_search_host.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

struct HostedEngine : CSearchEngine {
    explicit HostedEngine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    ~HostedEngine() override { m_host = nullptr; }
};

// The recorder's host: the find commands and the replace step go to the engine.
class SearchMacroHost : public macro::testing::FakeMacroHost, public KeyRecordSink {
public:
    CSearchEngine* engine = nullptr;
    macro::CMacroRecorder* recorder = nullptr;

    void SendCommand(uint32_t id) override {
        log.push_back("run " + std::to_string(id));
        switch (id) {
        case kIdFindDown: engine->m_Direction = 1; engine->DoFind(); break;
        case kIdFindUp: engine->m_Direction = 0; engine->DoFind(); break;
        case kIdWordDown: engine->FindWordAtCaret(1); break;
        case kIdWordUp: engine->FindWordAtCaret(0); break;
        default: break;
        }
    }
    bool RunObjectStep(uint16_t keyword, macro::CMacroRecorder&) override {
        log.push_back("step " + std::to_string(keyword));
        return keyword == kReplaceKeywords.command && engine->PlayReplace();
    }
    bool IsKeyRecording() override { return FakeMacroHost::IsKeyRecording(); }
    void Record(const KeyRecord& r) override { macro::RecordKeyOp(*recorder, r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return selecting; }
    uint16_t PlayingKeyword() override { return recorder->GetPlayingCommand(); }
    bool NextPlayedText(std::string& text) override { return recorder->GetNextStringArg(text); }
    bool PlayedOption(uint16_t keyword) override { return recorder->HasOption(keyword); }
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(SearchMacroReplay, RecordedFindsAndReplacesPlayBackToTheSameDocument) {
    const std::string start = "|foo Foo fOO\n|bar foo\n+|title\n  |foo end bar\n|tail_word x\n";
    testing::RecordingHost docHost;
    testing::ScriptDoc doc(docHost, docHost);
    testing::ScriptedSearchHost searchHost;
    searchHost.doc = &doc;
    searchHost.env["SrchFinishTopEnd"] = 1;
    HostedEngine engine(&searchHost);
    SearchMacroHost host;
    macro::CMacroRecorder recorder(host);
    host.engine = &engine;
    host.recorder = &recorder;
    KeyRecordSink* old = SetKeyRecordSink(&host);

    auto reset = [&] {
        ASSERT_TRUE(testing::LoadTree(doc, start));
        CQuilloBuffer& b = *doc.GetBuffer();
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(b.firstLine, false);
        b.SetCaretColumn(0);
    };
    auto find = [&](std::string text, int direction) {
        engine.m_searchString = std::move(text);
        engine.PrepareSearchString(false);
        host.SendCommand(direction ? kIdFindDown : kIdFindUp);
    };
    auto state = [&] {
        const CQuilloBuffer& b = *doc.GetBuffer();
        int n = 0;
        for (LINENODE* l = b.firstLine; l && l != b.caretLine; l = GetNextLine(l, true)) ++n;
        return testing::DumpTree(doc) + "caret " + std::to_string(n) + ":" +
               std::to_string(b.caretColumn) + " anchor " + std::to_string(b.anchorColumn) +
               " mode " + std::to_string(b.selectionMode);
    };

    reset();
    recorder.ToggleRecording();
    host.keyRecording = true;
    engine.m_WholeWord = 1;  // word, matchcase, zen, loop, askloop
    find("foo", 1);
    engine.m_WholeWord = 0;
    engine.m_MatchCase = 0;
    engine.m_Special = 1;  // special, loop, askloop
    find("f(o|O)+", 1);
    engine.m_Special = 0;
    engine.m_MatchCase = 1;
    engine.m_fromEnd = 1;  // up from the last line: frombottom
    find("bar", 0);
    host.SendCommand(kIdWordUp);
    engine.m_fromEnd = 1;  // down from the first line: fromtop
    engine.m_Double = 0;
    find(platform::utf8_to_cp932("ｆｏｏ").value(), 1);
    engine.m_Double = 1;
    engine.m_searchString = "foo";
    engine.m_replaceString = "baz";
    engine.PrepareSearchString(true);
    engine.ReplaceAndFindNext();
    engine.ReplaceAndFindNext();
    engine.m_searchString = "bar";
    engine.m_replaceString = "qux\\n";
    engine.m_Special = 1;
    engine.PrepareSearchString(true);
    engine.m_replaceAllFromTop = 1;
    engine.ReplaceAllInDocument();
    engine.m_Special = 0;
    host.SendCommand(kIdWordDown);
    host.keyRecording = false;
    recorder.ToggleRecording();
    const std::string recorded = state();
    // Both replaces and the replace-all (with its line breaks) changed the document.
    EXPECT_EQ(testing::DumpTree(doc),
              "|baz Foo fOO\n|qux\n| baz\n+|title\n  |foo end qux\n  |\n|tail_word x\n");
    const std::vector<std::string> shownWhileRecording = [&] {
        std::vector<std::string> v;
        for (const auto& m : searchHost.shown) v.push_back(std::to_string(m.id));
        return v;
    }();

    char tmpl[] = "/tmp/q3v-search-macro-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::filesystem::path dir = tmpl;
    recorder.SetMacroFilePath((dir / "search.qmc").string());
    ASSERT_EQ(recorder.SaveMacroFile(), 1);
    EXPECT_EQ(ReadFile(dir / "search.qmc"), ReadFile(Q3V_TOOLS_TESTDATA "/search_macro.qmc"));
    recorder.ClearRecording();
    {
        macro::MacroError error;
        std::string detail;
        int line = 0;
        ASSERT_TRUE(recorder.ParseMacroText(ReadFile(dir / "search.qmc"), error, detail, line))
            << error.id << "/" << error.detail << " line " << line << ": " << detail;
    }
    ASSERT_EQ(recorder.LoadMacroFile(), 1);

    // A fresh copy and other options: the macro brings its own.
    reset();
    engine.m_WholeWord = 1;
    engine.m_Special = 1;
    engine.m_MatchCase = 0;
    engine.m_searchString.clear();
    engine.m_replaceString.clear();
    searchHost.shown.clear();
    recorder.Play();
    EXPECT_EQ(state(), recorded);
    EXPECT_TRUE(host.messages.empty());
    std::vector<std::string> shownWhilePlaying;
    for (const auto& m : searchHost.shown) shownWhilePlaying.push_back(std::to_string(m.id));
    EXPECT_EQ(shownWhilePlaying, shownWhileRecording);
    std::filesystem::remove_all(dir);
    SetKeyRecordSink(old);
}

} // namespace
} // namespace q3v::ide
