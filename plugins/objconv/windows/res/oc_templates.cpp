#include "plugins/objconv/windows/res/oc_templates.h"

#include "plugins/framework/windows/res/bilingual.h"

namespace q3v::ocq3v0p {

namespace {

using ui::ControlKind;
constexpr int kEn = plugin::kEnglishOffset;
using T = plugin::BilingualText;
using plugin::kPreviewLabel;

const T kOutputName{"出力ファイル名：", "Output File Name:"};

ui::DialogTemplate MakeOutput1(int series, bool e) {
    const bool formats = series != 20; // the format group and "-zf"
    ui::DialogTemplate t{
        .id = kTmplOutput1 + series + (e ? kEn : 0),
        .caption = T{"出力１", "Output1"}(e),
        .cx = 299,
        .cy = formats ? 270 : 190,
        .controls = {
            {kIdcHexFile,
             ControlKind::Check,
             T{"HEX形式オブジェクト・モジュール・ファイルの出力[-o](&O)",
               "Create HEX F&ormat Object Module File[-o]"}(e),
             {7, 7, 285, 10}},
            {kIdcHexLabel, ControlKind::Static, kOutputName(e), {17, 22, 200, 8}},
            {kIdcHexPath, ControlKind::ComboEdit, "", {17, 33, 215, 12}},
            {kIdcHexBrowse,
             ControlKind::Button,
             T{"参照(&B)...", "&Browse..."}(e),
             {236, 32, 56, 14}},
            {kIdcFillGroup, ControlKind::GroupBox, "", {7, 53, 285, 62}},
            {kIdcFill,
             ControlKind::Check,
             T{"オブジェクト充てん[-u](&C)", "Object &Complement[-u]"}(e),
             {12, 52, 150, 10}},
            {kIdcFillValueLabel,
             ControlKind::Static,
             T{"充てん値：", "Value:"}(e),
             {17, 69, 60, 8}},
            {kIdcFillValue, ControlKind::Edit, "", {80, 67, 24, 12}},
            {kIdcFillValueUnit, ControlKind::Static, "H", {107, 69, 10, 8}},
            {kIdcStartLabel,
             ControlKind::Static,
             T{"ｽﾀｰﾄ･ｱﾄﾞﾚｽ：", "Start Address:"}(e),
             {17, 84, 60, 8}},
            {kIdcStart, ControlKind::Edit, "", {80, 82, 44, 12}},
            {kIdcStartUnit, ControlKind::Static, "H", {127, 84, 10, 8}},
            {kIdcSizeLabel, ControlKind::Static, T{"サイズ：", "Size:"}(e), {17, 99, 60, 8}},
            {kIdcSize, ControlKind::Edit, "", {80, 97, 44, 12}},
            {kIdcSizeUnit, ControlKind::Static, "H", {127, 99, 10, 8}},
        }};
    int y = 121;
    if (formats) {
        t.controls.push_back({kIdcFormatGroup,
                              ControlKind::GroupBox,
                              T{"HEX形式(&X)", "HE&X Format"}(e),
                              {7, y, 285, 70}});
        const T names[] = {
            {"ｲﾝﾃﾙ標準HEX形式[-ki]", "Intel Standard HEX Format[-ki]"},
            {"ｲﾝﾃﾙ拡張HEX形式[-kie]", "Intel Expanded HEX Format[-kie]"},
            {"拡張ﾃｯｸ形式[-kt]", "Expanded Tektronix Format[-kt]"},
            {"ﾓﾄﾛｰﾗSﾀｲﾌﾟ形式(ｽﾀﾝﾀﾞｰﾄﾞ･ｱﾄﾞﾚｽ)[-km]",
             "Motorola S Type Format (Standard Address)[-km]"},
            {"ﾓﾄﾛｰﾗSﾀｲﾌﾟ形式(32ﾋﾞｯﾄ･ｱﾄﾞﾚｽ)[-kme]", "Motorola S Type Format (32bit Address)[-kme]"},
        };
        for (int i = 0; i < 5; ++i)
            t.controls.push_back({kIdcFormat0 + i,
                                  ControlKind::Radio,
                                  names[i](e),
                                  {14, y + 12 + 11 * i, 270, 10},
                                  i == 0 ? ui::kGroup : 0u});
        y += 76;
    }
    t.controls.push_back(
        {kIdcSort,
         ControlKind::Check,
         T{"オブジェクトアドレス順ソート[-r](&R)", "Sort by Object Add&ress[-r]"}(e),
         {7, y, 285, 10},
         ui::kGroup});
    y += 13;
    if (formats) {
        t.controls.push_back({kIdcSplit,
                              ControlKind::Check,
                              T{"フラッシュROM内蔵製品用ファイル分割出力[-zf](&F)",
                                "Divide the File for &Flash ROM Products[-zf]"}(e),
                              {7, y, 285, 10}});
        y += 13;
    }
    t.controls.push_back(
        {kIdcPreview1Label, ControlKind::Static, kPreviewLabel(e), {7, y + 4, 200, 8}});
    t.controls.push_back(
        {kIdcPreview1, ControlKind::MultiEdit, "", {7, y + 14, 285, 32}, ui::kReadOnly});
    return t;
}

ui::DialogTemplate MakeOutput2(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOutput2 + (e ? kEn : 0),
        .caption = T{"出力２", "Output2"}(e),
        .cx = 299,
        .cy = 190,
        .controls = {
            {kIdcSymbols,
             ControlKind::Check,
             T{"シンボル・テーブル・ファイルの出力[-s](&S)", "Create &Symbol Table File[-s]"}(e),
             {7, 7, 285, 10}},
            {kIdcSymbolsLabel, ControlKind::Static, kOutputName(e), {17, 22, 200, 8}},
            {kIdcSymbolsPath, ControlKind::ComboEdit, "", {17, 33, 215, 12}},
            {kIdcSymbolsBrowse,
             ControlKind::Button,
             T{"参照(&B)...", "&Browse..."}(e),
             {236, 32, 56, 14}},
            {kIdcErrors,
             ControlKind::Check,
             T{"エラー・リスト・ファイルの出力[-e](&E)", "Create &Error List File[-e]"}(e),
             {7, 57, 285, 10}},
            {kIdcErrorsLabel, ControlKind::Static, kOutputName(e), {17, 72, 200, 8}},
            {kIdcErrorsPath, ControlKind::ComboEdit, "", {17, 83, 215, 12}},
            {kIdcErrorsBrowse,
             ControlKind::Button,
             T{"参照(&R)...", "B&rowse..."}(e),
             {236, 82, 56, 14}},
            {kIdcPreview2Label, ControlKind::Static, kPreviewLabel(e), {7, 112, 200, 8}},
            {kIdcPreview2, ControlKind::MultiEdit, "", {7, 122, 285, 48}, ui::kReadOnly},
        }};
}

ui::DialogTemplate MakeOthers(bool e) {
    return ui::DialogTemplate{
        .id = kTmplOthers + (e ? kEn : 0),
        .caption = T{"その他", "Others"}(e),
        .cx = 299,
        .cy = 190,
        .controls = {
            {kIdcCommandFile,
             ControlKind::Check,
             T{"コマンドファイルの作成(&U)", "&Use Command File"}(e),
             {7, 7, 285, 10}},
            {kIdcParameterLabel,
             ControlKind::Static,
             T{"パラメータ・ファイル[-f](&P)：", "&Parameterfile[-f]:"}(e),
             {7, 25, 285, 8}},
            {kIdcParameterFile, ControlKind::ComboEdit, "", {7, 36, 225, 12}},
            {kIdcParameterBrowse,
             ControlKind::Button,
             T{"参照(&B)...", "&Browse..."}(e),
             {236, 35, 56, 14}},
            {kIdcEtcLabel,
             ControlKind::Static,
             T{"その他のオプション(&O)：", "&Other Options:"}(e),
             {7, 58, 285, 8}},
            {kIdcEtc, ControlKind::ComboEdit, "", {7, 69, 285, 12}},
            {kIdcReset, ControlKind::Button, T{"リセット(&R)", "&Reset"}(e), {7, 92, 70, 14}},
            {kIdcReadData,
             ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報読込(&E)...", "Option data r&ead..."}(e),
             {118, 92, 85, 14}},
            {kIdcSaveData,
             ControlKind::Button,
             T{"ｵﾌﾟｼｮﾝ情報保存(&S)...", "Option data &save..."}(e),
             {207, 92, 85, 14}},
            {kIdcPreview3Label, ControlKind::Static, kPreviewLabel(e), {7, 112, 200, 8}},
            {kIdcPreview3, ControlKind::MultiEdit, "", {7, 122, 285, 48}, ui::kReadOnly},
        }};
}

ui::DialogTemplate MakeOutput1Series0(bool e) {
    return MakeOutput1(0, e);
}
ui::DialogTemplate MakeOutput1Series10(bool e) {
    return MakeOutput1(10, e);
}
ui::DialogTemplate MakeOutput1Series20(bool e) {
    return MakeOutput1(20, e);
}

} // namespace

const ui::DialogTemplate& Output1Template(int series, bool english) {
    if (series == 10) return plugin::BilingualTemplate<MakeOutput1Series10>(english);
    if (series == 20) return plugin::BilingualTemplate<MakeOutput1Series20>(english);
    return plugin::BilingualTemplate<MakeOutput1Series0>(english);
}
const ui::DialogTemplate& Output2Template(bool english) {
    return plugin::BilingualTemplate<MakeOutput2>(english);
}
const ui::DialogTemplate& OthersTemplate(bool english) {
    return plugin::BilingualTemplate<MakeOthers>(english);
}

} // namespace q3v::ocq3v0p
