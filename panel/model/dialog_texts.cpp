/*
 * Looks up dialog texts by number in a fixed table that pairs each English text with its Japanese
 * one. DialogText searches the rows in turn and returns a copy in the language asked for.
 */
#include "panel/model/dialog_texts.h"

#include <string_view>

namespace q3v::panel {

namespace {

// The views point at string literals, which last for the whole program, so no row owns memory.
struct TextRow {
    int id;
    std::string_view english, japanese;
};

// Rows need not be sorted, but ids must stay unique since the first match wins. Texts 204 and 219
// hold number placeholders; both languages must keep the same ones in the same order, because one
// set of arguments has to fit either text.
const TextRow kTexts[] = {
    {182, "DIGIT", "ディジットタイプ"},
    {183, "SEGMENT", "セグメントタイプ"},
    {184, "BIT", "ビットタイプ"},
    {185, "HOLD ", "ホールドタイプ"},
    {186, "ONE-SHOT", "ワンショットタイプ"},
    {187, "ONE-SHOT(Retriggarable)", "ワンショット（リトリガブル）タイプ"},
    {188, "TOGGLE", "トグルタイプ"},
    {189, "RS-FF", "RS-FF"},
    {190, "D-FF", "D-FF"},
    {191, "T-FF", "T-FF"},
    {192, "CYCLIC", "サイクリックタイプ"},
    {200, "JK-FF", "JK-FF"},
    {203, "You can't change.", "設定できません"},
    {204, "%dh %dm %d.%02ds", "%d時間 %d分 %d.%02d秒"},
    {205, "Bit Number:", "ビット位置："},
    {206, "(Available 0...7)", "(指定可能範囲：0～7)"},
    {207, "Bit Number:", "ビット位置："},
    {208, "(Available 0 to 7)", "(指定可能範囲：0～7)"},
    {210, "(Available 0 to 15)", "(指定可能範囲：0～15)"},
    {211, "Connection ID:", "識別番号："},
    {212, "(Available 1 to 99)", "(指定可能範囲：1～99)"},
    {219, "(Available %d to %d)", "（ 指定範囲 %d～%d )"},
    {220, "Binary", "2進数"},
    {221, "Decimal", "10進数"},
    {222, "Hex Decimal", "16進数"},
    {1161, "Time(&T):", "時間設定(&T)："},
    {1156, "Less than 5min, specify each 0.01s.\r\nLess than 20min, specify each 0.05s.\r\n"
           "Bigger than 20min, specify each 1s.\r\nMaximum time is 8h59m59s.",
     "5分未満の場合は0.01秒単位で、\n20分未満の場合は0.05秒単位で、\n20分以上の場合は１秒単位で、\n"
     "最大 8時間59分59秒まで設定できます。"},
    {59453, "1 phase excitation", "１相励磁"},
    {59454, "2 phase excitation", "２相励磁"},
    {59455, "1-2 phase excitation", "１－２相励磁"},
    {59458, "Cycle(&C):", "周期(&C)："},
    {59459, "BCD mode,HEX mode", "BCDモード,HEXモード"},
};

} // namespace

std::string DialogText(int id, bool english) {
    for (const TextRow& row : kTexts)
        if (row.id == id) return std::string(english ? row.english : row.japanese);
    return {};
}

} // namespace q3v::panel
