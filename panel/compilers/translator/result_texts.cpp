/*
 * Turns a Result into the message that closes the log, in English or Japanese. The table is
 * indexed by the Result value itself, so its entries must stay in the enum's order up to
 * kWiringError, and a new code needs its entry and the bound in result_text moved together.
 */
#include "panel/compilers/translator/translate.h"

namespace q3v::panel::translator {
namespace {

struct ResultText {
    const char* english;
    const char* japanese;
};
constexpr ResultText kResultTexts[] = {
    {"\nIt ended normally.\n", "\n正常に終了しました。\n"},
    {"\nThe error occurred by the Panel Location file reading.\n",
     "\nパネルロケーションファイル読込みでエラーが発生しました。\n"},
    {"\nThe error occurred by writing the file.\n", "\nファイル書込みでエラーが発生しました。\n"},
    {"\nThe syntax error occurred.\n", "\n構文エラーが発生しました。\n"},
    {"\nThe resource error occurred.\n", "\nリソースエラーが発生しました。\n"},
    {"\nThe limitation excess error occurred.\n", "\n制限超過エラーが発生しました。\n"},
    {"\nThe mistake is found in the setting of the jumper.\n", "\nジャンパの設定に誤りがあります。\n"},
    {"\nThe wiring error occurred.\n", "\n配線エラーが発生しました。\n"},
};

} // namespace

const char* result_text(Result result, bool japanese) {
    if (result > kWiringError) return "";
    return japanese ? kResultTexts[result].japanese : kResultTexts[result].english;
}

} // namespace q3v::panel::translator
