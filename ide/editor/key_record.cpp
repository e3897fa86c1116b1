/*
 * Passes operations to one process-wide sink and asks it for the state and arguments of a playing
 * macro. With no sink installed, recording does nothing and the queries answer false or zero. The
 * pointer is not owned, so whoever installs a sink must keep it alive until it is replaced.
 */
#include "ide/editor/key_record.h"

#include "platform/codepage.h"

namespace q3v::ide {

namespace {
KeyRecordSink* g_sink = nullptr;
}

KeyRecordSink::~KeyRecordSink() = default;

KeyRecordSink* GetKeyRecordSink() { return g_sink; }

KeyRecordSink* SetKeyRecordSink(KeyRecordSink* sink) {
    KeyRecordSink* old = g_sink;
    g_sink = sink;
    return old;
}

bool IsKeyRecording() { return g_sink && g_sink->IsKeyRecording(); }

void RecordOperation(const KeyRecord& record) {
    if (g_sink && g_sink->IsKeyRecording()) g_sink->Record(record);
}

// A type of 0 leaves the argument codes empty.
void RecordKey(uint16_t message, uint32_t value, uint16_t keyword, uint16_t type) {
    KeyRecord r;
    r.message = message;
    r.value = value;
    r.keyword = keyword;
    if (type) r.codes.push_back(type);
    RecordOperation(r);
}

void RecordCommandKeyword(uint16_t keyword) { RecordKey(0x111, 0, keyword, 0); }

bool IsMacroPlaying() { return g_sink && g_sink->IsMacroPlaying(); }
bool IsMacroSelecting() { return g_sink && g_sink->IsMacroSelecting(); }
uint16_t PlayingKeyword() { return g_sink ? g_sink->PlayingKeyword() : 0; }

void RecordPathCommand(uint16_t keyword, const std::string& path, std::vector<uint16_t> options) {
    if (!IsKeyRecording()) return;
    KeyRecord r;
    r.keyword = keyword;
    r.codes.push_back(kMacroTextArg);
    // A path that has no CP932 form is recorded with its bytes unchanged.
    r.texts.push_back(platform::utf8_to_cp932(path).value_or(path));
    for (uint16_t o : options) r.codes.push_back(o);
    g_sink->Record(r);
}

bool PlayedPath(std::string& path) {
    std::string text;
    if (!g_sink || !g_sink->IsMacroPlaying() || !g_sink->NextPlayedText(text)) return false;
    path = platform::cp932_to_utf8(text).value_or(text);
    return true;
}

bool PlayedOption(uint16_t keyword) { return g_sink && g_sink->PlayedOption(keyword); }

bool PlayedNumber(int32_t& value) {
    return g_sink && g_sink->IsMacroPlaying() && g_sink->NextPlayedNumber(value);
}

// codes and values stay parallel, so each option gets a 0: value 5 with one option gives codes
// {kMacroNumberArg, option} and values {5, 0}.
void RecordNumberCommand(uint16_t keyword, int32_t value, std::vector<uint16_t> options) {
    if (!IsKeyRecording()) return;
    KeyRecord r;
    r.keyword = keyword;
    r.codes.push_back(kMacroNumberArg);
    r.values.push_back(uint32_t(value));
    for (uint16_t o : options) {
        r.codes.push_back(o);
        r.values.push_back(0);
    }
    RecordOperation(r);
}

} // namespace q3v::ide
