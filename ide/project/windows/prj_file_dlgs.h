// The two file dialogs of the project with a panel below their controls:
// CPrjAddRelatedFileDlg (662) picks project-related files with their usage (the input
// types the project's series registers) and turns them into related-file records;
// CPrjInsertPrjFileDlg (693) picks a project file and the project group it joins.
#pragma once

#include "ide/project/prj_data.h"
#include "ide/project/windows/project_dialog_model.h"
#include "ide/util/windows/qlw_file_open_dlg.h"

#include <string>
#include <vector>

namespace q3v::ide {

class DeviceRegistry;

class CPrjAddRelatedFileDlg : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    // `title`: the current project's title ("" for none; shortened to 30 characters);
    // `startFolder`: the current project's folder; the usages are read for `seriesKey`.
    // An empty `filter` is made from the usages.
    CPrjAddRelatedFileDlg(bool open, const std::string& default_ext, const std::string& file_name,
                          unsigned flags, const std::string& filter, QWidget* parent,
                          DeviceRegistry& registry, const std::string& seriesKey,
                          const std::string& title, const std::string& startFolder);

    const std::vector<InputTypeRecord>& input_types() const { return inputTypes_; }
    const std::string& caption() const { return caption_; }
    // 1 after a choice was refused (E1408): the caller shows the dialog again.
    int retry = 0;
    int GetResultCount() const { return static_cast<int>(results_.size()); }
    // Copies result n; an index without a record leaves `out` unchanged.
    void GetResult(int n, RelatedFileRecord& out) const;
    // A script's choice of a usage is the user's: the file type follows it.
    bool Select(int id, int index) override;

protected:
    void OnInitDialog() override;
    void OnTypeChange() override;
    bool OnFileNameOK() override;

private:
    void OnSelchangeUsage();

    std::vector<InputTypeRecord> inputTypes_;
    std::string startFolder_;
    std::string caption_;
    std::vector<RelatedFileRecord> results_;
    bool syncing_ = false;
};

class CPrjInsertPrjFileDlg : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    // `groups`: the workspace's project groups, in order.
    CPrjInsertPrjFileDlg(bool open, const std::string& default_ext, const std::string& file_name,
                         unsigned flags, const std::string& filter, QWidget* parent,
                         std::vector<std::string> groups, unsigned help_context = 0);

    // Preselected when set before the dialog runs; the group typed or chosen after OK.
    std::string groupName;

protected:
    void OnInitDialog() override;
    bool OnFileNameOK() override;

private:
    std::vector<std::string> groups_;
};

} // namespace q3v::ide
