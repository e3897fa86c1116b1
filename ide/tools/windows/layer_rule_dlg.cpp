#include "ide/tools/windows/layer_rule_dlg.h"

#include "ide/tools/windows/source_tool_strings.h"
#include "ide/util/windows/qlw_hint_button.h"

#include <QFontDatabase>
#include <QLabel>

namespace q3v::ide::tools {

using ui::ControlKind;

const std::array<LayerRuleRow, kLayerRuleCount>& LayerRuleRows() {
    static const std::array<LayerRuleRow, kLayerRuleCount> kRows = {{
        {1173, "if文(&I)", "If",
         "> if( FALSE == bMode )\r\n    * {\r\n    *     SetWindowText( Str );\r\n    * }\r\n> "
         "else\r\n    * {\r\n    *     Str = GetText( );\r\n    * }"},
        {1174, "switch文(&S)", "Switch",
         "> switch( state )\r\n    * {\r\n    * case D1 :\r\n    *     state = D2;\r\n    *     "
         "break;\r\n    * case D2 :\r\n    *     state = D1;\r\n    *     break;\r\n    * default "
         ":\r\n    *     state = D0;\r\n    *     break;\r\n    * }"},
        {1178, "case, default文(&A)", "Case",
         "* switch( state )\r\n*{\r\n>    case D1 :\r\n        *     state = D2;\r\n        *     "
         "break;\r\n>    case D2 :\r\n        *     state = D1;\r\n        *     break;\r\n>    "
         "default :\r\n        *     state = D0;\r\n        *     break;\r\n*}"},
        {1003, "for文(&F)", "For",
         "> for( cnt = 0 ; cnt < 5 ; cnt++ )\r\n    * {\r\n    *     SetText( buf );\r\n    *     "
         "ShowMsg( );\r\n    *     BufClr(buf);\r\n    * }"},
        {1006, "while文(&W)", "While",
         "> while( buf[nCnt] != NULL )\r\n    * {\r\n    *     SetText( buf );\r\n    *     "
         "nCnt++;\r\n    * }"},
        {1005, "do while文(&D)", "Do",
         "> do\r\n    * {\r\n    *     SetText( buf );\r\n    *     nCnt++;\r\n    * } while ( "
         "nCnt < MAX );"},
        {1176, "const文(&O)", "Const",
         "> const unsigned char data[] = \r\n    * {\r\n    *    0x00, 0x01, 0x02,\r\n    *    "
         "0x03, 0x04, 0x05\r\n    * };"},
        {1177, "struct文(&T)", "Struct",
         "> struct Time\r\n    * {\r\n    *    unsigned char hour;\r\n    *    unsigned char "
         "min;\r\n    *    unsigned char sec;\r\n    * };"},
        {1175, "関数定義行(&C)", "Func",
         "> int main(void)\r\n    * {\r\n    *     hw_init( );\r\n    *     ShowMsg( Init );\r\n  "
         "  *     Start( );\r\n    * }"},
        {1179, "条件付きｺﾝﾊﾟｲﾙ(&P)", "Ifdef",
         "> #ifdef _Mode\r\n    * if( mode == DEBACK )\r\n    *     mode++;\r\n* #endif\r\n*\r\n> "
         "#if FLAG == 0\r\n     * dwMode = INIT;\r\n> #else\r\n    * dwMode++;\r\n    * if(dwMode > "
         "MAXMODE)\r\n    *    dwMode = INIT;\r\n* #endif"},
    }};
    return kRows;
}

namespace {

ui::DialogTemplate LayerRuleTemplate() {
    ui::DialogTemplate t{.id = kIddLayerRule, .caption = "階層化ﾙｰﾙの設定", .cx = 340, .cy = 206};
    t.controls.push_back({-1, ControlKind::GroupBox, "階層化ﾙｰﾙの設定", {7, 7, 104, 160}});
    int y = 20;
    for (const LayerRuleRow& r : LayerRuleRows()) {
        t.controls.push_back({r.id, ControlKind::Check, r.label, {14, y, 94, 10}});
        y += 14;
    }
    t.controls.push_back({-1, ControlKind::GroupBox, "階層化ﾙｰﾙ適用後のﾌﾟﾚﾋﾞｭｰ", {118, 7, 215, 160}});
    t.controls.push_back({kIdcLayerPreview, ControlKind::Static, "", {125, 19, 204, 144}});
    t.controls.push_back({kIdcLayerRangeOnly, ControlKind::Check, "範囲指定部分のみ階層化する(&L)", {7, 172, 150, 10}});
    t.controls.push_back({1, ControlKind::DefButton, "OK", {173, 186, 50, 14}, ui::kGroup});
    t.controls.push_back({2, ControlKind::Button, "ｷｬﾝｾﾙ", {228, 186, 50, 14}});
    t.controls.push_back({9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {283, 186, 50, 14}});
    return t;
}

const ui::DialogTemplate kLayerRuleTemplate = LayerRuleTemplate();

QString ShownSample(const char* sample) {
    return QString::fromUtf8(sample).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

CLayerRuleDlg::CLayerRuleDlg(QWidget* parent) : CQlwDialog(kLayerRuleTemplate, parent) {
    RegisterSourceToolStrings();
    set_help_context(kHelpLayerRule);
}

bool CLayerRuleDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    for (const LayerRuleRow& r : LayerRuleRows())
        if (QWidget* box = Item(r.id)) new CQlwHintBinding(box, this, ShownSample(r.sample));
    if (auto* preview = ItemAs<QLabel>(kIdcLayerPreview)) {
        // The samples line up by blanks.
        preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (m_fromOpenDialog) {
        ShowItem(kIdcLayerRangeOnly, false);
        if (m_markedRange) *m_markedRange = false;
        m_rangeOnly = 0;
    } else {
        EnableItem(kIdcLayerRangeOnly, m_markedRange && *m_markedRange);
    }
    UpdateData(false);
    CenterWindow();
    return true;
}

void CLayerRuleDlg::DoDataExchange(ui::DataExchange& dx) {
    for (const LayerRuleRow& r : LayerRuleRows()) {
        const LayerRuleKey* key = FindLayerRuleKey(r.key);
        if (!key) continue;
        int on = m_rules.*key->rule ? 1 : 0;
        ui::DdxCheck(dx, r.id, on);
        m_rules.*key->rule = on != 0;
    }
    ui::DdxCheck(dx, kIdcLayerRangeOnly, m_rangeOnly);
}

} // namespace q3v::ide::tools
