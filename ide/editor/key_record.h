// The key-operation recorder as the editor, its documents and the file commands reach it.
// The environment installs one sink per process; without one nothing is recorded and no
// macro plays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {

// Message words and argument codes of recorded operations.
inline constexpr uint16_t kMacroKeyDown = 0x100;
inline constexpr uint16_t kMacroChar = 0x102;
inline constexpr uint16_t kMacroCommand = 0x111;
inline constexpr uint16_t kMacroCharArg = 2;
inline constexpr uint16_t kMacroCountArg = 9;
inline constexpr uint16_t kMacroTextArg = 7;
inline constexpr uint16_t kMacroNumberArg = 8;

// Macro keywords of the editor's own operations.
inline constexpr uint16_t kKeywordNewFile = 15;
inline constexpr uint16_t kKeywordQlw = 16;
inline constexpr uint16_t kKeywordOpenFile = 17;
inline constexpr uint16_t kKeywordReadOnly = 18;
inline constexpr uint16_t kKeywordLayer = 19;
inline constexpr uint16_t kKeywordAutoSelect = 20; // to 24: sjis, euc, jis, unicode
inline constexpr uint16_t kKeywordSave = 30;
inline constexpr uint16_t kKeywordSaveAs = 31;
inline constexpr uint16_t kKeywordCrLf = 35;       // lf 36, cr 37
inline constexpr uint16_t kKeywordSaveSjis = 38;   // euc 39, jis 40, unicode 41
inline constexpr uint16_t kKeywordDelete = 49;
inline constexpr uint16_t kKeywordDeleteWord = 50;
inline constexpr uint16_t kKeywordAll = 51; // option of deleteword
inline constexpr uint16_t kKeywordDeleteLine = 52;
inline constexpr uint16_t kKeywordDeleteBefore = 53;
inline constexpr uint16_t kKeywordDeleteAfter = 54;
inline constexpr uint16_t kKeywordSelectAll = 57;
inline constexpr uint16_t kKeywordInsertTabLine = 125;
inline constexpr uint16_t kKeywordDeletingTabLine = 126;
inline constexpr uint16_t kKeywordRightWord = 162;
inline constexpr uint16_t kKeywordLeftWord = 163;
inline constexpr uint16_t kKeywordSelectRightWord = 165;
inline constexpr uint16_t kKeywordSelectLeftWord = 166;
inline constexpr uint16_t kKeywordInsert = 178;
inline constexpr uint16_t kKeywordInsertReturn = 179;
inline constexpr uint16_t kKeywordOverwrite = 180;
inline constexpr uint16_t kKeywordUp = 182;
inline constexpr uint16_t kKeywordDown = 183;
inline constexpr uint16_t kKeywordLeft = 184;
inline constexpr uint16_t kKeywordRight = 185;
inline constexpr uint16_t kKeywordBeginSel = 188;
inline constexpr uint16_t kKeywordEndSel = 189;
inline constexpr uint16_t kKeywordBackspace = 190;
inline constexpr uint16_t kKeywordUpFast = 191;
inline constexpr uint16_t kKeywordDownFast = 192;
inline constexpr uint16_t kKeywordInsertMode = 193;
inline constexpr uint16_t kKeywordOverwriteMode = 194;

// One operation as a handler describes it: the message word (0x100 key, 0x102 character,
// 0x111 command), the key code or character, the keyword and its arguments (argument codes
// or option keywords) with their numbers and texts (CP932).
struct KeyRecord {
    uint16_t message = 0x111;
    uint32_t value = 0;
    uint16_t keyword = 0;
    std::vector<uint16_t> codes;
    std::vector<uint32_t> values;
    std::vector<std::string> texts;
};

class KeyRecordSink {
public:
    virtual ~KeyRecordSink();
    // True while recording runs, no macro plays and no global replace runs.
    virtual bool IsKeyRecording() = 0;
    virtual void Record(const KeyRecord& record) = 0;
    // While a macro plays: its selecting mode and the keyword of the operation being played.
    virtual bool IsMacroPlaying() = 0;
    virtual bool IsMacroSelecting() = 0;
    virtual uint16_t PlayingKeyword() = 0;
    // The next text argument of the operation being played; false when none.
    virtual bool NextPlayedText(std::string& text) = 0;
    virtual bool PlayedOption(uint16_t keyword) = 0;
    // The next numeric argument of the operation being played; false when none.
    virtual bool NextPlayedNumber(int32_t& value) { (void)value; return false; }
};

KeyRecordSink* GetKeyRecordSink();
// Returns the sink replaced.
KeyRecordSink* SetKeyRecordSink(KeyRecordSink* sink);

// Shorthands over the installed sink.
bool IsKeyRecording();
void RecordKey(uint16_t message, uint32_t value, uint16_t keyword, uint16_t type);
void RecordCommandKeyword(uint16_t keyword);
void RecordOperation(const KeyRecord& record);
bool IsMacroPlaying();
// Paths cross the recorder as CP932 text: the recorded form, and the played path back
// (false when the operation being played has none).
void RecordPathCommand(uint16_t keyword, const std::string& path, std::vector<uint16_t> options);
bool PlayedPath(std::string& path);
bool PlayedOption(uint16_t keyword);
// The next numeric argument of the operation being played (false when none or not playing).
bool PlayedNumber(int32_t& value);
// A command keyword with one numeric argument and option keywords.
void RecordNumberCommand(uint16_t keyword, int32_t value, std::vector<uint16_t> options);
bool IsMacroSelecting();
uint16_t PlayingKeyword();

} // namespace q3v::ide
