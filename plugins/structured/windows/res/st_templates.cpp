/*
 * Builds the dialog templates of the option sheet: two pages and five dialogs, each in Japanese or
 * English. For every template a private Make function fills in the id, caption, size and control
 * list for the language flag it is given, and a public function hands that builder to
 * BilingualTemplate and returns a reference. The code holds no state that changes; the control ids
 * it places are the ones the page and dialog classes look up, so an id has to agree on both sides.
 */
#include "plugins/structured/windows/res/st_templates.h"

#include "plugins/framework/windows/res/bilingual.h"

#include "plugins/framework/windows/list_editor.h"

namespace q3v::stq3v0p {

namespace {

using ui::ControlKind;
// Added to the template id for the English copy: kTmplPropagate is 136 in Japanese and 10136 in
// English.
constexpr int kEn = plugin::kEnglishOffset;
using T = plugin::BilingualText;

using plugin::kPreviewLabel;
// Japanese comes first and English second; calling the pair with the language flag yields the text
// to show.
const T kCancel{"キャンセル", "Cancel"};
const T kCaption{"構造化アセンブラオプションの設定", "Structured Assembler Options"};

// The first page is put together in three parts, because the middle one repeats the same four
// controls in three rows. The parts join in order from top to bottom.
ui::DialogTemplate MakeOutput(bool e) {
    // Rectangles are x, y, width, height. The outer boxes start at 7 and are 246 wide, so they end
    // at 253 and leave the same margin of 7 on a page 260 wide.
    std::vector<ui::ControlTemplate> c = {
        {kIdcOGroup, ControlKind::GroupBox, T{"ASMソース[-o](&O)", "ASM S&ource File[-o]"}(e),
         {7, 7, 246, 44}},
        {kIdcOLabel, ControlKind::Edit, "", {14, 19, 150, 10}, ui::kReadOnly | ui::kNoTabStop},
        {kIdcO, ControlKind::ComboEdit, "", {14, 31, 180, 12}},
        {kIdcOBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e), {198, 30, 48, 14}},
        {kIdcTabGroup, ControlKind::GroupBox, T{"タブ数[-wt](&T)", "Number of &Tabs[-wt]"}(e),
         {7, 55, 127, 58}},
        {kIdcKanjiGroup, ControlKind::GroupBox,
         T{"コメント中の漢字コード(&Z)：", "Kanji Code in Comments(&Z):"}(e), {140, 55, 113, 58}},
    };
    // This array and the three after it run in parallel: index i picks the label, the three ids,
    // the radio and its text for one row. Reordering one of them alone would pair a label with
    // another row's edit.
    const T labels[] = {{"命令まで：", "Until Instructions:"},
                        {"オペランドまで：", "Until Operands:"},
                        {"コメントまで：", "Until Comments:"}};
    // Each row holds the label, the edit and the spin, in the order the loop below reads them.
    const int rows[][3] = {{kIdcTabILabel, kIdcTabI, kIdcTabISpin},
                           {kIdcTabOLabel, kIdcTabO, kIdcTabOSpin},
                           {kIdcTabCLabel, kIdcTabC, kIdcTabCSpin}};
    // The page stores a radio's position in its own list of these ids as the option value, and
    // selects one by giving the first and last id as a range. The ids have to stay consecutive and
    // in this order.
    const int radios[] = {kIdcSjis, kIdcEuc, kIdcNoKanji};
    const T radio_texts[] = {{"SJIS[-zs]", "SJIS[-zs]"},
                             {"EUC[-ze]", "EUC[-ze]"},
                             {"漢字コードなし[-zn]", "No Multibyte[-zn]"}};
    for (int i = 0; i < 3; ++i) {
        // The rows land at 67, 81 and 95. The last edit ends at 95 + 12 = 107, inside the group
        // boxes, which end at 55 + 58 = 113; a fourth row would not fit without making them
        // taller.
        const int y = 67 + 14 * i;
        c.push_back({rows[i][0], ControlKind::Static, labels[i](e), {14, y + 2, 80, 8}});
        c.push_back({rows[i][1], ControlKind::Edit, "", {96, y, 20, 12}, ui::kNumber});
        c.push_back({rows[i][2], ControlKind::Spin, "", {117, y, 10, 12}});
        // Only the first radio carries kGroup, which marks where a group begins; the other two
        // follow as members of the same group.
        c.push_back({radios[i], ControlKind::Radio, radio_texts[i](e), {147, y + 1, 100, 10},
                     i == 0 ? ui::kGroup : 0u});
    }
    // Appended after the loop so that the lower half of the page also follows the rows in the
    // control list.
    const std::vector<ui::ControlTemplate> rest = {
        {kIdcDebug, ControlKind::Check,
         T{"ディバグ情報の出力[-gs](&G)", "Output Debu&g Information[-gs]"}(e), {7, 118, 246, 10}},
        {kIdcEGroup, ControlKind::GroupBox,
         T{"エラー・リスト・ファイルの出力[-e](&E)", "Create &Error List File[-e]"}(e),
         {7, 132, 246, 44}},
        {kIdcELabel, ControlKind::Edit, "", {14, 144, 150, 10}, ui::kReadOnly | ui::kNoTabStop},
        {kIdcE, ControlKind::ComboEdit, "", {14, 156, 180, 12}},
        {kIdcEBrowse, ControlKind::Button, T{"参照(&R)...", "B&rowse..."}(e), {198, 155, 48, 14}},
        {kIdcAsmOptions, ControlKind::Button,
         T{"アセンブラオプション(&S)", "A&ssembler Options"}(e), {7, 181, 110, 14}},
        {kIdcPreview1Label, ControlKind::Static, kPreviewLabel(e), {7, 201, 150, 8}},
        {kIdcPreview1, ControlKind::MultiEdit, "", {7, 211, 246, 24}, ui::kReadOnly},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // The list is moved into the template, so c must not be used after this point.
    return ui::DialogTemplate{.id = kTmplOutput + (e ? kEn : 0), .caption = T{"出力", "Output"}(e),
                              .cx = 260, .cy = 240, .controls = std::move(c)};
}

// The second page has the same 260 by 240 size as the first, and its preview label and box have
// the same rectangles, so the preview stays in place when the user changes pages. Move both
// together.
ui::DialogTemplate MakeOthers(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOthers + (e ? kEn : 0), .caption = T{"その他", "Others"}(e), .cx = 260,
        .cy = 240,
        .controls = {
            {kIdcIncludeLabel, ControlKind::Static,
             T{"インクルード・ファイル・パス[-i](&I)：", "&Include Search Path[-i]:"}(e),
             {7, 7, 190, 8}},
            {kIdcInclude, ControlKind::ComboEdit, "", {7, 17, 192, 12}},
            {kIdcIncludeEdit, ControlKind::Button, T{"編集(&E)...", "&Edit..."}(e), {203, 16, 50, 14}},
            {kIdcSCLabel, ControlKind::Static,
             T{"ワード・シンボル定義[-sc](&S)：", "Word &Symbol Character[-sc]:"}(e),
             {7, 34, 190, 8}},
            {kIdcSC, ControlKind::ComboEdit, "", {7, 44, 50, 12}},
            {kIdcSymbolsLabel, ControlKind::Static,
             T{"シンボル定義[-d](&D)：", "Symbol &Definition[-d]:"}(e), {7, 61, 190, 8}},
            {kIdcSymbols, ControlKind::ComboEdit, "", {7, 71, 192, 12}},
            {kIdcSymbolsEdit, ControlKind::Button, T{"編集(&T)...", "Edi&t..."}(e), {203, 70, 50, 14}},
            {kIdcCommandFile, ControlKind::Check,
             T{"コマンドファイルの作成(&U)", "&Use Command File"}(e), {7, 89, 150, 10}},
            {kIdcDeleteSource, ControlKind::Button,
             T{"ｿｰｽｵﾌﾟｼｮﾝの削除", "Delete source option"}(e), {163, 87, 90, 14}},
            {kIdcParameterLabel, ControlKind::Static,
             T{"パラメータ・ファイル[-f](&P)：", "&Parameterfile[-f]:"}(e), {7, 105, 190, 8}},
            {kIdcParameterFile, ControlKind::ComboEdit, "", {7, 115, 192, 12}},
            {kIdcParameterBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e),
             {203, 114, 50, 14}},
            {kIdcEtcLabel, ControlKind::Static, T{"その他のオプション(&O)：", "&Other Options:"}(e),
             {7, 132, 190, 8}},
            {kIdcEtc, ControlKind::ComboEdit, "", {7, 142, 246, 12}},
            {kIdcReset, ControlKind::Button, T{"リセット(&R)", "&Reset"}(e), {7, 161, 60, 14}},
            {kIdcReadData, ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報読込(&N)...", "Optio&n data read..."}(e), {71, 161, 90, 14}},
            {kIdcSaveData, ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報保存(&V)...", "Option data sa&ve..."}(e), {165, 161, 88, 14}},
            {kIdcPreview2Label, ControlKind::Static, kPreviewLabel(e), {7, 201, 150, 8}},
            {kIdcPreview2, ControlKind::MultiEdit, "", {7, 211, 246, 24}, ui::kReadOnly},
        }};
}

// The source name stands above the sentence that refers to it. Texts that no code addresses have
// the id -1, while 1 and 2 are the usual Windows ids for OK and Cancel, which the callers compare
// with the dialog's result.
ui::DialogTemplate MakeConfirm(bool e) {
    return ui::DialogTemplate{
        .id = kTmplConfirm + (e ? kEn : 0), .caption = kCaption(e), .cx = 230, .cy = 62,
        .controls = {
            {kIdcConfirmSource, ControlKind::Edit, "", {7, 7, 216, 12}, ui::kReadOnly},
            {-1, ControlKind::Static, T{"にオプションを設定します。", "set options to"}(e),
             {7, 23, 216, 8}},
            {1, ControlKind::DefButton, T{"ＯＫ", "OK"}(e), {121, 41, 48, 14}},
            {2, ControlKind::Button, kCancel(e), {175, 41, 48, 14}},
        }};
}

// Opened from the button on the first page. The edit holds the user's own words, and the read-only
// box below shows them joined with the assembler's common options when the check box is on.
ui::DialogTemplate MakeAsmOptions(bool e) {
    return ui::DialogTemplate{
        .id = kTmplAsmOptions + (e ? kEn : 0),
        .caption = T{"アセンブラオプション", "Assembler Sorce Options"}(e), .cx = 260, .cy = 110,
        .controls = {
            {kIdcAsmOutLabel, ControlKind::Static,
             T{"出力アセンブラオプション(&A)", "&Assembler Sorce Options"}(e), {7, 7, 200, 8}},
            {kIdcAsmOut, ControlKind::ComboEdit, "", {7, 17, 246, 12}},
            {kIdcAsmCommon, ControlKind::Check,
             T{"アセンブラ全体オプションを有効にする(&U)", "&Use Assembler common option."}(e),
             {7, 34, 246, 10}},
            {kIdcAsmPreviewLabel, ControlKind::Static,
             T{"アセンブラコマンドラインオプション：", "Command Line Options : "}(e), {7, 50, 200, 8}},
            {kIdcAsmPreview, ControlKind::MultiEdit, "", {7, 60, 246, 24}, ui::kReadOnly},
            {1, ControlKind::DefButton, "OK", {149, 90, 50, 14}},
            {2, ControlKind::Button, kCancel(e), {203, 90, 50, 14}},
        }};
}

// The Japanese question is split around the source name, so it needs a text above and one below;
// the English one is complete above the name and leaves the lower text empty. "No" has the id 2,
// the id of Cancel, and the two "all" answers need ids of their own. The four buttons are 62 wide
// with gaps of 6, so the last ends at 211 + 62 = 273, leaving a margin of 7.
ui::DialogTemplate MakePropagate(bool e) {
    return ui::DialogTemplate{
        .id = kTmplPropagate + (e ? kEn : 0), .caption = kCaption(e), .cx = 280, .cy = 74,
        .controls = {
            {-1, ControlKind::Static,
             T{"変更内容を個別オプションを設定している",
               "Do you want to set your changed option for this source?"}(e),
             {7, 7, 266, 8}},
            {kIdcPropagateSource, ControlKind::Edit, "", {7, 18, 266, 12}, ui::kReadOnly},
            {-1, ControlKind::Static, T{"にも反映しますか? ", ""}(e), {7, 34, 266, 8}},
            {1, ControlKind::DefButton, T{"はい(&Y)", "&YES"}(e), {7, 52, 62, 14}, ui::kGroup},
            {kIdYesToAll, ControlKind::Button, T{"全てはい", "YES To &All"}(e), {75, 52, 62, 14}},
            {2, ControlKind::Button, T{"いいえ(&N)", "&NO"}(e), {143, 52, 62, 14}},
            {kIdNoToAll, ControlKind::Button, T{"全ていいえ", "N&o to All"}(e), {211, 52, 62, 14}},
        }};
}

// One template serves both the include folders and the symbol definitions. The list and its
// buttons use the framework's ids, not ids of this plugin, because the shared list dialog behind
// it works with those.
ui::DialogTemplate MakeListEdit(bool e) {
    using namespace plugin;
    // All the buttons share x = 203 and a width of 90. The editing ones are 17 apart, and the
    // larger gap before OK sets the closing pair off from them.
    return ui::DialogTemplate{
        .id = kTmplListEdit + (e ? kEn : 0), .caption = T{"オプションの編集", "Edit Option"}(e),
        .cx = 300, .cy = 150,
        .controls = {
            {-1, ControlKind::Static, T{"リスト(&T)：", "LIST(&T):"}(e), {7, 7, 100, 8}},
            {kIdListEntries, ControlKind::ListBox, "", {7, 17, 190, 126}, ui::kHScroll},
            {kIdListAdd, ControlKind::Button, T{"追加(&A)...", "&Add..."}(e), {203, 17, 90, 14}},
            {kIdListDelete, ControlKind::Button, T{"削除(&L)", "De&lete"}(e), {203, 34, 90, 14}},
            {kIdListUp, ControlKind::Button, T{"上移動(&U)", "&Up"}(e), {203, 51, 90, 14}},
            {kIdListDown, ControlKind::Button, T{"下移動(&D)", "&Down"}(e), {203, 68, 90, 14}},
            {kIdListSubfolders, ControlKind::Button,
             T{"サブディレクトリの追加(&S)", "Add &Sub Directory"}(e), {203, 85, 90, 14}},
            {1, ControlKind::DefButton, "OK", {203, 112, 90, 14}},
            {2, ControlKind::Button, kCancel(e), {203, 129, 90, 14}},
        }};
}

// The small entry box that goes with the list editor. Its edit also has a framework id, since the
// shared list dialog receives this template together with the list's own.
ui::DialogTemplate MakeAddOption(bool e) {
    return ui::DialogTemplate{
        .id = kTmplAddOption + (e ? kEn : 0), .caption = T{"オプションの追加", "Add Option"}(e),
        .cx = 220, .cy = 48,
        .controls = {
            {plugin::kIdAddOptionText, ControlKind::Edit, "", {7, 7, 206, 12}},
            {1, ControlKind::DefButton, "OK", {109, 27, 50, 14}},
            {2, ControlKind::Button, kCancel(e), {163, 27, 50, 14}},
        }};
}

} // namespace

// The builder is a template argument, so each of these functions uses its own instantiation of
// BilingualTemplate, and the flag selects the language.
const ui::DialogTemplate& OutputTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOutput>(english);
}
const ui::DialogTemplate& OthersTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOthers>(english);
}
const ui::DialogTemplate& ConfirmTemplate(bool english) {
    return plugin::BilingualTemplate<MakeConfirm>(english);
}
const ui::DialogTemplate& AsmOptionsTemplate(bool english) {
    return plugin::BilingualTemplate<MakeAsmOptions>(english);
}
const ui::DialogTemplate& PropagateTemplate(bool english) {
    return plugin::BilingualTemplate<MakePropagate>(english);
}
// Passed with AddOptionTemplate to the same dialog constructor; give both the same flag, or the
// list and its entry box appear in different languages.
const ui::DialogTemplate& ListEditTemplate(bool english) {
    return plugin::BilingualTemplate<MakeListEdit>(english);
}
const ui::DialogTemplate& AddOptionTemplate(bool english) {
    return plugin::BilingualTemplate<MakeAddOption>(english);
}

} // namespace q3v::stq3v0p
