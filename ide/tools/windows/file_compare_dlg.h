// The file compare setup dialog and the navigator that stays open beside the editor windows
// while the user steps from difference to difference. Both mirror their models.
#pragma once

#include "ide/tools/file_compare_setup.h"
#include "ide/tools/search_engine.h"
#include "ide/util/windows/qlw_dialog.h"

#include <functional>
#include <string>

namespace q3v::ide::tools {

inline constexpr unsigned kFileCompareHelpTopic = 5460;

class CFileCompareSetDlg : public CQlwDialog {
    Q_OBJECT

public:
    CFileCompareSetDlg(CFileCompare& engine, FileCompareHost& host, QWidget* owner = nullptr);

    FileCompareSetupModel& Model() { return m_model; }
    // A file chosen for a box: its path (UTF-8; empty when cancelled) and the browse
    // choices. Unset: browsing does nothing.
    std::function<std::string(int* readOnly, int* encoding, int* layering)> browse;

protected:
    bool OnInitDialog() override;
    void OnOK() override { Run(1); }
    void OnCancel() override;

private:
    void Run(int direction);
    void Browse(bool sourceBox);
    void ShowModel();
    void TakeOptions();
    void TakeBoxes();

    FileCompareSetupModel m_model;
    bool m_filling = false;
};

class CFileCompareDlg : public CQlwDialog, public PlacedDialog {
    Q_OBJECT

public:
    CFileCompareDlg(CFileCompare& engine, FileCompareHost& host, QWidget* owner = nullptr);

    FileCompareNavigatorModel& Model() { return m_model; }
    // The same as the Details button.
    void Restart() { m_model.Restart(); }
    // The search engine keeps the navigator's place ("FileCompareX", "FileCompareY").
    CSearchEngine* placement = nullptr;
    static constexpr int kPlaceKind = 5;

    // PlacedDialog
    DialogRect WindowRect() override;
    void MoveTo(int left, int top, int width, int height) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override { m_model.Step(1); }
    void OnCancel() override { m_model.Cancel(); }
    void OnActivate(int state) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    FileCompareNavigatorModel m_model;
    CFileCompare& m_engine;
    bool m_shown = false;
};

} // namespace q3v::ide::tools
