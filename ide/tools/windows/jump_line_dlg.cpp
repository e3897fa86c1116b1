/*
 * Turns the text of one field into a line number. Typing, the arrows and OK all read the field
 * through LeadingLineNumber, so they agree on what a partly numeric entry means. OnOK copies the
 * field into m_line and leaves the limited result in m_chosen.
 */
#include "ide/tools/windows/jump_line_dlg.h"

#include "ide/tools/windows/find_templates.h"

#include <QLineEdit>
#include <QScrollBar>

namespace q3v::ide::tools {

int LeadingLineNumber(const std::string& text) {
    int n = 0;
    // Nine digits stay below 1,000,000,000, so n cannot overflow; "12ab" gives 12 and "-5" gives
    // 0.
    for (size_t i = 0; i < text.size() && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i)
        n = n * 10 + (text[i] - '0');
    return n;
}

CJumpLineDlg::CJumpLineDlg(int lineCount, QWidget* owner)
    : CQlwDialog(kJumpLineTemplate, owner), m_lineCount(lineCount) {
    set_help_context(kJumpLineHelpTopic);
    OnNotify(kIdcJumpLine, ui::kEnChange, [this] { UpdateOk(); });
}

bool CJumpLineDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    // The arrows: a scroll bar whose up arrow adds one and down arrow takes one away.
    auto* bar = new QScrollBar(Qt::Vertical);
    // Resting at 1 leaves room for a step either way; the handler puts the slider back there each
    // time.
    bar->setRange(0, 2);
    bar->setValue(1);
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub) SpinUp();
        else if (action == QAbstractSlider::SliderSingleStepAdd) SpinDown();
        bar->setSliderPosition(1);
    });
    SubclassItem(kIdcJumpSpin, bar);
    CenterWindow();
    EnableItem(1, false);
    if (auto* e = ItemAs<QLineEdit>(kIdcJumpLine)) e->setMaxLength(7);
    SetItemText(kIdcJumpLineCount, std::to_string(m_lineCount));
    return true;
}

void CJumpLineDlg::DoDataExchange(ui::DataExchange& dx) { ui::DdxText(dx, kIdcJumpLine, m_line); }

void CJumpLineDlg::UpdateOk() {
    const int n = LeadingLineNumber(ItemText(kIdcJumpLine));
    EnableItem(1, n >= 1 && n <= kJumpLineMax);
}

// An empty field counts as 0, so up gives 1 and down the last line.
void CJumpLineDlg::Step(int delta) {
    int n = LeadingLineNumber(ItemText(kIdcJumpLine)) + delta;
    if (n > m_lineCount) n = 1;
    if (n < 1) n = m_lineCount;
    SetItemText(kIdcJumpLine, std::to_string(n));
    EnableItem(1, true);
}

void CJumpLineDlg::SpinUp() { Step(1); }
void CJumpLineDlg::SpinDown() { Step(-1); }

void CJumpLineDlg::OnOK() {
    UpdateData(true);
    const int n = LeadingLineNumber(m_line);
    if (n < 1 || n > kJumpLineMax) return;
    m_chosen = std::min(n, std::max(1, m_lineCount));
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::tools
