#include "ide/tools/windows/keyword_group_dlg.h"

#include "ide/editor/doc_core.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QLineEdit>

namespace q3v::ide::tools {

namespace {

std::string ToUtf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932).value_or(cp932); }

} // namespace

CKeywordGroupDlg::CKeywordGroupDlg(CSearchEngine& engine, GroupingHost& host, QWidget* owner)
    : CQlwDialog(kKeywordGroupTemplate, owner), m_engine(engine), m_host(host) {
    set_help_context(kKeywordGroupHelpTopic);
    for (int id : {kIdcColorOnly, kIdcParagraphOn, kIdcParagraphOff, kIdcAfterColor, kIdcAfterDelete,
                   kIdcAfterNothing})
        OnNotify(id, ui::kBnClicked, [this] { UpdateControls(); });
    OnNotify(kIdcGroupText, ui::kCbnEditChange, [this] { UpdateControls(false); });
    OnNotify(kIdcGroupText, ui::kCbnSelChange, [this] { UpdateControls(true); });
    OnNotify(kIdcToWindow, ui::kBnClicked, [this] {
        if (RunGrouping(true) == 1) EndDialog(ui::kIdOk);
    });
}

bool CKeywordGroupDlg::OnInitDialog() {
    CQuilloDocCore* doc = m_host.SourceDocument();
    m_readOnly = doc && doc->GetBuffer()->IsReadOnly();
    m_source = doc ? doc->GetBuffer()->groupSourceDoc : nullptr;
    const bool result = CQlwDialog::OnInitDialog();
    CenterDialog(false);
    ShowItem(kIdcGroupRegex, false);
    const GroupingSettings& s = m_engine.m_grouping;
    CheckButton(kIdcGroupMatchCase, s.matchCase ? 1 : 0);
    CheckButton(kIdcGroupWidth, s.distinguishWidth ? 1 : 0);
    CheckRadioButton(kIdcGroupAnd, kIdcGroupOr, s.andMode ? kIdcGroupAnd : kIdcGroupOr);
    CheckRadioButton(kIdcParagraphOn, kIdcParagraphOff, s.paragraph ? kIdcParagraphOn : kIdcParagraphOff);
    CheckRadioButton(kIdcAfterColor, kIdcAfterNothing,
                     s.afterAction == 1 ? kIdcAfterDelete : s.afterAction == 2 ? kIdcAfterNothing : kIdcAfterColor);
    CheckButton(kIdcRestoreFirst, s.restoreFirst ? 1 : 0);
    CheckButton(kIdcColorOnly, s.colorOnly ? 1 : 0);
    if (auto* box = ItemAs<QComboBox>(kIdcGroupText)) {
        // Any change of the text, typed or set, renews the buttons.
        if (QLineEdit* edit = box->lineEdit()) {
            edit->setMaxLength(kGroupTextLimit);
            QObject::connect(edit, &QLineEdit::textChanged, this, [this] { UpdateControls(false); });
        }
        box->clear();
        for (const std::string& h : m_engine.GetSearchHistory())
            box->addItem(QString::fromStdString(ToUtf8(h)));
        box->setEditText(QString::fromStdString(ToUtf8(m_engine.m_searchString)));
    }
    UpdateControls(false);
    return result;
}

std::string CKeywordGroupDlg::BoxText(bool fromList) const {
    std::string utf8;
    if (auto* box = ItemAs<QComboBox>(kIdcGroupText))
        utf8 = (fromList && box->currentIndex() >= 0 ? box->currentText() : box->currentText()).toStdString();
    return platform::utf8_to_cp932(utf8).value_or(utf8);
}

void CKeywordGroupDlg::UpdateControls(bool fromList) {
    const bool usable = !BoxText(fromList).empty() && m_host.SourceDocument() != nullptr;
    const bool readOnly = m_source ? m_source->GetBuffer()->IsReadOnly() : m_readOnly;
    const bool colorOnly = IsButtonChecked(kIdcColorOnly) != 0;
    const bool deleting = IsButtonChecked(kIdcAfterDelete) != 0;
    const bool paragraph = IsButtonChecked(kIdcParagraphOn) != 0;
    const bool paragraphOn = !(deleting && !colorOnly);
    for (int id : {kIdcParagraphGroup, kIdcParagraphOn, kIdcParagraphOff}) EnableItem(id, paragraphOn);
    for (int id : {kIdcAfterGroup, kIdcAfterColor, kIdcAfterNothing}) EnableItem(id, !colorOnly);
    EnableItem(kIdcAfterDelete, !paragraph && !readOnly && !colorOnly);
    if (colorOnly) {
        EnableItem(1, usable);
        EnableItem(kIdcToWindow, usable);
    } else if (m_source) {
        EnableItem(1, usable);
        EnableItem(kIdcToWindow, usable && !(readOnly && deleting));
    } else {
        EnableItem(1, usable && !readOnly);
        EnableItem(kIdcToWindow, usable);
    }
}

void CKeywordGroupDlg::OnOK() {
    if (RunGrouping(false) == 1) EndDialog(ui::kIdOk);
}

int CKeywordGroupDlg::RunGrouping(bool toWindow) {
    if (!m_host.SourceDocument()) return 0;
    const int keepCase = m_engine.m_MatchCase, keepDouble = m_engine.m_Double;
    m_engine.m_searchString = BoxText(false);
    GroupingSettings& s = m_engine.m_grouping;
    s.matchCase = IsButtonChecked(kIdcGroupMatchCase) ? 1 : 0;
    s.distinguishWidth = IsButtonChecked(kIdcGroupWidth) ? 1 : 0;
    s.andMode = IsButtonChecked(kIdcGroupAnd) ? 1 : 0;
    s.paragraph = IsButtonChecked(kIdcParagraphOn) ? 1 : 0;
    s.afterAction = IsButtonChecked(kIdcAfterDelete) ? 1 : IsButtonChecked(kIdcAfterNothing) ? 2 : 0;
    s.restoreFirst = IsButtonChecked(kIdcRestoreFirst) ? 1 : 0;
    s.colorOnly = IsButtonChecked(kIdcColorOnly) ? 1 : 0;
    const int result = m_engine.GroupByKeyword(m_host, toWindow);
    m_engine.m_MatchCase = keepCase;
    m_engine.m_Double = keepDouble;
    return result;
}

} // namespace q3v::ide::tools
