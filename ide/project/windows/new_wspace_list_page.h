// CNewWSpaceListPage (699): the wizard's last step. It shows every choice of the earlier
// steps as one read-only text, and Finish completes the new workspace or project: for the
// other family it writes the start-up and link-directive files (backed up first, registered
// only after both are written), then adds the sources and the debugger, saves, and deletes
// the backups' temporary files (the ".bak" copies stay).
#pragma once

#include "ide/project/new_wspace.h"
#include "ide/project/new_wspace_finish.h"
#include "ui/qt/property_sheet.h"

#include <string>
#include <vector>

namespace q3v::ide {

class CNewWSpaceSheet;

class CNewWSpaceListPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    CNewWSpaceListPage();

    bool OnSetActive() override;
    int OnWizardBack() override;
    // False keeps the wizard open on this step.
    bool OnWizardFinish() override;

    // The summary into the guide edit (at most 60000 bytes).
    void FillSummary();
    // False only for an empty new workspace.
    bool HasProject() const;

    // What the steps chose, as the summary shows it and as Finish writes it.
    wizard::SummaryInput SummaryOfSteps() const;
    wizard::StartupFinish StartupOfSteps() const;
    wizard::LinkFinish LinkOfSteps() const;
    // The source files of the source step, in list order.
    std::vector<std::string> SourcesOfSteps() const;

    const wizard::BackupRecord& startupBackup() const { return startupBackup_; }
    const wizard::BackupRecord& linkBackup() const { return linkBackup_; }

  protected:
    bool OnInitDialog() override;

  private:
    CNewWSpaceSheet* Sheet() const;

    wizard::BackupRecord startupBackup_;
    wizard::BackupRecord linkBackup_;
};

} // namespace q3v::ide
