/*
 * Holds the installer's texts and registry key paths and hands them to the string table of the ui
 * library, which does the lookup. A caller first runs UseInstallerStrings with the offset of the
 * run, then asks Text for a message by its number without the offset. The first of those calls
 * registers the rows, and later ones just switch the language. InstallerStrings gives the rows
 * themselves and needs no earlier call.
 */
#include "install/devfilereg/installer_strings.h"

#include <array>

namespace q3v::install {

namespace {

// Rows come in pairs, n and n + 10000, so the array is not in number order (1, 10001, 2, 10002)
// and can't be searched by halving. The Japanese numbers stay below 1000, which keeps their twins
// below 11000 and clear of the rows from 20000 up. Row 950 and those from 20000 have no twin:
// there is no 10950 or 30000 here. When a pair is renumbered, both rows must move together, along
// with the InstallerString constant that names it, if there is one.
constexpr ui::StringEntry kStrings[] = {
    {1, "選択したデバイス情報をレジストリへ移行します。"},
    {10001, "Shift the selected Device information to the Registry."},
    {2, "選択したデバイス情報をレジストリから解除します。"},
    {10002, "Release the selected Device information from the Registry."},
    {3, "選択したデバイス情報をレジストリから解除します。\nデバイスファイルも削除されます。"},
    {10003, "Release the selected Device information from the Registry.\nThe Device File will be deleted too."},
    {4, "デバイスファイルを削除できません。\n存在しないか、読み取り専用属性の可能性があります。\n\n [OK]を選択すると、情報の削除だけを続けます。\n [キャンセル]を選択すると、処理を中止します。"},
    {10004, "Can not delete the Device File.\nPossibility of not existing, or with Read/Only attribute.\n\n When select [OK], continues only deleting information.\n when select [Cancel], stop the processing"},
    {6, "デバイスファイルが存在しません。\n\n [OK]を選択すると、無視して続けます。\n [キャンセル]を選択すると、処理を中止します。"},
    {10006, "Not exist the Device File.\n\n When select [OK], ignore it and continue.\n when select [Cancel],stop the processing."},
    {7, "デバイスファイルのコピーに失敗しました。\n\n [OK]を選択すると、無視して続けます。\n [キャンセル]を選択すると、処理を中止します。"},
    {10007, "Failed to copy the Device File.\n\n When select [OK], ignore it and continue.\n when select [Cancel],stop the processing."},
    {8, "選択したデバイスファイルをレジストリへ登録します。"},
    {10008, "Register the selected Device File to the Registry."},
    {9, "正しいデバイスファイルではありません。\n\n [OK]を選択すると、無視して続けます。\n [キャンセル]を選択すると、処理を中止します。"},
    {10009, "Not the correct Device File.\n\n When select [OK], ignore it and continue.\n when select [Cancel], stop the processing."},
    {10, "デバイスファイルがレジストリに登録されたディレクトリと\n異なるディレクトリにあります。\n\n [OK]を選択すると、正しいディレクトリへコピーします。\n [キャンセル]を選択すると、処理を中止します。\n"},
    {10010, "The Device File exists in the disagreed directory\n as registered to the Registry.\n\n When select [OK], it will be copied to the correct directory.\n when select [Cancel], stop the processing.\n"},
    {11, "KAVツールがインストールされていないため、\nデバイスファイルをインストールできません。\n\nプログラムを中止します。"},
    {10011, "No KAV tools are installed,\n so can not install the Device File.\n\nProgram Aborted."},
    {12, "デバイスファイルのコピーに失敗しました。\n\nコピーを中止します。"},
    {10012, "Failed to copy the Device File.\n\nAbort to copy."},
    {13, "KAVDEV.INI(16bit環境)に登録されているデバイスファイルがあります。\nレジストリ(32bit環境)へ登録しますか?\n\n(後でデバイスファイルインストーラを実行して登録することもできます。)\n"},
    {10013, "There are DeviceFiles registerd to KAVDEV.INI(16bit env.),\nDo you want to register it to the Registry(32bit env)?\n\n(You too can register it to execute DeviceFile Insteller later on.\n"},
    {14, "登録が完了しました。\n"},
    {10014, "Completed to register.\n"},
    {15, "レジストリのキーに書き込めません。登録を中止します。\n"},
    {10015, "Can not write the key to the Registry, so the registration stops.\n"},
    {101, "ファイルが見つからないか、正しいファイルではありません。"},
    {10101, "Not found the file, or incorrect file."},
    {301, "インストールするファイルとインストール先ディレクトリ :"},
    {10301, "Installation files and destination directories :"},
    {302, "インストールが完了しました。[完了]を選択するとプログラムを終了します。"},
    {10302, "Installation completed. When select [Finish], program finishes."},
    {303, "インストール中にエラーが発生しました。\n\n以下の項目を確認して、インストールをやり直してください。\n\n * ディスクの空き容量は十分ですか ?\n\n * インストール先に読み取り専用のファイルはありませんか ?"},
    {10303, "There are some errors in installation.\n\nConfirm items bellow and retry the installation.\n\n * Is there enough disk space ?\n\n * Is not there Read/Only files in destination ?"},
    {304, "終了"},
    {10304, "Exit"},
    {306, "インストールが中断されました。\n\nセットアップが完了していません。もう一度インストールしてください。"},
    {10306, "Installation was interrupted.\n\nSetup is incompleted, please install again."},
    {307, "ディスク交換"},
    {10307, "Change Disk"},
    {308, "ディスクを交換してください。"},
    {10308, "Please change disk."},
    {401, "インストール元を選択します (KAVDEV.INI またはデバイスファイルのディレクトリ)"},
    {10401, "Select Install Source (KAVDEV.INI or DeviceFile Dir)"},
    {402, "KAVDEV.INI からレジストリへ移行します"},
    {10402, "Shift from KAVDEV.INI to Registry"},
    {403, "ディレクトリのデバイスファイルをレジストリへ登録します"},
    {10403, "Register DeviceFile from directory to Registry"},
    {404, "レジストリから登録を解除します"},
    {10404, "UnRegister from Registry"},
    {405, "デバイスファイル製品ディスクからインストールします"},
    {10405, "Install from Device File Product DISK"},
    {406, "登録解除のときにファイルを削除します"},
    {10406, "Delete file when UnRegister"},
    {407, "プログラムを終了します"},
    {10407, "Exit Program"},
    {408, "デバイスファイルをドロップすると登録します。"},
    {10408, "If drop Device File, register it."},
    {409, "登録されたデバイスファイルのディレクトリを変更します。"},
    {10409, "Change registered Device File Directory."},
    {410, "オンラインドキュメントの目次を表示します。"},
    {10410, "Display online document contents."},
    {411, "プログラム情報、バージョン番号、著作権を表示します。"},
    {10411, "Display program information, version number and copyright."},
    // The source list's tip after a folder scan that left files out, and the reasons.
    {412, "このフォルダの次のファイルは登録できません:"},
    {10412, "These files of the folder cannot be registered:"},
    {413, "読み取り専用です (書き込みの許可がありません)"},
    {10413, "read-only (no write permission)"},
    {414, "デバイスファイルとして読めません"},
    {10414, "not readable as a Device File"},
    {901, "バージョン情報(&A)..."},
    {10901, "&About Device File Installer"},
    {902, "A: &FD 参照..."},
    {10902, "A: &FD Browse..."},
    {904, "デバイスファイルがあるフォルダを選択してください。"},
    {10904, "Select a folder where Device File exists."},
    {905, "新しいデバイスファイルのディレクトリを選択してください。"},
    {10905, "Select new Device File directory."},
    // The same text in both languages.
    {950, "Failed to read "},
    {20000, "Software\\KAV Tools\\KAVDEV"},
    {20001, "SOFTWARE\\KAV Tools\\Installer\\Settings"},
    {20010, "All"},
};

} // namespace

// The span points at an array with static storage, so it stays valid for the whole program. It
// covers the rows of both languages, whatever offset is set.
std::span<const ui::StringEntry> InstallerStrings() { return kStrings; }

// Must run before Text can find these rows. Calling it again is allowed: offset 0 followed by
// 10000 registers once and ends in English.
void UseInstallerStrings(int language_offset) {
    // A local static is initialised once, even if two threads arrive together. If RegisterStrings
    // throws, the flag stays uninitialised and the next call tries again.
    static const bool registered = [] {
        ui::RegisterStrings(kStrings);
        return true;
    }();
    (void)registered;
    // Kept outside the one-time block so that each call changes the language, not just the first.
    ui::SetStringLanguageOffset(language_offset);
}

// In an English run Text(kMsgNoTools), number 11, gives row 10011. The caller must not add the
// offset itself.
std::string Text(int id) { return ui::StringText(id); }

} // namespace q3v::install
