/*
 * Adds a panel to the common file dialog for two uses. In the related-file dialog the usage box
 * and the file type filter follow each other by index, and confirming turns the chosen paths into
 * records that the caller fetches afterwards. In the insert-project dialog the panel holds a group
 * box whose text is read back on confirming. Both override the same hooks of the base dialog and
 * pass on its verdict about the file name.
 */
#include "ide/project/windows/prj_file_dlgs.h"

#include "ide/build/tool_host.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/util/app_util.h"
#include "ui/qt/dialog.h"
#include "ui/core/prompt.h"

#include <QComboBox>

namespace q3v::ide {

using namespace prjdlg;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::string Shortened(const std::string& title) {
    if (title.empty()) return {};
    char buffer[64] = {};
    util::AbbreviateText(title.c_str(), 30, buffer, sizeof buffer);
    // Falls back to the full title when the shortening leaves the buffer empty, so a project with
    // a title is never shown as one without.
    return buffer[0] ? std::string(buffer) : title;
}

// One usage that takes several files is enough to allow multiple selection in the dialog; whether
// the chosen usage does is checked on confirming.
bool SeveralAllowed(const std::vector<InputTypeRecord>& types) {
    for (const InputTypeRecord& t : types)
        if (t.several) return true;
    return false;
}

} // namespace

// ---- Add related file ----

CPrjAddRelatedFileDlg::CPrjAddRelatedFileDlg(bool open, const std::string& default_ext,
                                             const std::string& file_name, unsigned flags,
                                             const std::string& filter, QWidget* parent,
                                             DeviceRegistry& registry, const std::string& seriesKey,
                                             const std::string& title, const std::string& startFolder)
    : CQlwFileOpenDlg(open, default_ext, file_name,
                      flags | ui::kOfnShowHelp |
                          (SeveralAllowed(ReadInputTypes(registry, seriesKey)) ? ui::kOfnAllowMultiSelect : 0u),
                      filter.empty() ? MakeRelatedFilter(ReadInputTypes(registry, seriesKey)) : filter,
                      parent, kHelpAddRelated),
      inputTypes_(ReadInputTypes(registry, seriesKey)), startFolder_(startFolder) {
    // The base class is constructed before `inputTypes_`, so its arguments above read the usages
    // from the registry themselves instead of using the member.
    RegisterProjectDialogStrings();
    SetPanel(AddRelatedPanel());
    const std::string shown = Shortened(title);
    caption_ = kAddRelatedCaption;
    if (!shown.empty()) caption_ += " - " + shown;
    setWindowTitle(Q(caption_));
    if (!startFolder_.empty()) setDirectory(Q(startFolder_));
    OnNotify(kIdcUsage, ui::kCbnSelChange, [this] { OnSelchangeUsage(); });
}

void CPrjAddRelatedFileDlg::OnInitDialog() {
    retry = 0;
    if (auto* usage = qobject_cast<QComboBox*>(Item(kIdcUsage))) {
        usage->clear();
        for (const InputTypeRecord& t : inputTypes_) usage->addItem(Q(t.usage));
        // The first usage is preselected; with no usages the index is -1, which `OnFileNameOK`
        // takes as nothing to record.
        usage->setCurrentIndex(inputTypes_.empty() ? -1 : 0);
    }
}

// The filter index counts from 1 and the usage box from 0, so filter 2 selects usage 1. A filter
// beyond the usages leaves the box alone. While `syncing_` is set the change came from the box
// itself and is ignored.
void CPrjAddRelatedFileDlg::OnTypeChange() {
    if (syncing_) return;
    auto* usage = qobject_cast<QComboBox*>(Item(kIdcUsage));
    const int index = filter_index() - 1;
    if (usage && index >= 0 && index < usage->count()) usage->setCurrentIndex(index);
}

void CPrjAddRelatedFileDlg::OnSelchangeUsage() {
    auto* usage = qobject_cast<QComboBox*>(Item(kIdcUsage));
    if (!usage || usage->currentIndex() < 0) return;
    // The name filter of the same index: the file list then shows that usage's files.
    syncing_ = true;
    set_filter_index(usage->currentIndex() + 1);
    syncing_ = false;
    usage->setFocus(Qt::OtherFocusReason);
}

// The base class decides whether the file name is accepted, and its answer is returned unchanged
// on every path. This override adds the records, or sets `retry`.
bool CPrjAddRelatedFileDlg::OnFileNameOK() {
    const bool refused = CQlwFileOpenDlg::OnFileNameOK();
    auto* usage = qobject_cast<QComboBox*>(Item(kIdcUsage));
    const int index = usage ? usage->currentIndex() : -1;
    if (index < 0 || index >= static_cast<int>(inputTypes_.size())) return refused;
    const InputTypeRecord& type = inputTypes_[index];
    std::vector<std::string> chosen;
    Position pos = GetStartPosition();
    while (pos != kEnd) {
        std::string path = GetNextPathName(pos);
        if (!path.empty()) chosen.push_back(std::move(path));
    }
    // Checked before the first record is made, so a refused choice adds nothing. With two files
    // and a usage for a single file, E1408 is shown and `retry` tells the caller to run the dialog
    // again.
    if ((flags() & ui::kOfnAllowMultiSelect) && !type.several && chosen.size() > 1) {
        ui::Prompt(kMsgSingleUsageE1408, {}, ui::kMbOk | ui::kMbIconExclamation);
        retry = 1;
        return refused;
    }
    for (const std::string& path : chosen) {
        RelatedFileRecord r;
        r.path = path.substr(0, 259);
        r.toolIndex = static_cast<uint32_t>(-1);
        // Flag and number come from the usage selected at this moment and are the same for all
        // files of one choice.
        r.inputFlag = type.flag;
        r.typeIndex = type.number;
        results_.push_back(std::move(r));
    }
    return refused;
}

bool CPrjAddRelatedFileDlg::Select(int id, int index) {
    // The file type is changed only after the base class has accepted the selection; other
    // controls need no further step.
    if (!CQlwFileOpenDlg::Select(id, index)) return false;
    if (id == kIdcUsage) OnSelchangeUsage();
    return true;
}

void CPrjAddRelatedFileDlg::GetResult(int n, RelatedFileRecord& out) const {
    if (n >= 0 && n < static_cast<int>(results_.size())) out = results_[n];
}

// ---- Insert project ----

CPrjInsertPrjFileDlg::CPrjInsertPrjFileDlg(bool open, const std::string& default_ext,
                                           const std::string& file_name, unsigned flags,
                                           const std::string& filter, QWidget* parent,
                                           std::vector<std::string> groups, unsigned help_context)
    : CQlwFileOpenDlg(open, default_ext, file_name, flags | (help_context ? ui::kOfnShowHelp : 0u),
                      filter, parent, help_context),
      groups_(std::move(groups)) {
    RegisterProjectDialogStrings();
    SetPanel(InsertPrjPanel());
    setWindowTitle(Q(kInsertPrjCaption));
}

// Empty group names are left out, so a position in the box need not match the one in `groups_`;
// the group is therefore handed over by its text.
void CPrjInsertPrjFileDlg::OnInitDialog() {
    auto* combo = qobject_cast<QComboBox*>(Item(kIdcGroup));
    if (!combo) return;
    combo->clear();
    for (const std::string& g : groups_)
        if (!g.empty()) combo->addItem(Q(g));
    const int at = groupName.empty() ? -1 : combo->findText(Q(groupName), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Qt selects the first item added to an empty box. Setting -1 undoes that when no group was
    // preset or the name is not found exactly, including its case, and the edit is then emptied
    // too.
    combo->setCurrentIndex(at);
    if (at < 0) combo->setEditText(QString());
}

bool CPrjInsertPrjFileDlg::OnFileNameOK() {
    const bool refused = CQlwFileOpenDlg::OnFileNameOK();
    // Takes the text rather than the index, so a group name that was typed and is not in the list
    // is handed over as well.
    if (auto* combo = qobject_cast<QComboBox*>(Item(kIdcGroup))) groupName = combo->currentText().toStdString();
    return refused;
}

} // namespace q3v::ide
