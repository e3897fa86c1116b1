/*
 * Builds the settings dialogs' templates from tables written in code. Each builder fills one
 * template for the language flag it is given, and SettingsDialogTemplate finds the builder by
 * dialog number, runs it on the first request and keeps the result for later ones. Controls are
 * looked up elsewhere by the numbers in these tables, so a number changed here has to change there
 * as well.
 */
#include "panel/app/windows/res/settings_templates.h"

#include <map>
#include <utility>

namespace q3v::panel::app {

namespace {

using Kind = ui::ControlKind;

// The labels of one template in both languages.
struct Two {
    const char* en;
    const char* ja;
};
// The Two at a call is a temporary, but the pointer returned is that of a string literal and stays
// valid after it is gone.
const char* Pick(const Two& t, bool japanese) { return japanese ? t.ja : t.en; }

// Places are x, y, width, height: list 1130 at {14, 15, 242, 36} ends at x 256 and y 51, inside
// its group box, which ends at 263 and 56. Labels and frames that no code addresses have the
// number -1.
ui::DialogTemplate Target(bool ja) {
    // As in Windows dialog resources, a combo box's height takes in its dropped list. That is why
    // 1136, at y 142 with height 60, may reach 202 although the dialog is only 196 high and 1137
    // starts at 170.
    return {.id = 239, .caption = Pick({"Target CPU Settings", "ターゲットCPUの設定"}, ja), .cx = 270, .cy = 196,
            .controls = {
                {-1, Kind::GroupBox, Pick({"Target(&T):", "ターゲット(&T):"}, ja), {7, 4, 256, 52}},
                {1130, Kind::ListBox, "", {14, 15, 242, 36}},
                {-1, Kind::Static, Pick({"Device(&D):", "デバイス(&D):"}, ja), {7, 60, 120, 8}},
                {1132, Kind::ListBox, "", {7, 70, 120, 56}},
                {-1, Kind::GroupBox, Pick({"System Clock(&C):", "システムクロック(&C):"}, ja), {133, 60, 130, 90}},
                {1131, Kind::ListBox, "", {140, 71, 116, 34}},
                {-1, Kind::Static, Pick({"Frequency(MHz)(&F):", "周波数(MHz)(&F):"}, ja), {140, 111, 74, 8}},
                {1135, Kind::Edit, "", {216, 109, 40, 12}},
                {-1, Kind::Static, Pick({"(Fx - SystemClockFrequency)", "(Fx - システムクロック周波数)"}, ja),
                 {140, 127, 118, 8}},
                {-1, Kind::Static, Pick({"CPU Clock(&M):", "CPUクロック(&M):"}, ja), {7, 132, 120, 8}},
                {1136, Kind::ComboList, "", {7, 142, 120, 60}},
                {-1, Kind::Static, Pick({"Peripheral Clock(&P):", "周辺クロック(&P):"}, ja), {7, 160, 120, 8}},
                {1137, Kind::ComboList, "", {7, 170, 120, 60}},
                {1, Kind::DefButton, "OK", {155, 172, 50, 14}},
                {2, Kind::Button, Pick({"CANCEL", "キャンセル"}, ja), {213, 172, 50, 14}},
            }};
}

// The caption is a starting value: the UART0 dialog opens under a title with its own channel in
// it. The rows are 16 units apart and the combo numbers do not follow their order (1102, 1104,
// 1103, 1106, 1105), so a row is known by its number and not by its place.
ui::DialogTemplate Uart(bool ja) {
    return {.id = 293, .caption = Pick({"UART Settings", "UARTの設定"}, ja), .cx = 184, .cy = 112,
            .controls = {
                {-1, Kind::Static, Pick({"Speed(&S):", "通信速度(&S):"}, ja), {7, 9, 64, 8}},
                {1102, Kind::ComboList, "", {74, 7, 102, 80}},
                {-1, Kind::Static, Pick({"Parity(&P):", "パリティ(&P):"}, ja), {7, 25, 64, 8}},
                {1104, Kind::ComboList, "", {74, 23, 102, 80}},
                {-1, Kind::Static, Pick({"Data bits(&B):", "データビット(&B):"}, ja), {7, 41, 64, 8}},
                {1103, Kind::ComboList, "", {74, 39, 102, 80}},
                {-1, Kind::Static, Pick({"Start Bit(S):", "スタートビット(S):"}, ja), {7, 57, 64, 8}},
                {1106, Kind::ComboList, "", {74, 55, 102, 80}},
                {-1, Kind::Static, Pick({"Stop Bits(&T):", "ストップビット(&T):"}, ja), {7, 73, 64, 8}},
                {1105, Kind::ComboList, "", {74, 71, 102, 80}},
                {1, Kind::DefButton, "OK", {68, 92, 50, 14}},
                {2, Kind::Button, Pick({"CANCEL", "キャンセル"}, ja), {126, 92, 50, 14}},
            }};
}

// The two labels have numbers of their own here, so they can be disabled together with their
// fields when the target has no network entry.
ui::DialogTemplate Network(bool ja) {
    return {.id = 294, .caption = Pick({"Network Settings", "ネットワークの設定"}, ja), .cx = 196, .cy = 66,
            .controls = {
                {1075, Kind::Static, Pick({"IP Address(&I):", "IPアドレス(&I):"}, ja), {7, 9, 76, 8}},
                {1074, Kind::Edit, "", {86, 7, 102, 12}},
                {1077, Kind::Static, Pick({"Mask of IP (&U):", "サブネットマスク(&U):"}, ja), {7, 27, 76, 8}},
                {1076, Kind::Edit, "", {86, 25, 102, 12}},
                {1, Kind::DefButton, "OK", {80, 46, 50, 14}},
                {2, Kind::Button, Pick({"CANCEL", "キャンセル"}, ja), {138, 46, 50, 14}},
            }};
}

// Both path fields are read-only, so nothing can be typed into them; each has its "..." button at
// its right, 1128 for 1125 and 1129 for 1127.
ui::DialogTemplate Folders(bool ja) {
    return {.id = 319, .caption = Pick({"Saved Data Folder", "データ保存フォルダ"}, ja), .cx = 256, .cy = 84,
            .controls = {
                {-1, Kind::Static, Pick({"Project Folder(&P)", "プロジェクトフォルダ(&P)"}, ja), {7, 7, 200, 8}},
                {1125, Kind::Edit, "", {7, 17, 214, 12}, ui::kReadOnly},
                {1128, Kind::Button, "...", {226, 17, 22, 12}},
                {-1, Kind::Static, Pick({"Location Folder(&L)", "ロケーションフォルダ(&L)"}, ja), {7, 35, 200, 8}},
                {1127, Kind::Edit, "", {7, 45, 214, 12}, ui::kReadOnly},
                {1129, Kind::Button, "...", {226, 45, 22, 12}},
                {1, Kind::DefButton, "OK", {140, 64, 50, 14}},
                {2, Kind::Button, Pick({"CANCEL", "キャンセル"}, ja), {198, 64, 50, 14}},
            }};
}

// The list has no columns here; CUsedPortDlg adds them when the dialog opens. The one button has
// number 1, so "CLOSE" ends the dialog as OK does, and there is no control 2.
ui::DialogTemplate UsedPorts(bool ja) {
    return {.id = 228, .caption = Pick({"List of Used Port", "使用ポート一覧"}, ja), .cx = 262, .cy = 204,
            .controls = {
                {1043, Kind::ReportList, "", {7, 7, 248, 168}},
                {1, Kind::DefButton, Pick({"CLOSE", "閉じる"}, ja), {103, 182, 56, 14}},
            }};
}

// The caption is nearly that of template 276, and in Japanese the same, so only the number tells
// the two forms apart.
ui::DialogTemplate WriterPort(bool ja) {
    return {.id = 230, .caption = Pick({"Flash Memory Programmer setting", "フラッシュメモリ書き込みの設定"}, ja),
            .cx = 184, .cy = 66,
            .controls = {
                {-1, Kind::Static, Pick({"COM port(&P):", "COMポート(&P):"}, ja), {7, 9, 66, 8}},
                {1045, Kind::ComboList, "", {76, 7, 100, 120}},
                {-1, Kind::Static, Pick({"Wait count(&W):", "ウェイト回数(&W):"}, ja), {7, 27, 66, 8}},
                {1046, Kind::ComboList, "", {76, 25, 100, 80}},
                {1, Kind::DefButton, "OK", {68, 46, 50, 14}},
                {2, Kind::Button, Pick({"CANCEL", "キャンセル"}, ja), {126, 46, 50, 14}},
            }};
}

// Unlike the folder fields, 1089 is a plain edit field, so the path can be typed.
ui::DialogTemplate WriterProgram(bool ja) {
    return {.id = 276, .caption = Pick({"Flash Memory Programmer Settings", "フラッシュメモリ書き込みの設定"}, ja),
            .cx = 262, .cy = 84,
            .controls = {
                {-1, Kind::Static, Pick({"Write execution file(&T):", "書き込み実行ファイル(&T):"}, ja), {7, 7, 200, 8}},
                {1089, Kind::Edit, "", {7, 17, 220, 12}},
                {1090, Kind::Button, "...", {232, 17, 22, 12}},
                {-1, Kind::Static, Pick({"Command Options(&O):", "コマンドオプション(&O):"}, ja), {7, 35, 200, 8}},
                {1091, Kind::Edit, "", {7, 45, 247, 12}},
                {1, Kind::DefButton, "OK", {146, 64, 50, 14}},
                {2, Kind::Button, Pick({"CANCEL", "キャンセル"}, ja), {204, 64, 50, 14}},
            }};
}

} // namespace

// The reference stays valid until the program ends, since map entries do not move when others are
// added. The cache is filled without a lock, so calls belong on one thread.
const ui::DialogTemplate& SettingsDialogTemplate(int id, bool japanese) {
    using Maker = ui::DialogTemplate (*)(bool);
    // A new dialog needs its builder entered here; without that its number gets the empty
    // template.
    static const std::map<int, Maker> makers = {{239, Target},  {293, Uart},       {294, Network},
                                                {319, Folders}, {228, UsedPorts},  {230, WriterPort},
                                                {276, WriterProgram}};
    // The language is part of the key: {239, false} and {239, true} are two entries, and making
    // one leaves the other as it was.
    static std::map<std::pair<int, bool>, ui::DialogTemplate> made;
    static const ui::DialogTemplate none;
    const auto maker = makers.find(id);
    // Leaving before the insert keeps unknown numbers out of the cache.
    if (maker == makers.end()) return none;
    // The insert adds an empty template only when the key is new, so the builder runs just for a
    // fresh entry.
    auto [it, fresh] = made.try_emplace({id, japanese});
    if (fresh) it->second = maker->second(japanese);
    return it->second;
}

} // namespace q3v::panel::app
