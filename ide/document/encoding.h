// Document encodings, their detection and the per-line conversions to and from the CP932
// bytes that documents hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace q3v::ide {

enum TextEncoding : int {
    kEncSjis = 0,
    kEncEuc = 1,
    kEncJis = 2,
    kEncUnicode = 3, // UTF-16 little-endian with FF FE
    kEncDetect = 4,
    kEncUtf8 = 5,
};

enum LineEndKind : int { kEolCrLf = 0, kEolLf = 1, kEolCr = 2, kEolUnknown = 3 };

// Names: status-bar text, macro keyword.
std::string_view EncodingStatusText(int encoding);
std::string_view EncodingKeyword(int encoding);
std::string_view LineEndStatusText(int lineEnd);
std::string_view LineEndKeyword(int lineEnd);
// -1 for an unknown keyword.
int EncodingFromKeyword(std::string_view word);
int LineEndFromKeyword(std::string_view word);

inline bool IsSjisLead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline bool IsHalfWidthKana(uint8_t b) { return b >= 0xA1 && b <= 0xDF; }

int ScoreSjis(const uint8_t* data, const uint8_t* end, size_t length);
int ScoreEuc(const uint8_t* data, const uint8_t* end, size_t length);
// True when the data is valid UTF-8 holding a multi-byte sequence (or starts with a UTF-8
// byte-order mark); a sequence cut by the end of a full piece counts as valid.
bool LooksLikeUtf8(const uint8_t* data, size_t length, bool pieceIsFull);
// 0-3 or 5: JIS escapes, FF FE, UTF-8, then the Shift-JIS and EUC scores with the
// line-end hint deciding ties (1 = LF: EUC).
int DetectEncoding(const uint8_t* data, size_t length, int lineEndHint, bool pieceIsFull = false);

// JIS reading states, carried from one piece of a cut line to the next.
enum JisState : uint8_t { kJisAscii, kJisKanji, kJisKana, kJisRoman };
// Length of the escape sequence of the table at p (0 when none), and the state it selects.
size_t JisEscapeAt(const uint8_t* p, size_t left, JisState* state);

// Reading conversions into CP932 (appended to `out`).
void EucToSjis(std::string_view line, std::string& out);
void JisToSjis(std::string_view line, std::string& out, JisState& state);
// UTF-8 and UTF-16LE text: characters without a CP932 form become '?' and set *unmapped.
void Utf8ToSjis(std::string_view line, std::string& out, bool* unmapped);
void Utf16ToSjis(std::string_view units, std::string& out, bool* unmapped);

// Writing conversions from CP932.
uint16_t SjisToEucCode(uint16_t code);
uint16_t SjisToJisCode(uint16_t code);
void SjisToEuc(std::string_view line, std::string& out);
// Without the closing ESC ( B, which the writer adds at the end of every line.
void SjisToJis(std::string_view line, std::string& out);
void SjisToUtf8(std::string_view line, std::string& out);
void SjisToUtf16(std::string_view line, std::string& out);
// True when every character of the line reads back unchanged from EUC.
bool EucCanCarry(std::string_view line);

} // namespace q3v::ide
