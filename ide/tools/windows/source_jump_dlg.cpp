/*
 * Lets the user pick one member file and a line number to jump to. The caller fills m_paths, may
 * preselect a file, runs the dialog and then reads GetSelectedFile and m_line. The combo box lists
 * the files in the order of m_paths, so its index is also the index into that vector, whichever
 * way the names are shown. DoDataExchange moves the values between the controls and the members;
 * the path choice is read from the registry on opening and written back on OK.
 */
#include "ide/tools/windows/source_jump_dlg.h"

#include "ide/util/registry_keys.h"

#include <QComboBox>

#include <strings.h>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

constexpr const char* kSettingsKey = "SourceJump";
constexpr const char* kWithPathValue = "WithPath";

const ui::DialogTemplate kSourceJumpTemplate = {
    .id = kIddSourceJump,
    .caption = "指定ｿｰｽ･ﾌｧｲﾙへｼﾞｬﾝﾌﾟ",
    .cx = 250,
    .cy = 76,
    .controls = {
        {-1, ControlKind::Static, "ｿｰｽ･ﾌｧｲﾙ(&F) :", {7, 9, 52, 8}},
        {kIdcSourceFile, ControlKind::ComboList, "", {62, 7, 120, 80}},
        {kIdcSourceWithPath, ControlKind::Check, "ﾊﾟｽ名も表示(&P)", {62, 24, 120, 10}},
        {-1, ControlKind::Static, "ｼﾞｬﾝﾌﾟ先(&L) :", {7, 43, 52, 8}},
        {kIdcSourceLine, ControlKind::Edit, "", {62, 41, 50, 12}, ui::kNumber},
        {1, ControlKind::DefButton, "OK", {192, 6, 50, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {192, 24, 50, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {192, 42, 50, 14}},
    }};

// "/w/lib/Util.c" gives "Util.c"; a path without a slash is returned whole.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

CSourceJumpDlg::CSourceJumpDlg(CRegistry* registry, QWidget* owner)
    : CQlwDialog(kSourceJumpTemplate, owner), m_registry(registry) {
    set_help_context(kSourceJumpHelpTopic);
    OnNotify(kIdcSourceWithPath, ui::kBnClicked, [this] { OnWithPath(); });
}

void CSourceJumpDlg::SelectFileByName(const std::string& name) {
    m_index = 0;
    for (size_t i = 0; i < m_paths.size(); ++i)
        if (strcasecmp(m_paths[i].c_str(), name.c_str()) == 0) {
            m_index = int(i);
            return;
        }
}

std::string CSourceJumpDlg::GetSelectedFile() const {
    // An index outside the list, such as 2 with two paths or the initial -1, gives "" instead of
    // reading past the vector.
    return m_index >= 0 && size_t(m_index) < m_paths.size() ? m_paths[size_t(m_index)] : std::string();
}

bool CSourceJumpDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    // With nothing to choose from, the dialog ends as cancelled before any control is filled.
    if (m_paths.empty()) {
        EndDialog(ui::kIdCancel);
        return true;
    }
    CenterWindow();
    m_line = 1;
    m_withPath = m_registry && m_registry->GetDword(kSettingsKey, kWithPathValue, 0) ? 1 : 0;
    if (m_index < 0 || size_t(m_index) >= m_paths.size()) m_index = 0;
    // The list must be filled before UpdateData(false), which selects m_index: an empty combo box
    // has no item to select.
    FillList();
    UpdateData(false);
    return true;
}

// Two files of the same name in different folders look alike when only names are shown; they are
// told apart by their position, so no item may be sorted or dropped here.
void CSourceJumpDlg::FillList() {
    auto* combo = ItemAs<QComboBox>(kIdcSourceFile);
    if (!combo) return;
    combo->clear();
    for (const std::string& p : m_paths)
        combo->addItem(QString::fromStdString(m_withPath ? p : FileNameOf(p)));
}

void CSourceJumpDlg::OnWithPath() {
    // The line field is left as typed: only the list changes.
    m_withPath = IsButtonChecked(kIdcSourceWithPath);
    auto* combo = ItemAs<QComboBox>(kIdcSourceFile);
    // The current choice is read before FillList clears the combo box, and set again afterwards.
    // With no current item, the earlier m_index stays.
    if (combo && combo->currentIndex() >= 0) m_index = combo->currentIndex();
    FillList();
    if (combo) combo->setCurrentIndex(m_index);
}

void CSourceJumpDlg::DoDataExchange(ui::DataExchange& dx) {
    ui::DdxCheck(dx, kIdcSourceWithPath, m_withPath);
    ui::DdxCbIndex(dx, kIdcSourceFile, m_index);
    ui::DdxText(dx, kIdcSourceLine, m_line);
}

void CSourceJumpDlg::OnOK() {
    // When a field does not convert, such as an empty line number, the dialog stays open and
    // nothing is stored.
    if (!UpdateData(true)) return;
    if (m_registry) m_registry->WriteDword(kSettingsKey, kWithPathValue, m_withPath ? 1 : 0);
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::tools
