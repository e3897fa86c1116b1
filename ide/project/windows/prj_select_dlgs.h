// The project choosers and the rename dialogs: CSelActivePrjDlg (673) picks the active
// project, CSelPrjDlg (709) the project that dropped sources join, CPrjGroupRenameDlg and
// CPrjTitleChangeDlg (704) ask for a new group name or project title. They change nothing
// in the workspace; their callers do. Each listed line carries its project, so lines that
// read the same still give the project the user picked.
#pragma once

#include "ide/project/windows/project_dialog_model.h"
#include "ide/util/windows/qlw_dialog.h"

#include <string>
#include <vector>

class CQlwListBox;

namespace q3v::ide {

class CSelActivePrjDlg : public CQlwDialog {
    Q_OBJECT

public:
    // `projects`: the titled projects in workspace order; `currentPrjPath`: the current
    // project, whose line is selected first.
    CSelActivePrjDlg(std::vector<ProjectChoice> projects, std::string currentPrjPath,
                     QWidget* parent = nullptr);

    // After OK: the chosen project's file and index ("" and -1 when nothing was chosen).
    std::string resultPath;
    int resultIndex = -1;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<ProjectChoice> projects_;
    std::string current_;
};

class CSelPrjDlg : public CQlwDialog {
    Q_OBJECT

public:
    CSelPrjDlg(std::vector<ProjectChoice> projects, std::string currentPrjPath,
               QWidget* parent = nullptr);
    // Lists only the projects of that group (case-sensitive); "" lists every project.
    void SetGroupFilter(const std::string& group) { groupFilter_ = group; }

    std::string resultPath;
    int resultIndex = -1;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<ProjectChoice> projects_;
    std::vector<const ProjectChoice*> shown_;
    std::string current_;
    std::string groupFilter_;
    CQlwListBox* list_ = nullptr;
};

class CPrjGroupRenameDlg : public CQlwDialog {
    Q_OBJECT

public:
    static constexpr int kMaxName = 260;

    // `groups`: the project groups of the workspace (a new name must not be one of them).
    explicit CPrjGroupRenameDlg(std::vector<std::string> groups = {}, QWidget* parent = nullptr);

    std::string currentName;
    bool changed = false;
    std::string newName;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The new name field's text, at most kMaxName characters; `modified` false when it
    // still holds the current name.
    std::string EditText(bool& modified) const;

private:
    std::vector<std::string> groups_;
};

class CPrjTitleChangeDlg : public CPrjGroupRenameDlg {
    Q_OBJECT

public:
    explicit CPrjTitleChangeDlg(QWidget* parent = nullptr);

    std::string projectFile;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

} // namespace q3v::ide
