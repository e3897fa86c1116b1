#include "ide/tools/windows/level_dlg.h"

#include "ide/util/messages.h"
#include "ui/core/prompt.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

ui::DialogTemplate LevelTemplate(bool open) {
    return {
        .id = open ? kIddOpenLevel : kIddCloseLevel,
        .caption = open ? "指定階層まで開く" : "指定階層までたたむ",
        .cx = 200,
        .cy = 62,
        .controls = {
            {-1, ControlKind::Static, "階層数(&L) :", {7, 9, 44, 8}},
            {kIdcLevel, ControlKind::Spin, "", {54, 7, 40, 12}, ui::kNumber},
            {-1, ControlKind::Static, "階層数の有効範囲  1 - 127", {7, 26, 120, 8}},
            {kIdcBelowCaret, ControlKind::Check, "ｷｬﾚｯﾄ行の下位階層に限定する(&C)", {7, 42, 130, 10}},
            {1, ControlKind::DefButton, "OK", {144, 6, 50, 14}, ui::kGroup},
            {2, ControlKind::Button, "ｷｬﾝｾﾙ", {144, 24, 50, 14}},
            {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {144, 42, 50, 14}},
        }};
}

const ui::DialogTemplate kOpenLevelTemplate = LevelTemplate(true);
const ui::DialogTemplate kCloseLevelTemplate = LevelTemplate(false);

const ui::DialogTemplate kWhatsNewTemplate = {
    .id = kIddWhatsNew,
    .caption = "Orvex",
    .cx = 260,
    .cy = 170,
    .controls = {
        {kIdcWhatsNewTitle, ControlKind::Static, "What's New!!", {7, 7, 246, 20}},
        {kIdcWhatsNewText, ControlKind::MultiEdit, "", {7, 30, 246, 112}, ui::kReadOnly},
        {1, ControlKind::DefButton, "OK", {105, 149, 50, 14}},
    }};

} // namespace

CLevelDlg::CLevelDlg(bool open, QWidget* owner)
    : CQlwDialog(open ? kOpenLevelTemplate : kCloseLevelTemplate, owner) {
    util::RegisterStrings();
    set_help_context(open ? 5210 : 5220);
}

bool CLevelDlg::OnInitDialog() {
    CenterWindow();
    if (auto* spin = ItemAs<QSpinBox>(kIdcLevel)) {
        // Three digits: a typed level outside 1 to 127 reaches the check.
        spin->setRange(0, 999);
    }
    return CQlwDialog::OnInitDialog();
}

void CLevelDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxText(dx, kIdcLevel, m_level);
    ui::DdxCheck(dx, kIdcBelowCaret, m_belowCaret);
    if (dx.save() && !dx.failed() && (m_level < kMinLevel || m_level > kMaxLevel)) {
        ui::Prompt(::kMsgNumberRange, {std::to_string(kMinLevel), std::to_string(kMaxLevel)},
                   ui::kMbOk | ui::kMbIconExclamation);
        dx.Fail(kIdcLevel);
    }
}

CWhatsNewDlg::CWhatsNewDlg(QWidget* owner) : CQlwDialog(kWhatsNewTemplate, owner) {}

bool CWhatsNewDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    m_font = QFont("Times New Roman", 26, QFont::Bold, true);
    m_font.setStyleHint(QFont::SansSerif);
    if (QWidget* title = Item(kIdcWhatsNewTitle)) {
        title->setFont(m_font);
        title->setMinimumHeight(QFontMetrics(m_font).height());
    }
    if (auto* edit = ItemAs<QPlainTextEdit>(kIdcWhatsNewText)) edit->setPlainText(QString::fromStdString(m_text));
    else SetItemText(kIdcWhatsNewText, m_text);
    return true;
}

} // namespace q3v::ide::tools
