// A property page that edits a project's source list: the list box 1004 shows each file
// relative to a project file, and the buttons Add (2), Remove (3), Remove all (1014), Up
// (1417) and Down (6) edit it as SourceListEdit decides. The settings sheet's source page
// and the new-workspace wizard's source step both are one; each names the project file the
// names are relative to and how the add-source dialog is set up.
#pragma once

#include "ide/project/windows/project_dialog_model.h"
#include "ui/qt/property_sheet.h"

#include <functional>
#include <string>
#include <vector>

class QListWidget;

namespace q3v::ide {

class CAddSrcDlg;
class CWorkSpace;
struct CPrjEntry;

class SourceListPage : public ui::PropertyPage {
    Q_OBJECT

  public:
    explicit SourceListPage(const ui::DialogTemplate& tmpl);

    void InsertFiles(const std::vector<std::string>& files);
    void OnUp();
    void OnDown();
    void OnRemove();
    void OnRemoveAll();
    void UpdateButtons();

    // Absolute paths, in list order.
    std::vector<std::string> sourceFiles;
    // The texts the list shows and the selected rows (tests).
    std::vector<std::string> Items() const { return edit_.items; }
    std::vector<int> SelectedRows() const;

  protected:
    // The project file the list's names are relative to.
    virtual std::string BasePath() const = 0;
    // The source files were rebuilt from the list.
    virtual void SourcesRebuilt() {}

    // Binds the list box (OnInitDialog).
    void BindList();
    // The list refilled from the source files, the first item selected.
    void Fill();
    void ReadSelection();
    // The source files rebuilt from the list's items; items that cannot be made absolute
    // are left out.
    void RebuildSources();
    // Runs the add-source dialog for the project (`entry`, else `prjPath`) as its calling
    // protocol says and inserts what it accepted; `setup` prepares each run of it.
    void AddThroughDialog(CWorkSpace& ws, const CPrjEntry* entry, const std::string& prjPath,
                          const std::string& title, const std::function<void(CAddSrcDlg&)>& setup);

  private:
    void Show();

    QListWidget* list_ = nullptr;
    SourceListEdit edit_;
};

} // namespace q3v::ide
