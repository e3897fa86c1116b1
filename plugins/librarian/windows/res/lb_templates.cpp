/*
 * Builds the two page templates of the librarian's sheet, each in Japanese and in English. One
 * function describes a page for both languages, so the control ids, kinds and rectangles are
 * shared and just the template id and the texts depend on the flag. OutputTemplate and
 * OthersTemplate pass these functions to the framework's BilingualTemplate and return its result
 * by reference. A control added to a page therefore appears in both languages at once, but it
 * needs a text for each.
 */
#include "plugins/librarian/windows/res/lb_templates.h"

#include "plugins/framework/windows/res/bilingual.h"

namespace q3v::lbq3v0p {

namespace {

using ui::ControlKind;
// Added to a template's id for English, so the Output page is 1 in Japanese and 10001 in English.
// Control ids get no offset, and the page code can use the same ones in both languages.
constexpr int kEn = plugin::kEnglishOffset;
using T = plugin::BilingualText;
using plugin::kPreviewLabel;

// The rectangles are x, y, width, height and must be kept in step by hand. Each spin starts where
// its number field ends: 104 + 28 = 132 and 233 + 34 = 267. The LIST group ends at 58 + 92 = 150,
// inside the frame that ends at 156, above the preview label at 162. The letters after & differ
// within a language, which is why the second Browse button uses R.
ui::DialogTemplate MakeOutput(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOutput + (e ? kEn : 0),
        .caption = T{"出力", "Output"}(e),
        .cx = 299,
        .cy = 230,
        .controls = {
            {kIdcLibLabel,
             ControlKind::Static,
             T{"ライブラリ・ファイル名(&L)：", "&Library File Name:"}(e),
             {7, 7, 200, 8}},
            {kIdcLibName, ControlKind::ComboEdit, "", {7, 18, 225, 12}},
            {kIdcLibBrowse,
             ControlKind::Button,
             T{"参照(&B)...", "&Browse..."}(e),
             {236, 17, 56, 14}},
            {kIdcLibFrame, ControlKind::GroupBox, "", {7, 36, 285, 120}},
            {kIdcList,
             ControlKind::Check,
             T{"リスト出力(&O)", "&Output List"}(e),
             {14, 45, 200, 10}},
            {kIdcListGroup,
             ControlKind::GroupBox,
             T{"LISTサブコマンド・オプション", "LIST Subcommand Options"}(e),
             {14, 58, 271, 92}},
            {kIdcListLabel,
             ControlKind::Static,
             T{"出力ファイル名：", "Output File Name:"}(e),
             {21, 71, 200, 8}},
            {kIdcListName, ControlKind::ComboEdit, "", {21, 82, 200, 12}},
            {kIdcListBrowse,
             ControlKind::Button,
             T{"参照(&R)...", "B&rowse..."}(e),
             {225, 81, 54, 14}},
            {kIdcPub,
             ControlKind::Check,
             T{"パブリック・シンボル情報の出力[-public](&P)",
               "Output &Public Symbol Information[-public]"}(e),
             {21, 99, 255, 10}},
            {kIdcFormFeed,
             ControlKind::Check,
             T{"改ページ・コードの出力[-lf](&F)", "Output &Form Feed Code[-lf]"}(e),
             {21, 112, 255, 10}},
            {kIdcWidthLabel,
             ControlKind::Static,
             T{"１行文字数[-lw](&C)：", "&Columns per Line[-lw]:"}(e),
             {21, 130, 80, 8}},
            {kIdcWidth, ControlKind::Edit, "", {104, 128, 28, 12}, ui::kNumber},
            {kIdcWidthSpin, ControlKind::Spin, "", {132, 128, 11, 12}},
            {kIdcLengthLabel,
             ControlKind::Static,
             T{"１ページ行数[-ll](&I)：", "L&ines per Page[-ll]:"}(e),
             {150, 130, 80, 8}},
            {kIdcLength, ControlKind::Edit, "", {233, 128, 34, 12}, ui::kNumber},
            {kIdcLengthSpin, ControlKind::Spin, "", {267, 128, 11, 12}},
            {kIdcPreview1Label, ControlKind::Static, kPreviewLabel(e), {7, 162, 200, 8}},
            {kIdcPreview1, ControlKind::MultiEdit, "", {7, 172, 285, 48}, ui::kReadOnly},
        }};
}

// Page size and preview rectangles equal those of the Output page, so the preview stays in place
// when the user changes pages. The options field takes the full width of 285 because it has no
// Browse button beside it.
ui::DialogTemplate MakeOthers(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOthers + (e ? kEn : 0),
        .caption = T{"その他", "Others"}(e),
        .cx = 299,
        .cy = 230,
        .controls = {
            {kIdcTempLabel,
             ControlKind::Static,
             T{"テンポラリ・ファイル・パス[-t](&T)：", "&Temporary Directory[-t]:"}(e),
             {7, 7, 285, 8}},
            {kIdcTemp, ControlKind::ComboEdit, "", {7, 18, 225, 12}},
            {kIdcTempBrowse,
             ControlKind::Button,
             T{"参照(&B)...", "&Browse..."}(e),
             {236, 17, 56, 14}},
            {kIdcEtcLabel,
             ControlKind::Static,
             T{"その他のオプション(&O):", "&Other Options:"}(e),
             {7, 40, 285, 8}},
            {kIdcEtc, ControlKind::ComboEdit, "", {7, 51, 285, 12}},
            {kIdcReset, ControlKind::Button, T{"リセット(&R)", "&Reset"}(e), {7, 74, 70, 14}},
            {kIdcReadData,
             ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報読込(&E)...", "Option data r&ead..."}(e),
             {118, 74, 85, 14}},
            {kIdcSaveData,
             ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報保存(&S)...", "Option data &save..."}(e),
             {207, 74, 85, 14}},
            {kIdcPreview2Label, ControlKind::Static, kPreviewLabel(e), {7, 162, 200, 8}},
            {kIdcPreview2, ControlKind::MultiEdit, "", {7, 172, 285, 48}, ui::kReadOnly},
        }};
}

} // namespace

// `english` is handed on as the flag of MakeOutput.
const ui::DialogTemplate& OutputTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOutput>(english);
}
const ui::DialogTemplate& OthersTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOthers>(english);
}

} // namespace q3v::lbq3v0p
