#include "plugins/linker/windows/res/lk_templates.h"

#include "plugins/framework/windows/res/bilingual.h"

namespace q3v::lkq3v0p {

namespace {

using ui::ControlKind;
constexpr int kEn = plugin::kEnglishOffset;
using T = plugin::BilingualText;

using plugin::kPreviewLabel;
const T kFileName{"出力ファイル名：", "Output File Name:"};

int SeriesSlot(int series_index) { return series_index == 10 ? 1 : series_index == 20 ? 2 : 0; }

ui::DialogTemplate MakeOutput1(int series, bool e) {
    std::vector<ui::ControlTemplate> c = {
        {kIdcLoadGroup, ControlKind::GroupBox,
         T{"ロード・モジュール・ファイル[-o](&O)", "L&oad Module File[-o]"}(e), {7, 7, 246, 42}},
        {kIdcLoadLabel, ControlKind::Static, kFileName(e), {14, 19, 150, 8}},
        {kIdcLoad, ControlKind::ComboEdit, "", {14, 30, 180, 12}},
        {kIdcLoadBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e), {198, 29, 48, 14}},
        {kIdcDebugInfo, ControlKind::Check,
         T{"ディバグ情報の出力[-g](&S)", "Output &Symbol Information[-g]"}(e), {7, 54, 246, 10}},
        {kIdcErrorGroup, ControlKind::GroupBox, "", {7, 70, 246, 42}},
        {kIdcErrorList, ControlKind::Check,
         T{"エラー・リスト・ファイルの出力[-e](&E)", "Create &Error List File[-e]"}(e),
         {12, 69, 180, 10}},
        {kIdcErrorLabel, ControlKind::Static, kFileName(e), {14, 82, 150, 8}},
        {kIdcErrorPath, ControlKind::ComboEdit, "", {14, 93, 180, 12}},
        {kIdcErrorBrowse, ControlKind::Button, T{"参照(&R)...", "B&rowse..."}(e), {198, 92, 48, 14}},
    };
    int y = 118;
    if (series == 0) {
        const std::vector<ui::ControlTemplate> debug = {
            {-1, ControlKind::GroupBox, "", {7, 116, 246, 26}},
            {kIdcOnChip, ControlKind::Check, T{"オンチップ・ディバグ[-go](&C)", "On-&Chip Debug[-go]"}(e),
             {14, 126, 110, 10}},
            {kIdcOnChipSize, ControlKind::Check, T{"サイズ(&Z)：", "SI&ZE:"}(e), {128, 126, 50, 10}},
            {kIdcOnChipValue, ControlKind::Edit, "", {180, 124, 40, 12}},
            {kIdcOnChipUnit, ControlKind::Static, T{"バイト", "bytes"}(e), {223, 126, 28, 8}},
            {-1, ControlKind::GroupBox, "", {7, 144, 246, 26}},
            {kIdcSecurity, ControlKind::Check, T{"セキュリティ ID[-gi](&I)", "Security &ID[-gi]"}(e),
             {14, 154, 100, 10}},
            {kIdcSecurityLabel, ControlKind::Static, "ID：", {116, 155, 14, 8}},
            {kIdcSecurityValue, ControlKind::Edit, "", {131, 152, 104, 12}},
            {kIdcSecurityUnit, ControlKind::Static, "H", {238, 155, 10, 8}},
        };
        c.insert(c.end(), debug.begin(), debug.end());
        y = 176;
    }
    c.push_back({kIdcPreview1Label, ControlKind::Static, kPreviewLabel(e), {7, y, 150, 8}});
    c.push_back({kIdcPreview1, ControlKind::MultiEdit, "", {7, y + 10, 246, 36}, ui::kReadOnly});
    return ui::DialogTemplate{.id = kTmplOutput1 + series + (e ? kEn : 0),
                              .caption = T{"出力１", "Output1"}(e), .cx = 260, .cy = y + 52,
                              .controls = std::move(c)};
}

ui::DialogTemplate MakeOutput2(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOutput2 + (e ? kEn : 0), .caption = T{"出力２", "Output2"}(e), .cx = 260, .cy = 190,
        .controls = {
            {kIdcLinkGroup, ControlKind::GroupBox, "", {7, 8, 246, 128}},
            {kIdcLinkList, ControlKind::Check,
             T{"リンク・リスト・ファイルの出力[-p](&P)", "Create Link Ma&p File[-p]"}(e), {12, 7, 190, 10}},
            {kIdcLinkLabel, ControlKind::Static, kFileName(e), {14, 20, 150, 8}},
            {kIdcLinkPath, ControlKind::ComboEdit, "", {14, 31, 180, 12}},
            {kIdcLinkBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e), {198, 30, 48, 14}},
            {kIdcMapList, ControlKind::Check, T{"マップ・リストの出力[-km](&M)", "Output &Map List[-km]"}(e),
             {14, 49, 232, 10}},
            {kIdcDirectiveImage, ControlKind::Check,
             T{"リンク・ディレクティブ・ファイルの出力[-kd](&D)", "Output &Directive File Image[-kd]"}(e),
             {14, 61, 232, 10}},
            {kIdcPublicList, ControlKind::Check,
             T{"パブリック・シンボル・リストの出力[-kp](&U)", "Output P&ublic Symbol List[-kp]"}(e),
             {14, 73, 232, 10}},
            {kIdcLocalList, ControlKind::Check,
             T{"ローカル・シンボル・リストの出力[-kl](&O)", "Output L&ocal Symbol List[-kl]"}(e),
             {14, 85, 232, 10}},
            {kIdcFormFeed, ControlKind::Check,
             T{"改ページ・コードの出力[-lf](&F)", "Add &Form Feed at End of List File[-lf]"}(e),
             {14, 97, 232, 10}},
            {kIdcLinesLabel, ControlKind::Static, T{"１ページ行数[-ll](&L)：", "&Lines per Page[-ll]:"}(e),
             {14, 115, 110, 8}},
            {kIdcLines, ControlKind::Edit, "", {126, 113, 34, 12}, ui::kNumber},
            {kIdcLinesSpin, ControlKind::Spin, "", {161, 113, 11, 12}},
            {kIdcPreview2Label, ControlKind::Static, kPreviewLabel(e), {7, 142, 150, 8}},
            {kIdcPreview2, ControlKind::MultiEdit, "", {7, 152, 246, 36}, ui::kReadOnly},
        }};
}

ui::DialogTemplate MakeLibrary(bool e) {
    return ui::DialogTemplate{
        .id = kTmplLibrary + (e ? kEn : 0), .caption = T{"ライブラリ", "Library"}(e), .cx = 260, .cy = 130,
        .controls = {
            {kIdcLibraryLabel, ControlKind::Static,
             T{"ライブラリ・ファイル[-b](&B)：", "Li&brary File[-b]:"}(e), {7, 7, 200, 8}},
            {kIdcLibrary, ControlKind::ComboEdit, "", {7, 18, 192, 12}},
            {kIdcLibraryEdit, ControlKind::Button, T{"編集(&E)...", "&Edit..."}(e), {203, 17, 50, 14}},
            {kIdcSearchLabel, ControlKind::Static,
             T{"ライブラリ・ファイル読み込みパス[-i](&I)：", "L&ibrary File Search Path[-i]:"}(e),
             {7, 38, 200, 8}},
            {kIdcSearch, ControlKind::ComboEdit, "", {7, 49, 192, 12}},
            {kIdcSearchEdit, ControlKind::Button, T{"編集(&D)...", "E&dit..."}(e), {203, 48, 50, 14}},
            {kIdcPreview3Label, ControlKind::Static, kPreviewLabel(e), {7, 80, 150, 8}},
            {kIdcPreview3, ControlKind::MultiEdit, "", {7, 90, 246, 36}, ui::kReadOnly},
        }};
}

ui::DialogTemplate MakeOthers(int series, bool e) {
    std::vector<ui::ControlTemplate> c = {
        {kIdcDirectiveLabel, ControlKind::Static,
         T{"ディレクティブ・ファイル[-d](&D)：", "&Directive File[-d]:"}(e), {7, 7, 180, 8}},
        {kIdcDirective, ControlKind::ComboEdit, "", {7, 17, 192, 12}},
        {kIdcDirectiveBrowse, ControlKind::Button, T{"参照(&B)...", "&Browse..."}(e), {203, 16, 50, 14}},
        {kIdcTempLabel, ControlKind::Static,
         T{"テンポラリ・ファイル・パス[-t](&T)：", "&Temporary Directory[-t]:"}(e), {7, 33, 180, 8}},
        {kIdcTemp, ControlKind::ComboEdit, "", {7, 43, 192, 12}},
        {kIdcTempBrowse, ControlKind::Button, T{"参照(&R)...", "B&rowse..."}(e), {203, 42, 50, 14}},
        {kIdcStack, ControlKind::Check,
         T{"スタック解決用シンボルの生成[-s](&S)", "Create &Stack Symbol[-s]"}(e), {7, 60, 150, 10}},
        {kIdcAreaLabel, ControlKind::Static, T{"領域名(&N)：", "Area &Name:"}(e), {160, 61, 44, 8}},
        {kIdcArea, ControlKind::ComboEdit, "", {203, 59, 50, 12}},
        {kIdcWarningLabel, ControlKind::Static,
         T{"ワーニング・レベル[-w](&W)：", "&Warning Level[-w]:"}(e), {7, 77, 110, 8}},
        {kIdcWarning, ControlKind::Edit, "", {120, 75, 20, 12}, ui::kNumber},
        {kIdcWarningSpin, ControlKind::Spin, "", {141, 75, 11, 12}},
    };
    if (series != 20) {
        c.push_back({kIdcFlashLabel, ControlKind::Static,
                     T{"フラッシュＲＯＭ内蔵製品用フラッシュ・スタート・アドレス[-zb](&F)：",
                       "&Flash Start Address for the Product with Flash ROM[-zb]:"}(e),
                     {7, 93, 200, 8}});
        c.push_back({kIdcFlash, ControlKind::Edit, "", {207, 91, 34, 12}});
        c.push_back({kIdcFlashUnit, ControlKind::Static, "H", {244, 93, 9, 8}});
    }
    const std::vector<ui::ControlTemplate> rest = {
        {kIdcCommandFile, ControlKind::Check, T{"コマンドファイルの作成(&U)", "&Use Command File"}(e),
         {7, 109, 150, 10}},
        {kIdcParameterLabel, ControlKind::Static,
         T{"パラメータ・ファイル[-f](&P)：", "&Parameterfile[-f]:"}(e), {7, 123, 180, 8}},
        {kIdcParameterFile, ControlKind::ComboEdit, "", {7, 133, 192, 12}},
        {kIdcParameterBrowse, ControlKind::Button, T{"参照(&O)...", "Br&owse..."}(e), {203, 132, 50, 14}},
        {kIdcEtcLabel, ControlKind::Static, T{"その他のオプション(&H)：", "Ot&her options:"}(e),
         {7, 149, 180, 8}},
        {kIdcEtc, ControlKind::ComboEdit, "", {7, 159, 246, 12}, ui::kSort},
        {kIdcReset, ControlKind::Button, T{"リセット(&E)", "R&eset"}(e), {7, 177, 60, 14}},
        {kIdcReadData, ControlKind::Button, T{"ｵﾌﾟｼｮﾝ情報読込(&I)...", "Opt&ion data read..."}(e),
         {71, 177, 90, 14}},
        {kIdcSaveData, ControlKind::Button, T{"ｵﾌﾟｼｮﾝ情報保存(&V)...", "Option data sa&ve..."}(e),
         {165, 177, 88, 14}},
        {kIdcPreview4Label, ControlKind::Static, kPreviewLabel(e), {7, 196, 150, 8}},
        {kIdcPreview4, ControlKind::MultiEdit, "", {7, 206, 246, 36}, ui::kReadOnly},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return ui::DialogTemplate{.id = kTmplOthers + series + (e ? kEn : 0),
                              .caption = T{"その他", "Others"}(e), .cx = 260, .cy = 246,
                              .controls = std::move(c)};
}

ui::DialogTemplate MakeListEdit(bool e) {
    return ui::DialogTemplate{
        .id = kTmplListEdit + (e ? kEn : 0), .caption = T{"オプションの編集", "Edit Option"}(e),
        .cx = 300, .cy = 136,
        .controls = {
            {-1, ControlKind::Static, T{"リスト(&T)：", "LIST(&T):"}(e), {7, 7, 100, 8}},
            {kIdcListEntries, ControlKind::ListBox, "", {7, 17, 190, 112}, ui::kHScroll},
            {kIdcListAdd, ControlKind::Button, T{"追加(&A)...", "&Add..."}(e), {203, 17, 90, 14}},
            {kIdcListDelete, ControlKind::Button, T{"削除(&L)", "De&lete"}(e), {203, 34, 90, 14}},
            {kIdcListUp, ControlKind::Button, T{"上移動(&U)", "&Up"}(e), {203, 51, 90, 14}},
            {kIdcListDown, ControlKind::Button, T{"下移動(&D)", "&Down"}(e), {203, 68, 90, 14}},
            {kIdcListSubfolders, ControlKind::Button,
             T{"サブディレクトリの追加(&S)", "Add &Sub Directory"}(e), {203, 85, 90, 14}},
            {1, ControlKind::DefButton, "OK", {203, 98, 90, 14}},
            {2, ControlKind::Button, T{"キャンセル", "Cancel"}(e), {203, 115, 90, 14}},
        }};
}

} // namespace

const ui::DialogTemplate& Output1Template(int series_index, bool english) {
    static const ui::DialogTemplate t[2][3] = {
        {MakeOutput1(0, false), MakeOutput1(10, false), MakeOutput1(20, false)},
        {MakeOutput1(0, true), MakeOutput1(10, true), MakeOutput1(20, true)}};
    return t[english ? 1 : 0][SeriesSlot(series_index)];
}
const ui::DialogTemplate& Output2Template(bool english) {
    return plugin::BilingualTemplate<MakeOutput2>(english);
}
const ui::DialogTemplate& LibraryTemplate(bool english) {
    return plugin::BilingualTemplate<MakeLibrary>(english);
}
const ui::DialogTemplate& ListEditTemplate(bool english) {
    return plugin::BilingualTemplate<MakeListEdit>(english);
}

const ui::DialogTemplate& OthersTemplate(int series_index, bool english) {
    static const ui::DialogTemplate t[2][3] = {
        {MakeOthers(0, false), MakeOthers(10, false), MakeOthers(20, false)},
        {MakeOthers(0, true), MakeOthers(10, true), MakeOthers(20, true)}};
    return t[english ? 1 : 0][SeriesSlot(series_index)];
}

} // namespace q3v::lkq3v0p
