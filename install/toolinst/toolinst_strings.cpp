/*
 * Holds the installer's texts and gives them out in the run's language. UseToolinstStrings has to
 * run before the texts are asked for: it hands the table to the ui string service and sets the
 * offset there. Text and ShowMessage then take the base id and leave the choice of language to
 * that service.
 */
#include "install/toolinst/toolinst_strings.h"

namespace q3v::toolinst {

namespace {

// The ids must match ToolinstString in the header. A translated text stands twice, as 131 and
// 10131 do; 101 and the 900s have one entry only. Some texts are made to be joined to others: 135
// ends in a line feed because the settings key follows it, and 908 begins with a blank because a
// program's name goes before it.
constexpr ui::StringEntry kStrings[] = {
    {101, "&About..."},
    {103, "製品名"},
    {10103, "Product"},
    {104, "サイズ"},
    {10104, "Size"},
    {106, "インストール可能な製品がありません。"},
    {10106, "No Product to Install."},
    {108, "このデバイスファイル製品は以下のデバイスをサポートします。\r\n"},
    {10108, "This product supports following devices.\r\n"},
    {110, "インストール先"},
    {10110, "Destination Directory:"},
    {112, "インストールを中断しました。"},
    {10112, "Installation was interruped."},
    {113, "インストールを終了しました。\n\nプログラムを使用するにはコンピュータを再起動する必要があります。\n今すぐ再起動しますか？"},
    {10113, "Installation finished.\n\nBefore you can use Tools, you must restart the computer.\nRestart now?"},
    {120, "ツールのインストールを開始します。"},
    {10120, "Install the Tools."},
    {121, "デバイスファイルのインストールを開始します。"},
    {10121, "Install the DeviceFile."},
    {122, "ツールとデバイスファイルのインストールを開始します。"},
    {10122, "Install the Tools and DeviceFile."},
    {130, "空き容量が不足しています。\n\nインストール先のディスク容量を確保してください。\n"},
    {10130, "No disk space available.\n\nPlease prepare enough space on a  destination drive."},
    {131, "インストールを終了しました。"},
    {10131, "Installation finished."},
    {132, "デバイスファイル製品が選択されていません。\nデバイスファイル製品を選択してください。\n\nデバイスファイルをインストールしない場合は、\n「デバイスファイルのインストール」のチェックをはずしてください。"},
    {10132, "No DeviceFile is selected. \nSelect a DeviceFile.\n\nIf you do not install DeviceFile,\ncheck off the \"DeviceFile Install\"."},
    {133, "ツールがひとつもインストールされていないため、\nデバイスファイルのインストールはできません。\nツールをひとつ以上選択してください。"},
    {10133, "You cannot install DeviceFile, because any tools have not been installed. \nPlease select one or more Tools."},
    {134, "デバイスファイルを使用するツールがインストールされなかったため\nデバイスファイルのインストールはスキップされます。"},
    {10134, "DeviceFile installation was skipped,\nbecause any tools which use DeviceFile had not been installed."},
    {135, "ツールがインストールされていません。\nセットアップ プログラムがインストール先を記録しませんでした:\n"},
    {10135, "The Tools were not installed.\nThe setup program recorded no installation folder:\n"},
    {901, "ReadIni Error"},
    {902, "INSTALL.INI: no BASE"},
    {903, "INSTALL.INI: no PATH"},
    {904, "KAVSETUP.INI: no FileSize"},
    {905, "DF KAVSETUP.INI: no file"},
    {906, "DF KAVSETUP.INI: illegal NAME="},
    {907, "DF KAVSETUP.INI: illegal KEY="},
    {908, " Execution Error"},
    {911, "INSTALL.INI: more than 200 products"},
    {912, "INSTALL.INI: a PProduct or SubProduct names a product beyond table position 127"},
    {913, "INSTALL.INI: the PProduct or SubProduct links form a cycle"},
    {914, "INSTALL.INI: the [Package] section is longer than 16000 bytes"},
    {915, "INSTALL.INI: the [DF] section is longer than 16000 bytes"},
};

} // namespace

// The table lives as long as the program, so the span stays valid.
std::span<const ui::StringEntry> ToolinstStrings() { return kStrings; }

void UseToolinstStrings(int language_offset) {
    // The initializer of a static runs once, so repeated calls register the table a single time,
    // while the offset below is set at every call. A second start in the same process can thus
    // change the language.
    static const bool registered = [] {
        ui::RegisterStrings(kStrings);
        return true;
    }();
    (void)registered;
    ui::SetStringLanguageOffset(language_offset);
}

std::string Text(int id) { return ui::StringText(id); }

int ShowMessage(int id, unsigned style, const std::string& prefix, const std::string& suffix) {
    // The parts are joined without a separator, so blanks and line feeds must come from the texts:
    // "SETUP.EXE" before 908 gives "SETUP.EXE Execution Error".
    return ui::PromptText(id, prefix + Text(id) + suffix, style);
}

} // namespace q3v::toolinst
