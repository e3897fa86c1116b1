// The frame's window switches and closes, recorded through the installed key-record sink,
// come out of the macro writer as the statements a playback reads, and the playback
// switches to the window and closes it again.
#include "ide/app/key_sink_recorder.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/recorded_key.h"
#include "ide/macro/testing/fake_macro_host.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using macro::testing::FakeMacroHost;

// Joins the two ends under test: records sent to the global sink go into the macro recorder, and
// whether recording is on is asked of the fake host.
struct RecorderSink : KeyRecordSink {
    FakeMacroHost& host;
    macro::CMacroRecorder& recorder;
    RecorderSink(FakeMacroHost& h, macro::CMacroRecorder& r) : host(h), recorder(r) {}
    bool IsKeyRecording() override { return host.IsKeyRecording(); }
    void Record(const KeyRecord& record) override { macro::RecordKeyOp(recorder, record); }
    bool IsMacroPlaying() override { return host.playing; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return recorder.GetPlayingCommand(); }
    bool NextPlayedText(std::string& text) override { return recorder.GetNextStringArg(text); }
    bool PlayedOption(uint16_t keyword) override { return recorder.HasOption(keyword); }
};

// The order of the members matters: the sink refers to the host and the recorder, and it must
// exist before it is installed. The destructor puts the former sink back while this one is still
// alive.
struct KeySinkRecorderTest : ::testing::Test {
    FakeMacroHost host;
    macro::CMacroRecorder recorder{host};
    RecorderSink sink{host, recorder};
    KeyRecordSink* previous = SetKeyRecordSink(&sink);
    unsigned lastCommand = 0;
    // The lambda reads lastCommand at the time of the call, so a test may change it later.
    KeySinkRecorder frameRecorder{[this] { return lastCommand; }};
    ~KeySinkRecorderTest() override { SetKeyRecordSink(previous); }

    std::string Written() {
        std::string text;
        macro::MacroError error;
        EXPECT_TRUE(recorder.WriteMacroText(text, error));
        return text;
    }
};

// The path with Japanese characters goes in as UTF-8, is recorded in code page 932 and must come
// out of the writer with the same bytes it started with.
TEST_F(KeySinkRecorderTest, ClosesAndSwitchesAreWrittenAndPlayedBack) {
    const std::string japanese = "/w/\xE6\x97\xA5\xE6\x9C\xAC.c"; // /w/日本.c
    struct Case {
        const char* keyword;
        std::string text;
        std::vector<std::string> options;
        std::string line;   // as written
        std::string played; // the fake host's record of the playback
    };
    // In the second case "2" follows "readonly" and becomes its value, so the line reads
    // readonly=2 and not two separate arguments.
    const Case cases[] = {
        {"window", "/w/a.c", {}, "window \"/w/a.c\"", "window /w/a.c"},
        {"window", "/w/a.c", {"readonly", "2"}, "window \"/w/a.c\" readonly=2", "window /w/a.c ro 2"},
        {"window", japanese, {}, "window \"" + japanese + "\"", "window " + japanese},
        {"closefile", "", {}, "closefile", "command 57602"},
        {"closefile", "", {"nosave"}, "closefile nosave", "command 57602"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        recorder.ToggleRecording();
        ASSERT_TRUE(frameRecorder.IsKeyRecording());
        frameRecorder.RecordOperation(c.keyword, c.text, c.options);
        recorder.ToggleRecording();
        // The exact match also shows that a new recording does not keep the line of the case
        // before.
        EXPECT_EQ(Written(), c.line + "\r\n");
        host.log.clear();
        recorder.Play();
        EXPECT_EQ(host.log, std::vector<std::string>{c.played});
    }
}

TEST_F(KeySinkRecorderTest, NothingIsRecordedWhileNotRecordingNorForAnUnknownKeyword) {
    EXPECT_FALSE(frameRecorder.IsKeyRecording());
    // Both names are valid here, so the missing recording alone is what stops the operation.
    frameRecorder.RecordOperation("closefile", "", {"nosave"});
    EXPECT_TRUE(recorder.Operations().empty());
    recorder.ToggleRecording();
    // Now recording is on, and the lookup of the statement, which gives 0, stops it.
    frameRecorder.RecordOperation("nosuchstatement", "x", {});
    EXPECT_TRUE(recorder.Operations().empty());
    lastCommand = 57602;
    EXPECT_EQ(frameRecorder.LastRecordedCommand(), 57602u);
}

} // namespace
} // namespace q3v::ide::app
