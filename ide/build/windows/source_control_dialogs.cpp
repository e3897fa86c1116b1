#include "ide/build/windows/source_control_dialogs.h"

#include "ide/util/registry_keys.h"
#include "ide/util/windows/check_list_box_ex.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace q3v::ide::build {

namespace {

CRegistry HistoryRegistry() { return CRegistry("Orvex"); }

} // namespace

// --- the CVS dialogs ---

CCvsDlg::CCvsDlg(std::string target, CvsExecute execute, QWidget* parent)
    : CCvsDlg(kCvsTemplate, "CVS", 0, "", std::move(target), std::move(execute), parent) {}

CCvsDlg::CCvsDlg(const ui::DialogTemplate& tmpl, const char* caption, unsigned help, const char* word,
                 std::string target, CvsExecute execute, QWidget* parent)
    : CQlwDialog(tmpl, parent), m_strFile(std::move(target)), m_strCommand(word), execute_(std::move(execute)),
      caption_(caption) {
    set_help_context(help);
}

bool CCvsDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    if (!m_strFile.empty())
        SetItemText(kIdcCvsFile, m_strFile);
    setWindowTitle(QString::fromUtf8(caption_));
    InitCommandCombo(m_strCommand, CvsDefaultLine(m_strCommand, !m_strFile.empty()));
    return true;
}

void CCvsDlg::InitCommandCombo(const std::string& word, const std::string& defaultLine) {
    m_strCommand = word;
    auto* combo = ItemAs<QComboBox>(kIdcCvsCommand);
    if (!combo)
        return;
    const std::vector<std::string> history = LoadCvsHistory(HistoryRegistry(), word);
    for (const std::string& line : history)
        combo->addItem(QString::fromStdString(line));
    if (!history.empty())
        combo->setCurrentIndex(0);
    else
        combo->setEditText(QString::fromStdString(defaultLine));
}

std::string CCvsDlg::CommandText() const { return ItemText(kIdcCvsCommand); }

std::vector<std::string> CCvsDlg::ListedLines() const {
    std::vector<std::string> lines;
    if (auto* combo = ItemAs<QComboBox>(kIdcCvsCommand))
        for (int i = 0; i < combo->count(); ++i)
            lines.push_back(combo->itemText(i).toStdString());
    return lines;
}

void CCvsDlg::OnOK() {
    const std::string typed = CommandText();
    if (!typed.empty() && execute_)
        execute_(ExpandCvsLine(typed, m_strFile, nullptr));
    CRegistry registry = HistoryRegistry();
    SaveCvsHistory(registry, m_strCommand, NextCvsHistory(typed, ListedLines()));
    EndDialog(ui::kIdOk);
}

CCvsCommitDlg::CCvsCommitDlg(std::string target, CvsExecute execute, QWidget* parent)
    : CCvsDlg(kCvsCommitTemplate, "CVS ｺﾐｯﾄ", kCvsCommitHelp, "commit", std::move(target), std::move(execute), parent) {}

bool CCvsCommitDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    SetItemText(kIdcCvsFile, m_strFile);
    setWindowTitle(QString::fromUtf8("CVS ｺﾐｯﾄ"));
    InitCommandCombo("commit", CvsCommitDefaultLine(!m_strFile.empty()));
    return true;
}

void CCvsCommitDlg::OnOK() {
    if (!Item(kIdcCvsMessage))
        return;
    const std::string message = ItemText(kIdcCvsMessage);
    const std::string typed = CommandText();
    if (!typed.empty() && execute_)
        execute_(ExpandCvsLine(typed, m_strFile, &message));
    CRegistry registry = HistoryRegistry();
    SaveCvsHistory(registry, m_strCommand, NextCvsHistory(typed, ListedLines()));
    EndDialog(ui::kIdOk);
}

// --- the SourceSafe check-in dialog ---

CVssCheckInDlg::CVssCheckInDlg(std::vector<std::string> paths, QWidget* parent)
    : CQlwDialog(kVssCheckInTemplate, parent), m_paths(std::move(paths)) {}

bool CVssCheckInDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    ShowItem(kIdcVssSelectAll, false);
    ShowItem(kIdcVssDifference, false);
    files_ = new CCheckListBoxEx(this);
    files_->SubclassDlgItem(kIdcVssFiles, this);
    for (const std::string& path : m_paths)
        files_->SetCheck(files_->AddString(path), 1);
    files_->UpdateHorizontalExtent();
    if (files_->count() > 0) {
        files_->setCurrentRow(0);
        files_->item(0)->setSelected(true);
    }
    CheckButton(kIdcVssKeep, m_keepCheckedOut);
    SetItemText(kIdcVssComment, m_comment);
    return true;
}

void CVssCheckInDlg::OnOK() {
    std::vector<std::string> ticked;
    for (int i = 0; i < files_->count() && i < static_cast<int>(m_paths.size()); ++i)
        if (files_->GetCheck(i) == 1)
            ticked.push_back(m_paths[static_cast<size_t>(i)]);
    m_paths = std::move(ticked);
    m_keepCheckedOut = IsButtonChecked(kIdcVssKeep) == 1 ? 1 : 0;
    m_comment = ItemText(kIdcVssComment);
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::build
