// Templates 148 (Japanese) and 10148 (English) and the messages 17 and 18.
#include "install/devreg/windows/overwrite_dlg.h"

namespace q3v::install {

namespace {

using ui::ControlKind;

struct Texts {
    const char* source;
    const char* destination;
    const char* overwrite_group;
    const char* newer;
    const char* always;
    const char* never;
    const char* remaining_group;
    const char* ask;
    const char* same;
    const char* cancel;
};

ui::DialogTemplate make(int id, const Texts& t) {
    return ui::DialogTemplate{
        .id = id, .caption = "devfilereg", .cx = 250, .cy = 150,
        .controls = {
            {kIdcOverwriteMessage, ControlKind::Static, "", {7, 7, 236, 20}},
            {kIdcExistingPath, ControlKind::Static, "", {7, 30, 236, 10}},
            {-1, ControlKind::Static, t.source, {7, 44, 55, 8}},
            {kIdcSourceVersion, ControlKind::Static, "", {64, 44, 120, 8}},
            {-1, ControlKind::Static, t.destination, {7, 55, 55, 8}},
            {kIdcDestinationVersion, ControlKind::Static, "", {64, 55, 120, 8}},
            {-1, ControlKind::GroupBox, t.overwrite_group, {7, 68, 116, 54}},
            {kIdcOverwriteNewer, ControlKind::Radio, t.newer, {13, 80, 106, 10}, ui::kGroup},
            {kIdcOverwriteAlways, ControlKind::Radio, t.always, {13, 93, 106, 10}},
            {kIdcOverwriteNever, ControlKind::Radio, t.never, {13, 106, 106, 10}},
            {-1, ControlKind::GroupBox, t.remaining_group, {127, 68, 116, 54}, ui::kGroup},
            {kIdcRemainingAsk, ControlKind::Radio, t.ask, {133, 80, 106, 10}, ui::kGroup},
            {kIdcRemainingSame, ControlKind::Radio, t.same, {133, 93, 106, 10}},
            {1, ControlKind::DefButton, "OK", {67, 129, 55, 14}, ui::kGroup},
            {2, ControlKind::Button, t.cancel, {128, 129, 55, 14}},
        }};
}

const Texts kJapanese = {"ソース:", "コピー先:", "上書き設定", "新しいバージョンのみ(&N)",
                         "常に上書き(&O)", "上書きしない(&T)", "残りのファイル",
                         "ファイルごとに確認(&A)", "同じ設定(&S)", "キャンセル"};
const Texts kEnglish = {"Source:", "Destination:", "OverWrite Setting", "&Newer version only",
                        "&Overwrite always", "No&t overwrite", "Remaining Setting",
                        "&Ask every file", "&Same setting", "Cancel"};

} // namespace

const ui::DialogTemplate& OverwriteTemplate(int language_offset) {
    static const ui::DialogTemplate japanese = make(kOverwriteTemplate, kJapanese);
    static const ui::DialogTemplate english = make(kOverwriteTemplate + kEnglishOffset, kEnglish);
    return language_offset == kEnglishOffset ? english : japanese;
}

std::string OverwriteMessage(bool source_newer, int language_offset) {
    bool english = language_offset == kEnglishOffset;
    if (source_newer)
        return english ? "Older version file exist.\nYou should over-write the file."
                       : "古いバージョンのファイルが存在します。\nファイルを上書きしてください。";
    return english ? "Newer version file exist already. \nYou don't need to over-write."
                   : "新しいバージョンのファイルが既に存在します。\n上書きする必要はありません。";
}

} // namespace q3v::install
