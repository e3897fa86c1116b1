// The editor settings sheet "環境設定": the workspace and external-editor pages (the
// application's, handed in by the caller), then the file, history, source-file, window,
// folder, edit, view, layer, scroll and search pages, and the source-control page while
// version control is on. OK stands where Cancel would, Cancel where Apply would, then Help;
// the sheet opens on the page that was in front when it last closed.
//
// The pages hold copies of the settings: the caller fills them before DoModal and takes
// them back only after OK.
#pragma once

#include "ide/document/windows/setup_edit_page.h"
#include "ide/document/windows/setup_file_page.h"
#include "ide/document/windows/setup_layer_page.h"
#include "ide/document/windows/setup_path_page.h"
#include "ide/document/windows/setup_rfile_page.h"
#include "ide/document/windows/setup_scroll_page.h"
#include "ide/document/windows/setup_search_page.h"
#include "ide/document/windows/setup_srcfile_page.h"
#include "ide/document/windows/setup_view_page.h"
#include "ide/document/windows/setup_window_page.h"
#include "ide/document/windows/vss_config_dlg.h"
#include "ui/qt/property_sheet.h"

namespace q3v::ide {

inline constexpr int kQuilloSetupSheetId = 105; // its first caption's string
inline constexpr unsigned kQuilloSetupSheetHelp = 5470;

// Tab positions.
enum SetupPageIndex : int {
    kSetupPageWorkspace = 0,
    kSetupPageExEditor,
    kSetupPageFile,
    kSetupPageHistory,
    kSetupPageSrcfile,
    kSetupPageWindow,
    kSetupPagePath,
    kSetupPageEdit,
    kSetupPageView,
    kSetupPageLayer,
    kSetupPageScroll,
    kSetupPageSearch,
    kSetupPageVss,
};

class CQuilloSetupSheet : public ui::PropertySheet {
    Q_OBJECT

  public:
    // `workspace` and `exEditor` stay the caller's; `lastPage` holds the page index between
    // runs; `sourceControl` adds the source-control page.
    CQuilloSetupSheet(ui::PropertyPage& workspace, ui::PropertyPage& exEditor, bool sourceControl,
                      int& lastPage, QWidget* parent = nullptr);
    ~CQuilloSetupSheet() override;

    // The sheet starts on the remembered page.
    // Help context of the sheet; true.
    virtual bool ShowHelp();
    // Ends the sheet; the page in front is remembered.
    void done(int result) override;

    CQuilloSetupFile file;
    CQuilloSetUpRFile history;
    CQuilloSetupSrcfile srcfile;
    CQuilloSetupWindow window;
    CQuilloSetupPath path;
    CQuilloSetupEdit edit;
    CQuilloSetupView view;
    CQuilloSetupLayer layer;
    CQuilloSetupScroll scroll;
    CQuilloSetupSearch search;
    CVssConfigDlg vss;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int& lastPage_;
};

} // namespace q3v::ide
