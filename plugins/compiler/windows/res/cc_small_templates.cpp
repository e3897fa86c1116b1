// Templates 1032, 1034, 1036 and 1037 (Japanese) and their English forms at +10000.
#include "plugins/compiler/windows/cc_small_dialogs.h"

namespace q3v::ccq3v0p {

namespace {

using ui::ControlKind;

// Holds one text in both languages as bare pointers to string literals. A temporary such as
// T{"追加(&A)...", "&Add..."}(e) can therefore vanish at once while the pointer it returned stays
// valid.
struct T {
    const char* ja;
    const char* en;
    const char* operator()(bool english) const { return english ? en : ja; }
};

// These go with control ids 1 and 2, the Windows IDOK and IDCANCEL, which the dialogs below share.
const T kOk{"OK", "OK"};
const T kCancel{"キャンセル", "Cancel"};

// Rectangles are x, y, width and height inside a margin of 7: the field ends at 7 + 236 = 243 and
// the last button at 143 + 100 = 243, both 7 short of cx = 250. Change cx and these sums together.
ui::DialogTemplate Scope(bool e) {
    return ui::DialogTemplate{
        .id = kScopeTemplate + (e ? 10000 : 0),
        .caption = T{"オプション設定", "Compiler Option Setup"}(e), .cx = 250, .cy = 62,
        .controls = {
            {kIdcScopeSource, ControlKind::Edit, "", {7, 7, 236, 12}, ui::kReadOnly},
            {-1, ControlKind::Static, T{" にオプションを設定します。", "set options to "}(e),
             {7, 23, 236, 8}},
            {1, ControlKind::DefButton, kOk(e), {7, 41, 50, 14}, ui::kGroup},
            {2, ControlKind::Button, kCancel(e), {61, 41, 50, 14}},
            {kIdScopeAll, ControlKind::Button,
             T{"全体のｵﾌﾟｼｮﾝ設定(&A)", "set as &All option"}(e), {143, 41, 100, 14}},
        }};
}

// The buttons are set from the right and bottom edges: Cancel ends at 183 + 50 = 233 = 240 - 7 and
// at 25 + 14 = 39 = 46 - 7.
ui::DialogTemplate AddOption(bool e) {
    return ui::DialogTemplate{
        .id = kAddOptionTemplate + (e ? 10000 : 0),
        .caption = T{"オプションの追加", "Add Option"}(e), .cx = 240, .cy = 46,
        .controls = {
            {kIdcAddOptionText, ControlKind::Edit, "", {7, 7, 226, 12}, ui::kGroup},
            {1, ControlKind::DefButton, kOk(e), {129, 25, 50, 14}, ui::kGroup},
            {2, ControlKind::Button, kCancel(e), {183, 25, 50, 14}},
        }};
}

// The button column starts at 203, 6 past the list's right edge at 197. Buttons step by 18, a
// height of 14 plus a gap of 4; Cancel ends at 129 + 14 = 143, level with the foot of the list.
ui::DialogTemplate ListEdit(bool e) {
    return ui::DialogTemplate{
        .id = kListEditTemplate + (e ? 10000 : 0),
        .caption = T{"オプションの編集", "Edit Option"}(e), .cx = 300, .cy = 150,
        .controls = {
            {kIdcListEntries, ControlKind::ListBox, "", {7, 7, 190, 136}, ui::kGroup},
            {kIdcListAdd, ControlKind::Button, T{"追加(&A)...", "&Add..."}(e),
             {203, 7, 90, 14}, ui::kGroup},
            {kIdcListDelete, ControlKind::Button, T{"削除(&L)", "De&lete"}(e),
             {203, 25, 90, 14}},
            {kIdcListUp, ControlKind::Button, T{"上移動(&U)", "&Up"}(e), {203, 43, 90, 14}},
            {kIdcListDown, ControlKind::Button, T{"下移動(&D)", "&Down"}(e),
             {203, 61, 90, 14}},
            {kIdcListSubfolders, ControlKind::Button,
             T{"サブディレクトリの追加(&S)", "Add &Sub Directory"}(e), {203, 79, 90, 14}},
            {1, ControlKind::DefButton, kOk(e), {203, 111, 90, 14}},
            {2, ControlKind::Button, kCancel(e), {203, 129, 90, 14}},
        }};
}

// The combo's rectangle runs from 32 to 92, across the label at 50 and the preview at 60, because
// a drop-down combo in a Windows dialog template counts its opened list in its height.
ui::DialogTemplate AsmOption(bool e) {
    return ui::DialogTemplate{
        .id = kAsmOptionTemplate + (e ? 10000 : 0),
        .caption = T{"アセンブラオプション", "Assembler Options"}(e), .cx = 280, .cy = 112,
        .controls = {
            {kIdcAsmUseCommon, ControlKind::Check,
             T{"アセンブラ全体オプションを有効にする(&U)", "&Use Assembler common option."}(e),
             {7, 7, 266, 10}, ui::kGroup},
            {576, ControlKind::Static,
             T{"出力アセンブラオプション(&A)", "&Assembler Sorce Options"}(e), {7, 22, 266, 8}},
            {kIdcAsmText, ControlKind::ComboEdit, "", {7, 32, 266, 60}, ui::kGroup},
            {578, ControlKind::Static,
             T{"アセンブラコマンドラインオプション：", "Command Line Options :"}(e),
             {7, 50, 266, 8}},
            {kIdcAsmPreview, ControlKind::Edit, "", {7, 60, 266, 12}, ui::kReadOnly},
            {1, ControlKind::DefButton, kOk(e), {169, 91, 50, 14}, ui::kGroup},
            {2, ControlKind::Button, kCancel(e), {223, 91, 50, 14}},
        }};
}

} // namespace

// An offset of 0 selects Japanese, any other value English. Both forms are built on the first call
// and live until the program ends, so a caller may keep the reference.
const ui::DialogTemplate& ScopeTemplate(int language_offset) {
    static const ui::DialogTemplate ja = Scope(false), en = Scope(true);
    return language_offset == 0 ? ja : en;
}

const ui::DialogTemplate& AsmOptionTemplate(int language_offset) {
    static const ui::DialogTemplate ja = AsmOption(false), en = AsmOption(true);
    return language_offset == 0 ? ja : en;
}

const ui::DialogTemplate& ListEditTemplate(int language_offset) {
    static const ui::DialogTemplate ja = ListEdit(false), en = ListEdit(true);
    return language_offset == 0 ? ja : en;
}

const ui::DialogTemplate& AddOptionTemplate(int language_offset) {
    static const ui::DialogTemplate ja = AddOption(false), en = AddOption(true);
    return language_offset == 0 ? ja : en;
}

} // namespace q3v::ccq3v0p
