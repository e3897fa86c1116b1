#include "install/setupmenu/setup_form.h"

namespace q3v::setupmenu {

namespace {

constexpr const char* kNotes =
    "1. インストールが全て完了した後に再起動してください。\n"
    "2. 空白や全角文字を含むパスにはインストールしないでください。\n"
    "3. Windows2000/XPをご使用の場合、Administrator権限のある     ユーザ・アカウントでインストールしてください。\n"
    "4. ネットワークドライブから、またはネットワークドライブへはインストールできません。\n"
    "5. インストール中に再起動を求められても、再起動する必要はありません。";

constexpr FormControl kForm[] = {
    {FormKind::label, "Label2_0", nullptr,
     "Zentro Lumo および関連するソフトウェアをインストールします。", 240, 150, 10500, 300},
    {FormKind::label, "Label3", nullptr,
     "必要なツールにチェックして、「インストール実行」のボタンを押してください。", 240, 480, 10500, 300},
    {FormKind::frame, "Frame2", nullptr, "インストールする製品", 240, 900, 4800, 3300},
    {FormKind::check, "Check1_0", "Frame2", "", 240, 360, 4320, 375},
    {FormKind::check, "Check1_1", "Frame2", "", 240, 1050, 4320, 375},
    {FormKind::check, "Check1_2", "Frame2", "", 240, 1740, 4320, 375},
    {FormKind::check, "Check1_3", "Frame2", "", 240, 2430, 4320, 375},
    {FormKind::frame, "Frame1", nullptr, "■インストール時の注意点", 5280, 900, 5505, 3300},
    {FormKind::label, "Notes", "Frame1", kNotes, 180, 330, 5160, 2850},
    {FormKind::button, "CmdBtn_0", nullptr, "インストール実行", 240, 4440, 2400, 540},
    {FormKind::button, "cmdReadMe", nullptr, "ReadMeを表示する", 2880, 4440, 2400, 540},
    {FormKind::button, "CloseBtn", nullptr, "閉じる", 8385, 4440, 2400, 540},
};

} // namespace

std::span<const FormControl> SetupForm() { return kForm; }

} // namespace q3v::setupmenu
