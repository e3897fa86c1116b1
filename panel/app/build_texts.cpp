// The texts of the build and of the flash writer's start, in both interface languages.
#include "panel/app/build_thread.h"
#include "panel/app/flash_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace q3v::panel::app {

namespace {

// One message in both languages. The views point at string literals, which live as long as the
// program, so nothing is copied until a text is asked for.
struct Entry {
    int id;
    std::string_view english;
    std::string_view japanese;
};

// The array takes its length from the list, so a new entry needs no count. Both texts of an entry
// must keep the same %s and %d places in the same order, because Report fills them by position:
// the arguments "tool" and "2" turn (%s,%d) into (tool,2) in either language.
constexpr std::array kTexts{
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

// Searches the table from the start and returns a copy of the first entry with this id, so a
// second entry with the same id would not be reached.
std::string BuildMessageText(int id, bool japanese) {
    const auto it = std::find_if(kTexts.begin(), kTexts.end(), [id](const Entry& e) { return e.id == id; });
    if (it == kTexts.end()) return {};
    return std::string(japanese ? it->japanese : it->english);
}

} // namespace q3v::panel::app
