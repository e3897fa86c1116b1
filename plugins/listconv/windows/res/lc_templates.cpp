/*
 * Builds the dialog templates of the option sheet's two pages, with positions, captions and styles
 * held as plain data. A page has one maker that takes the language as a flag, so both languages
 * share one layout and differ in their texts and template id. The two public functions hand these
 * makers to the framework's bilingual helper and return a reference to what it holds.
 */
#include "plugins/listconv/windows/res/lc_templates.h"

#include "plugins/framework/windows/res/bilingual.h"

namespace q3v::lcnvq3v0p {

namespace {

using ui::ControlKind;
// Added to a page's id for its English template: the output page is 1 in Japanese and 10001 in
// English. The control ids get no offset, so the page code can use the same ids in both languages.
constexpr int kEn = plugin::kEnglishOffset;
using T = plugin::BilingualText;
using plugin::kPreviewLabel;

// The error group has no caption of its own: the check box at y 57 lies over the frame's top edge
// at y 58 and serves as its title, so the two must move together. The captions written here use
// the access keys L, O, B, E and R in both languages; a new caption needs a letter not yet taken
// on the page.
ui::DialogTemplate MakeOutput(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOutput + (e ? kEn : 0), .caption = T{"出力", "Output"}(e), .cx = 299, .cy = 250,
        .controls = {
            {kIdcRun, ControlKind::Check,
             T{"リストコンバータを起動する(&L)", "Operate &List Converter"}(e), {7, 7, 285, 10}},
            {kIdcListLabel, ControlKind::Static,
             T{"アブソリュート・アセンブル・リスト・パス名[-o](&O)：",
               "Abs&olute Assemble List Path[-o]:"}(e),
             {7, 25, 285, 8}},
            {kIdcListPath, ControlKind::ComboEdit, "", {7, 36, 225, 12}},
            {kIdcListBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e),
             {236, 35, 56, 14}},
            {kIdcErrorGroup, ControlKind::GroupBox, "", {7, 58, 285, 56}},
            {kIdcErrorList, ControlKind::Check,
             T{"エラー・リスト・ファイルの出力[-e](&E)", "Create &Error List File[-e]"}(e),
             {12, 57, 200, 10}},
            {kIdcErrorLabel, ControlKind::Static, T{"出力パス名：", "Output Path:"}(e),
             {14, 73, 200, 8}},
            {kIdcErrorPath, ControlKind::ComboEdit, "", {14, 84, 214, 12}},
            {kIdcErrorBrowse, ControlKind::Button, T{"参照(&R)...", "B&rowse..."}(e),
             {232, 83, 54, 14}},
            {kIdcPreview1Label, ControlKind::Static, kPreviewLabel(e), {7, 124, 200, 8}},
            {kIdcPreview1, ControlKind::MultiEdit, "", {7, 134, 285, 48}, ui::kReadOnly},
        }};
}

// Keeps the output page's size and puts the preview in the same rectangle, so it stays in place
// when the user changes pages. The access keys here are U, P, B, O, R, E and S in both languages.
ui::DialogTemplate MakeOthers(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOthers + (e ? kEn : 0), .caption = T{"その他", "Others"}(e), .cx = 299, .cy = 250,
        .controls = {
            {kIdcCommandFile, ControlKind::Check,
             T{"コマンドファイルの作成(&U)", "&Use Command File"}(e), {7, 7, 285, 10}},
            {kIdcParameterLabel, ControlKind::Static,
             T{"パラメータ・ファイル[-f](&P)：", "&Parameterfile[-f]:"}(e), {7, 25, 285, 8}},
            {kIdcParameterFile, ControlKind::ComboEdit, "", {7, 36, 225, 12}},
            {kIdcParameterBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e),
             {236, 35, 56, 14}},
            {kIdcEtcLabel, ControlKind::Static, T{"その他のオプション(&O)：", "&Other Options:"}(e),
             {7, 58, 285, 8}},
            {kIdcEtc, ControlKind::ComboEdit, "", {7, 69, 285, 12}},
            {kIdcReset, ControlKind::Button, T{"リセット(&R)", "&Reset"}(e), {7, 92, 70, 14}},
            {kIdcReadData, ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報読込(&E)...", "Option data r&ead..."}(e), {118, 92, 85, 14}},
            {kIdcSaveData, ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報保存(&S)...", "Option data &save..."}(e), {207, 92, 85, 14}},
            {kIdcPreview2Label, ControlKind::Static, kPreviewLabel(e), {7, 124, 200, 8}},
            {kIdcPreview2, ControlKind::MultiEdit, "", {7, 134, 285, 48}, ui::kReadOnly},
        }};
}

} // namespace

// The maker is a template argument, not a call made here, so it must keep the signature that takes
// the language flag and returns the template by value.
const ui::DialogTemplate& OutputTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOutput>(english);
}
const ui::DialogTemplate& OthersTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOthers>(english);
}

} // namespace q3v::lcnvq3v0p
