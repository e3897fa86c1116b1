/*
 * Looks up the designer's texts by id in one constant table and hands them out in English or
 * Japanese. The one-argument ZentroText asks the ui library for the current language and passes it
 * to the two-argument form, which does the search and copies the text. ZentroPrompt builds on
 * that: it fetches the text, fills in the arguments and then shows the result. The table is
 * constexpr and nothing here writes shared state, so the language setting is the one outside input
 * to a lookup.
 */
#include "panel/app/zentro_strings.h"

#include "panel/app/build_thread.h"
#include "panel/app/flash_writer.h"
#include "panel/app/palette_catalogue.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace q3v::panel::app {

namespace {

// One message in both languages. The views point at string literals, which live as long as the
// program, so an Entry owns no memory.
struct Entry {
    // A plain int rather than ZentroString, because the table also holds ids that are not in that
    // enum: the kBt and kWt ones and kCatalogueErrorMessage.
    int id;
    // Where a text has printf conversions, the Japanese one must have the same ones in the same
    // order, since callers pass one argument list whatever the language. kBtCommandError, for
    // example, has (%s,%d) in both.
    std::string_view english;
    std::string_view japanese;
};

// The array length is deduced from the entries, so a message is added by adding an Entry. Order
// matters only for a repeated id, where the first entry wins. Line breaks inside a text are part
// of it: kZsDocTemplate holds seven fields parted by \n, and both languages must keep all seven in
// place even where a field reads the same.
constexpr std::array kTable{
    Entry{kZsDocTemplate,
          "Zentro Lumo\nUntitled\nZtQ3V\nLoc file(*.loc)\n.loc\nZtQ3V.Document\nZtQ3V Document",
          "Zentro Lumo\n無題\nZtQ3V\nLoc ファイル(*.loc)\n.loc\nZtQ3V.Document\nZtQ3V Document"},
    Entry{kZsAboutVersion, "Zentro Lumo Version 3.5", "Zentro Lumo Version 3.5"},
    Entry{kZsGridPane, "  -- , -- ", "  -- , -- "},
    Entry{kZsRomPane, " ROM Capacity : %3dKbyte", "  ROM予測： %3dKbyte"},
    // The grid view's titles and print texts.
    Entry{kZsPropertiesTitle, "Properties", "プロパティ情報"},
    Entry{kZsPrintFace, "MS GOTHIC", "MS ゴシック"},
    // The settings commands and dialogs.
    Entry{kZsAutoselect, "Autoselect", "自動検出"},
    Entry{kZsUart0Title, "UART0 Settings", "UART0の設定"},
    Entry{kZsUart6Title, "UART6 Settings", "UART6の設定"},
    Entry{kZsSystemClock, "SystemClock", "システムクロック"},
    Entry{kZsSelectFolder, "Select Folder.", "フォルダを選択してください。"},
    Entry{kZsTargetNotSaved, "It is not saved. If you change target CPU, all panels will be removed.",
          "保存されていません。ターゲットCPUを変更すると、全てのパネルが削除されます。"},
    Entry{kZsBoardNotWritten, "The settings could not be written into the board description %s.",
          "ボード定義ファイル %s に設定を書き込めませんでした。"},
    Entry{kZsNoTargetBoard, "No target board could be read:%s\nZentro Lumo is stopped.",
          "読み込めるターゲットボードがありません:%s\nZentro Lumo を終了します。"},
    Entry{kZsBoardFolderMissing, "its board folder does not exist", "ボードフォルダがありません"},
    Entry{kZsBoardUnreadable, "its board description or palette catalogue could not be read",
          "ボード定義ファイルまたはパレット定義ファイルを読み込めません"},
    Entry{kZsOutputTitle, "Output", "出力"},
    Entry{kZsInputTitle, "Input", "入力"},
    Entry{kZsProcessTitle, "Proc.", "処理"},
    Entry{kZsNotSavedContinue, "Not saved.\r\nContinue?", "保存されていません。\r\n続行しますか？"},
    Entry{kZsCannotBuild, "You can't build, because it was not saved.",
          "保存されていないため、ビルドできません。"},
    Entry{kZsNoLocFile, "It is no LOC file.", "LOC ファイルではありません。"},
    Entry{kZsInvalidSetting, "Invalid Setting.\nZentro Lumo is stopped.",
          "設定が正しくありません。\nZentro Lumo を終了します。"},
    Entry{kZsCompilingNoEnd, "It is not possible to end because it is compiling.",
          "コンパイル中のため終了できません。"},
    Entry{kZsTabBuild, "Build", "ビルド"},
    Entry{kZsTabSimulate, "Simulate", "シミュレーション"},
    Entry{kZsTabHelp, "Help", "ヘルプ"},
    Entry{kZsLossyOpen,
          "Some lines of this file could not be read; the Build tab lists them.\n"
          "Saving this design will leave them out, so the first Save asks for a file name.",
          "このファイルには読み込めなかった行があります（ビルドタブに一覧があります）。\n"
          "保存するとそれらの行は失われるため、最初の保存ではファイル名を尋ねます。"},
    Entry{kZsLossyOpenList, "Lines left out when %s was read:", "%s の読み込みで除かれた行:"},
    Entry{kZsWebAddressShell, "%s was handed to the desktop's browser.",
          "%s はデスクトップのブラウザーで開かれました。"},
    Entry{kCatalogueErrorMessage, "Error found in panel definition file.", "パネル定義ファイルに誤りがあります。"},
    Entry{kZsCannotOpenFile, "Cannot open the file %s.", "ファイル %s を開けません。"},
    // The build and the flash writer's start.
    Entry{kWtWriteError, "Error on write to FLASH. code=%d", "フラッシュへの書き込みでエラーが発生しました。code=%d"},
    Entry{kBtBuildCompleted, "Build Completed.\r\nStart to write to Flash memory.",
          "ビルドが完了しました。\r\nフラッシュメモリへの書き込みを開始します。"},
    Entry{kBtHexNotCreated, "HEX file was not created.", "HEX ファイルが作成されませんでした。"},
    Entry{kWtNotSet, "Flash Memory Programmer was not setting.", "フラッシュメモリプログラマが設定されていません。"},
    Entry{kBtCommandError, "Command execution error.\r\n(%s,%d)", "コマンドの実行でエラーが発生しました。\r\n(%s,%d)"},
    Entry{kBtWriterStarted, "Flash Memory Programmer started.", "フラッシュメモリプログラマを起動しました。"},
    Entry{kWtTerminated, "Flash Memory Programmer terminated.", "フラッシュメモリプログラマが終了しました。"},
    Entry{kBtPass1, "Pass1...", "---------- Pass1 ----------"},
    Entry{kBtPass2, "Pass2...", "---------- Pass2 ----------"},
    Entry{kBtPass3, "Pass3...", "---------- Pass3 ----------"},
    Entry{kBtErrorFound, "Error found.", "エラーがあります。"},
    Entry{kBtStarted, "The compilation started.", "コンパイルを開始しました。"},
    Entry{kBtTerminated, "The compilation terminated.", "コンパイルが終了しました。"},
    Entry{kBtStopped, "The compilation stopped.", "コンパイルを中止しました。"},
    Entry{kBtWriterCanceled, "Flash Memory Programmer was canceled.", "フラッシュメモリプログラマの起動を取り消しました。"},
    Entry{kWtScanFailed, "COM-port scanning was not completed.\r\nPlease set the COM-port number.",
          "COM ポートの検索が完了しませんでした。\r\nCOM ポート番号を設定してください。"},
    Entry{kBtRomSize, "Use ROM size %dbyte", "使用 ROM サイズ %dbyte"},
};

} // namespace

// A linear search from the front, so the entries need not be sorted by id.
std::string ZentroText(int id, bool japanese) {
    const auto it = std::find_if(kTable.begin(), kTable.end(), [id](const Entry& e) { return e.id == id; });
    // Without this check an unknown id would dereference the end iterator. The caller gets an
    // empty string and no other sign that the id was missing.
    if (it == kTable.end()) return {};
    // Copies the view into a string of its own, which the caller may change or keep.
    return std::string(japanese ? it->japanese : it->english);
}

// The language is read anew on each call. A string fetched before a language change keeps its old
// wording until it is fetched again.
std::string ZentroText(int id) {
    return ZentroText(id, ui::GetStringLanguage() == ui::StringLanguage::japanese);
}

// The args fill the conversions of the text in order. With kZsCannotOpenFile and the argument
// a.loc, the English prompt reads "Cannot open the file a.loc." An unknown id does not stop the
// prompt: the empty text is formatted and passed on like any other.
int ZentroPrompt(int id, unsigned style, std::vector<std::string> args) {
    // The id goes along with the finished text, so the presenter receives both.
    return ui::PromptText(id, ui::FormatMessageText(ZentroText(id), args), style);
}

} // namespace q3v::panel::app
