// Editing commands recorded as a macro, saved to a macro file, read back and played on the
// same starting document give the same document: the keywords they record are the ones
// their playback needs.
#include "ide/document/test_files.h"
#include "ide/editor/key_record.h"
#include "ide/view/view_keys_fixture.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/recorded_key.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "ui/core/clipboard.h"

#include <fstream>
#include <string>
#include <vector>

namespace q3v::ide {
namespace {

// The recorder's host on one editor view: commands go through the view's update handler
// (a disabled one does not run), and the view's recording and played options reach the
// recorder.
class ViewMacroHost : public macro::testing::FakeMacroHost, public KeyRecordSink {
  public:
    CQuilloView* view = nullptr;
    macro::CMacroRecorder* recorder = nullptr;

    void SendCommand(uint32_t id) override {
        ui::CmdUI cmd(id);
        view->OnCmdMsg(id, ui::CommandPhase::update, &cmd);
        log.push_back((cmd.state().enabled ? "run " : "disabled ") + std::to_string(id));
        if (!cmd.state().enabled) return;
        recorder->SetCurrentCommand(uint16_t(id));
        view->OnCmdMsg(id, ui::CommandPhase::run, nullptr);
        recorder->SetCurrentCommand(0);
    }
    void LineStartTabs(bool add) override { SendCommand(add ? 30113 : 30114); }

    bool IsKeyRecording() override { return FakeMacroHost::IsKeyRecording(); }
    void Record(const KeyRecord& r) override { macro::RecordKeyOp(*recorder, r); }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return selecting; }
    uint16_t PlayingKeyword() override { return recorder->GetPlayingCommand(); }
    bool NextPlayedText(std::string& text) override { return recorder->GetNextStringArg(text); }
    bool PlayedOption(uint16_t keyword) override { return recorder->HasOption(keyword); }
};

class Replay : public testing::KeysFixture {
  public:
    Replay() {
        oldSink = SetKeyRecordSink(&host);
        oldClipboard = ui::SetClipboard(&clipboard);
        host.recorder = &recorder;
    }
    ~Replay() override {
        SetKeyRecordSink(oldSink);
        ui::SetClipboard(oldClipboard);
    }
    void Start(std::string_view fixture) {
        Load(fixture);
        host.view = view;
        clipboard.SetForeign({});
    }
    std::string Tree() { return Readable(testing::DumpTree(f.doc, {.caret = true})); }

    ViewMacroHost host;
    macro::CMacroRecorder recorder{host};
    ui::MemoryClipboard clipboard;
    KeyRecordSink* oldSink = nullptr;
    ui::Clipboard* oldClipboard = nullptr;
};

TEST_F(Replay, RecordedCommandsPlayBackToTheSameDocument) {
    const std::string start = "c|ab_1 cd\n|ef gh\n+|ij\n  |kl mn\n";
    // Word moves, selections and deletes; copy, append copy and paste; select all, tabs at
    // the line starts, a line copy, append cut and paste.
    const unsigned script[] = {32879, 57634, 30311, 32879, 30102, 32923, 57637, 30312,
                               30115, 32853, 32880, 32878, 32861, 30113, 57634, 32861,
                               30114, 30101, 57637};
    Start(start);
    recorder.ToggleRecording();
    for (unsigned id : script) host.SendCommand(id);
    recorder.ToggleRecording();
    const std::string recorded = Tree();
    ASSERT_NE(recorded, Readable(start));
    for (const std::string& step : host.log)
        EXPECT_FALSE(step.starts_with("disabled")) << step << ": the script must run whole";

    testing::ScratchDir dir;
    recorder.SetMacroFilePath(dir / "edit.qmc");
    ASSERT_EQ(recorder.SaveMacroFile(), 1);
    recorder.ClearRecording();
    ASSERT_EQ(recorder.LoadMacroFile(), 1);

    Start(start);
    recorder.Play();
    EXPECT_EQ(Tree(), recorded);
    EXPECT_TRUE(host.messages.empty());

    // Each command by its keyword, deleteword with "all" for the whole word; the second
    // select all changes nothing and records nothing.
    std::ifstream in(dir / "edit.qmc", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "selectword", "copy", "rightword", "endsel", "selectword",
                         "copyforappend", "endsel", "down", "paste", "leftword",
                         "deleteword all", "deleteword", "selectleftword", "selectrightword",
                         "selectall", "inserttabline", "copy", "deletingtabline", "cutforappend",
                         "paste"}));
}

} // namespace
} // namespace q3v::ide
