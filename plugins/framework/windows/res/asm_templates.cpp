/*
 * Builds the dialog templates for an assembler's option pages and their helper dialogs, each in
 * Japanese and English. A builder takes the language flag `e` and chooses every text through a `T`
 * pair, so both languages share one layout and differ in text and template id, and in one button
 * of the source question. The public functions at the end return references to finished templates.
 * The builder of the "Others" page also takes a series number, which changes its controls, so that
 * page is served from a table by language and series. Control ids here must agree with those the
 * page and dialog code uses.
 */
#include "plugins/framework/windows/res/asm_templates.h"

#include "plugins/framework/windows/res/bilingual.h"

namespace q3v::raq3v0p {

namespace {

using ui::ControlKind;
// Added to a template's Japanese id to give the English one, so the two languages never share an
// id. Ids of new templates must leave the id plus this offset free as well.
constexpr int kEn = plugin::kEnglishOffset;
using T = plugin::BilingualText;

using plugin::kPreviewLabel;
// Shared by the single browse buttons of the two output pages' first path fields. It claims the
// access letter B, so a second browse button on the same page needs a text of its own with another
// letter, as the error list's button does with R.
const T kBrowse{"参照(&B)...", "&Browse..."};

// Rectangles are x, y, width, height: the groups start at 7 and are 246 wide, ending at 253 and
// leaving 7 of the 260 width. The error group box has no caption because its check box, at y 95
// against the box's 96, sits on the top border and serves as the title. The path labels are
// read-only edit fields with empty text, kept out of the tab order, so their wording has to be set
// at run time.
ui::DialogTemplate MakePage1(bool e) {
    return ui::DialogTemplate{
        .id = kTmplPage1 + (e ? kEn : 0), .caption = T{"出力１", "Output1"}(e), .cx = 260, .cy = 198,
        .controls = {
            {kIdcOutputGroup, ControlKind::GroupBox,
             T{"オブジェクト・モジュール・ファイル[-o](&O)", "&Object Module File[-o]"}(e), {7, 7, 246, 44}},
            {kIdcOutputLabel, ControlKind::Edit, "", {14, 19, 150, 10}, ui::kReadOnly | ui::kNoTabStop},
            {kIdcOutput, ControlKind::ComboEdit, "", {14, 31, 180, 12}},
            {kIdcOutputBrowse, ControlKind::Button, kBrowse(e), {198, 30, 48, 14}},
            {kIdcDebugGroup, ControlKind::GroupBox,
             T{"ディバグ情報の出力", "Debug Information"}(e), {7, 55, 246, 36}},
            {kIdcLocalSymbols, ControlKind::Check,
             T{"ローカル・シンボル情報[-g](&L)", "&Local Symbol Information[-g]"}(e), {14, 66, 230, 10}},
            {kIdcSourceDebug, ControlKind::Check,
             T{"アセンブラ・ソース・ディバグ情報[-ga](&D)", "Assembler Source &Debug Information[-ga]"}(e),
             {14, 78, 230, 10}},
            {kIdcErrorGroup, ControlKind::GroupBox, "", {7, 96, 246, 44}},
            {kIdcErrorList, ControlKind::Check,
             T{"エラー・リスト・ファイルの出力[-e](&E)", "&Error List File[-e]"}(e), {12, 95, 180, 10}},
            {kIdcErrorLabel, ControlKind::Edit, "", {14, 108, 150, 10}, ui::kReadOnly | ui::kNoTabStop},
            {kIdcErrorPath, ControlKind::ComboEdit, "", {14, 120, 180, 12}},
            {kIdcErrorBrowse, ControlKind::Button, T{"参照(&R)...", "B&rowse..."}(e), {198, 119, 48, 14}},
            {kIdcCommon, ControlKind::Check,
             T{"シリーズ共通オブジェクト指定[-common](&C)", "&Common Object for the Series[-common]"}(e),
             {7, 145, 246, 10}},
            {kIdcPreview1Label, ControlKind::Static, kPreviewLabel(e), {7, 159, 150, 8}},
            {kIdcPreview1, ControlKind::MultiEdit, "", {7, 169, 246, 24}, ui::kReadOnly},
        }};
}

// Each number field has its spin control one unit to the right in the same row: the columns field
// covers x 126 to 156 and its arrows start at 157. Move both together, and keep the two ids
// distinct, since the arrows are a separate control from the field. As on the first page, the
// check box that titles the outer group lies on the box's top border.
ui::DialogTemplate MakePage2(bool e) {
    return ui::DialogTemplate{
        .id = kTmplPage2 + (e ? kEn : 0), .caption = T{"出力２", "Output2"}(e), .cx = 260, .cy = 226,
        .controls = {
            {kIdcPrintGroup, ControlKind::GroupBox, "", {7, 8, 246, 172}},
            {kIdcPrint, ControlKind::Check,
             T{"アセンブル・リスト・ファイルの出力[-p](&P)", "Assemble List (&Print) File[-p]"}(e),
             {12, 7, 190, 10}},
            {kIdcPrintLabel, ControlKind::Edit, "", {14, 20, 150, 10}, ui::kReadOnly | ui::kNoTabStop},
            {kIdcPrintPath, ControlKind::ComboEdit, "", {14, 32, 180, 12}},
            {kIdcPrintBrowse, ControlKind::Button, kBrowse(e), {198, 31, 48, 14}},
            {kIdcAssembleList, ControlKind::Check,
             T{"アセンブル・リストの出力[-ka](&M)", "Asse&mble List[-ka]"}(e), {14, 50, 232, 10}},
            {kIdcSymbolList, ControlKind::Check,
             T{"シンボル・リストの出力[-ks](&S)", "&Symbol List[-ks]"}(e), {14, 62, 232, 10}},
            {kIdcCrossList, ControlKind::Check,
             T{"クロスレファレンス・リストの出力[-kx](&R)", "Cross &Reference List[-kx]"}(e),
             {14, 74, 232, 10}},
            {kIdcFormFeed, ControlKind::Check,
             T{"改ページ・コードの出力[-lf](&F)", "&Form Feed at the End[-lf]"}(e), {14, 86, 232, 10}},
            {kIdcColumnsLabel, ControlKind::Static,
             T{"１行文字数[-lw](&C)：", "&Columns per Line[-lw]:"}(e), {14, 104, 110, 8}},
            {kIdcColumns, ControlKind::Edit, "", {126, 102, 30, 12}, ui::kNumber},
            {kIdcColumnsSpin, ControlKind::Spin, "", {157, 102, 11, 12}},
            {kIdcLinesLabel, ControlKind::Static,
             T{"１ページ行数[-ll](&L)：", "&Lines per Page[-ll]:"}(e), {14, 118, 110, 8}},
            {kIdcLines, ControlKind::Edit, "", {126, 116, 30, 12}, ui::kNumber},
            {kIdcLinesSpin, ControlKind::Spin, "", {157, 116, 11, 12}},
            {kIdcTabLabel, ControlKind::Static,
             T{"タブ文字長[-lt](&T)：", "Expand &TAB Character[-lt]:"}(e), {14, 132, 110, 8}},
            {kIdcTab, ControlKind::Edit, "", {126, 130, 30, 12}, ui::kNumber},
            {kIdcTabSpin, ControlKind::Spin, "", {157, 130, 11, 12}},
            {kIdcHeaderLabel, ControlKind::Static,
             T{"ヘッダ出力の文字列[-lh](&E)：", "H&eader String[-lh]:"}(e), {14, 150, 160, 8}},
            {kIdcHeader, ControlKind::ComboEdit, "", {14, 160, 232, 12}},
            {kIdcPreview2Label, ControlKind::Static, kPreviewLabel(e), {7, 187, 150, 8}},
            {kIdcPreview2, ControlKind::MultiEdit, "", {7, 197, 246, 24}, ui::kReadOnly},
        }};
}

// Assembles the page in three steps: controls common to all series, then those of the given
// series, then the common lower part. Series 0 ends with 26 controls, series 10 with 28 and series
// 20 with 25. Page code must therefore know the series before it addresses a series-specific id.
ui::DialogTemplate MakeOthers(int series, bool e) {
    // Any number other than 10 or 20 takes the id of series 0, but the self-programming check box
    // below is added for exactly 0. Callers should pass only 0, 10 or 20, as the table in
    // `OthersTemplate` does.
    const int base = series == 10 ? kTmplOthers10 : series == 20 ? kTmplOthers20 : kTmplOthers0;
    std::vector<ui::ControlTemplate> c = {
        {kIdcIncludeLabel, ControlKind::Static,
         T{"インクルード・ファイル・パス[-i](&I)：", "&Include Search Path[-i]:"}(e), {7, 7, 180, 8}},
        {kIdcInclude, ControlKind::ComboEdit, "", {7, 17, 192, 12}},
        {kIdcIncludeEdit, ControlKind::Button, T{"編集(&E)...", "&Edit..."}(e), {203, 16, 50, 14}},
        {kIdcTempLabel, ControlKind::Static,
         T{"テンポラリ・ファイル・パス[-t](&T)：", "&Temporary File Path[-t]:"}(e), {7, 33, 180, 8}},
        {kIdcTemp, ControlKind::ComboEdit, "", {7, 43, 192, 12}},
        {kIdcTempBrowse, ControlKind::Button, T{"参照(&W)...", "Bro&wse..."}(e), {203, 42, 50, 14}},
        {kIdcKanjiGroup, ControlKind::GroupBox,
         T{"コメント中の漢字コード(&Z)：", "Kanji Code in Comments(&Z):"}(e), {7, 59, 120, 46}},
        {kIdcSjis, ControlKind::Radio, "SJIS[-zs]", {14, 70, 108, 10}, ui::kGroup},
        {kIdcEuc, ControlKind::Radio, "EUC[-ze]", {14, 81, 108, 10}},
        {kIdcNoKanji, ControlKind::Radio, T{"漢字コードなし[-zn]", "None[-zn]"}(e), {14, 92, 108, 10}},
    };
    // The area right of the kanji box, from x 133, is shared: series 10 puts this radio group
    // there, series 0 a single check box, and series 20 leaves it empty. The two variants overlap
    // in position, so they must stay exclusive.
    if (series == 10) {
        // Id -1 is for controls that no code looks up. Several controls of one template may carry
        // it, so a control that needs to be changed at run time must get an id of its own.
        c.push_back({-1, ControlKind::GroupBox,
                     T{"SFR周辺領域の変更(&C)", "&Change SFR Area"}(e), {133, 59, 120, 46}});
        // The group flag starts a new set of radio buttons. The radio buttons before it in the
        // list are the three kanji choices, and the two sets must be chosen independently.
        c.push_back({kIdcCs0, ControlKind::Radio, "LOCATION 0[-cs0]", {140, 70, 108, 10}, ui::kGroup});
        c.push_back({kIdcCs15, ControlKind::Radio, "LOCATION 0FH[-cs15]", {140, 81, 108, 10}});
        c.push_back({kIdcCsAuto, ControlKind::Radio, T{"自動[-csa]", "Auto[-csa]"}(e), {140, 92, 108, 10}});
    }
    if (series == 0)
        c.push_back({kIdcSelf, ControlKind::Check,
                     T{"セルフ・プログラミング指定[-self](&L)", "Se&lf Programming[-self]"}(e),
                     {133, 63, 120, 10}});
    // Starts at x 163 to clear the command file check box in the same band, which ends at 7 + 150
    // = 157.
    if (series != 10)
        c.push_back({kIdcDeleteSource, ControlKind::Button,
                     T{"ｿｰｽｵﾌﾟｼｮﾝの削除", "Delete Source Options"}(e), {163, 108, 90, 14}});
    // Kept apart from the first list so that the series controls can go in between. All positions
    // are fixed and nothing moves up when a series has fewer controls, so the page height is 260
    // for every series.
    const std::vector<ui::ControlTemplate> rest = {
        {kIdcCommandFile, ControlKind::Check,
         T{"コマンドファイルの作成(&U)", "&Use Command File"}(e), {7, 110, 150, 10}},
        {kIdcSymbolsLabel, ControlKind::Static,
         T{"シンボル定義[-d](&D)：", "Symbol &Definition[-d]:"}(e), {7, 124, 180, 8}},
        {kIdcSymbols, ControlKind::ComboEdit, "", {7, 134, 192, 12}},
        {kIdcSymbolsEdit, ControlKind::Button, T{"編集(&T)...", "Edi&t..."}(e), {203, 133, 50, 14}},
        {-1, ControlKind::Static,
         T{"パラメータ・ファイル[-f](&P)：", "&Parameter File[-f]:"}(e), {7, 150, 180, 8}},
        {kIdcParameterFile, ControlKind::ComboEdit, "", {7, 160, 192, 12}},
        {kIdcParameterBrowse, ControlKind::Button, T{"参照(&S)...", "Brow&se..."}(e), {203, 159, 50, 14}},
        {kIdcEtcLabel, ControlKind::Static, T{"その他のオプション(&O)：", "&Other Options:"}(e),
         {7, 176, 180, 8}},
        {kIdcEtc, ControlKind::ComboEdit, "", {7, 186, 246, 12}},
        {kIdcReset, ControlKind::Button, T{"リセット(&R)", "&Reset"}(e), {7, 203, 60, 14}},
        {kIdcReadData, ControlKind::Button, T{"ｵﾌﾟｼｮﾝ情報読込(&N)...", "Read Optio&n Data..."}(e),
         {71, 203, 90, 14}},
        {kIdcSaveData, ControlKind::Button, T{"ｵﾌﾟｼｮﾝ情報保存(&V)...", "Sa&ve Option Data..."}(e),
         {165, 203, 88, 14}},
        {kIdcPreview3Label, ControlKind::Static, kPreviewLabel(e), {7, 221, 150, 8}},
        {kIdcPreview3, ControlKind::MultiEdit, "", {7, 231, 246, 24}, ui::kReadOnly},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // The designated initialisers must follow the declaration order of the template's members. `c`
    // is not used again, so its controls are moved into the result.
    return ui::DialogTemplate{.id = base + (e ? kEn : 0), .caption = T{"その他", "Others"}(e),
                              .cx = 260, .cy = 260, .controls = std::move(c)};
}

// The source name field is empty here and must be filled before the dialog is shown. The button
// for all sources has its own id beside 1 for OK and 2 for Cancel, so the result can tell the
// three choices apart.
ui::DialogTemplate MakeScope(bool e) {
    return ui::DialogTemplate{
        .id = kTmplScope + (e ? kEn : 0), .caption = T{"アセンブラオプションの設定", "Assembler Options"}(e),
        .cx = 230, .cy = 62,
        .controls = {
            {kIdcScopeSource, ControlKind::Edit, "", {7, 7, 216, 12}, ui::kReadOnly},
            {-1, ControlKind::Static, T{"にオプションを設定します。", "set options to"}(e), {7, 23, 216, 8}},
            {kIdcScopeAll, ControlKind::Button,
             T{"全体のオプションの設定(&A)", "Set Options for &All"}(e), {7, 41, 100, 14}},
            {1, ControlKind::DefButton, "OK", {121, 41, 48, 14}},
            {2, ControlKind::Button, T{"キャンセル", "Cancel"}(e), {175, 41, 48, 14}},
        }};
}

// The four buttons match the four values of `SourceAnswer`: 1 is yes, 2 is no, and the two "to
// all" answers have their own ids. No uses the id that Cancel has in the other dialogs. The
// Japanese sentence runs around the source name, while the English question stands wholly above
// it, which is why the second English text is empty.
ui::DialogTemplate MakeSourceApply(bool e) {
    std::vector<ui::ControlTemplate> c = {
        {-1, ControlKind::Static,
         T{"変更内容を個別オプションを設定している",
           "Do you want to set your changed option for this source?"}(e), {7, 7, 266, 8}},
        {kIdcApplySource, ControlKind::Edit, "", {7, 18, 266, 12}, ui::kReadOnly},
        {-1, ControlKind::Static, T{"にも反映しますか? ", ""}(e), {7, 34, 266, 8}},
        {1, ControlKind::DefButton, T{"はい(&Y)", "&Yes"}(e), {7, 52, 62, 14}, ui::kGroup},
        {kIdYesToAll, ControlKind::Button, T{"全てはい", "Yes to &All"}(e), {75, 52, 62, 14}},
        {2, ControlKind::Button, T{"いいえ(&N)", "&No"}(e), {143, 52, 62, 14}},
        {kIdNoToAll, ControlKind::Button, T{"全ていいえ", "N&o to All"}(e), {211, 52, 62, 14}},
    };
    // Only the Japanese template has this button, and it starts hidden and disabled. Code that
    // addresses its id must allow for the English dialog having no such control.
    if (!e)
        c.push_back({kIdcApplyDetails, ControlKind::Button, "変更内容(&D)...", {211, 34, 62, 14},
                     ui::kHidden | ui::kDisabled});
    return ui::DialogTemplate{.id = kTmplSourceApply + (e ? kEn : 0),
                              .caption = T{"アセンブラオプションの設定", "Assembler Options"}(e),
                              .cx = 280, .cy = 74, .controls = std::move(c)};
}

// The list and the buttons use literal ids, which the dialog code must match. The ids do not
// follow the order on screen: from the top the buttons are 4, 7, 5, 6, 3, then 1 for OK and 2 for
// Cancel.
ui::DialogTemplate MakeOptionList(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOptionList + (e ? kEn : 0), .caption = T{"オプションの編集", "Edit Opiton"}(e),
        .cx = 300, .cy = 136,
        .controls = {
            {-1, ControlKind::Static, T{"リスト(&T)：", "LIST(&T):"}(e), {7, 7, 100, 8}},
            {1029, ControlKind::ListBox, "", {7, 17, 190, 112}, ui::kHScroll},
            {4, ControlKind::Button, T{"追加(&A)...", "&Add..."}(e), {203, 17, 90, 14}},
            {7, ControlKind::Button, T{"削除(&L)", "De&lete"}(e), {203, 34, 90, 14}},
            {5, ControlKind::Button, T{"上移動(&U)", "&Up"}(e), {203, 51, 90, 14}},
            {6, ControlKind::Button, T{"下移動(&D)", "&Down"}(e), {203, 68, 90, 14}},
            {3, ControlKind::Button, T{"サブディレクトリの追加(&S)", "Add &Sub Directory"}(e),
             {203, 85, 90, 14}},
            {1, ControlKind::DefButton, "OK", {203, 98, 90, 14}},
            {2, ControlKind::Button, T{"キャンセル", "Cancel"}(e), {203, 115, 90, 14}},
        }};
}

// One entry field without a label; the caption alone tells the user what to type. Its literal id
// 1030 must match the dialog code.
ui::DialogTemplate MakeAddOption(bool e) {
    return ui::DialogTemplate{
        .id = kTmplAddOption + (e ? kEn : 0), .caption = T{"オプションの追加", "Add Option"}(e),
        .cx = 220, .cy = 48,
        .controls = {
            {1030, ControlKind::Edit, "", {7, 7, 206, 12}},
            {1, ControlKind::DefButton, "OK", {109, 27, 50, 14}},
            {2, ControlKind::Button, T{"キャンセル", "Cancel"}(e), {163, 27, 50, 14}},
        }};
}

} // namespace

// The builder is a template argument, so each page gets its own instantiation of the helper. This
// fits only builders whose sole parameter is the language flag, so `OthersTemplate` needs a
// different way.
const ui::DialogTemplate& Page1Template(bool english) {
    return plugin::BilingualTemplate<MakePage1>(english);
}
const ui::DialogTemplate& Page2Template(bool english) {
    return plugin::BilingualTemplate<MakePage2>(english);
}
const ui::DialogTemplate& ScopeTemplate(bool english) {
    return plugin::BilingualTemplate<MakeScope>(english);
}
const ui::DialogTemplate& SourceApplyTemplate(bool english) {
    return plugin::BilingualTemplate<MakeSourceApply>(english);
}
const ui::DialogTemplate& OptionListTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOptionList>(english);
}
const ui::DialogTemplate& AddOptionTemplate(bool english) {
    return plugin::BilingualTemplate<MakeAddOption>(english);
}

// `series_index` is the series number itself (0, 10 or 20), not a column of the table. For
// example, 20 with `english` true selects `t[1][2]`, whose id is `kTmplOthers20 + kEn`.
const ui::DialogTemplate& OthersTemplate(int series_index, bool english) {
    // All six variants are built on the first call, and the language initialises this once even
    // with concurrent callers. Static storage keeps the returned references valid after the call.
    static const ui::DialogTemplate t[2][3] = {
        {MakeOthers(0, false), MakeOthers(10, false), MakeOthers(20, false)},
        {MakeOthers(0, true), MakeOthers(10, true), MakeOthers(20, true)}};
    // Any other number falls back to column 0, so the index stays within the table.
    return t[english ? 1 : 0][series_index == 10 ? 1 : series_index == 20 ? 2 : 0];
}

} // namespace q3v::raq3v0p
