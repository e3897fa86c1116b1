// CFncViewDlg: the modeless, resizable function list of the active editor document. It shows
// the scanner's entries as a tree (the document, its source-file layers, their functions),
// jumps to the selected definition, sorts, and saves the list as text or CSV.
// CFncViewFileSave is its Save dialog, which follows the chosen file type with the name's
// extension.
#pragma once

#include "ide/util/command_ids.h"
#include "ide/tools/fnc_list_file.h"
#include "ide/document/fnc_view_scan.h"
#include "ide/util/windows/header_field_button.h"
#include "ide/util/windows/qlw_dialog.h"
#include "ide/util/windows/qlw_file_open_dlg.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class CQlwTreeCtrl;
class QTreeWidgetItem;

namespace q3v::ide {
class MessageSink;
class SettingsReader;
}

namespace q3v::ide::tools {

inline constexpr int kIddFncView = 216;
inline constexpr int kIdcFncTree = 1026;
inline constexpr int kIdcFncSort = 1012;
inline constexpr int kIdcFncSave = 3;
inline constexpr int kIdcFncGrip = 1199;
inline constexpr unsigned kHelpFncView = 5240;
inline constexpr unsigned kHelpFncSave = 5250;

class CFncViewFileSave : public CQlwFileOpenDlg {
    Q_OBJECT

public:
    CFncViewFileSave(const std::string& fileName, QWidget* parent = nullptr);

protected:
    void OnTypeChange() override;
};

// What the list needs from the environment.
struct FncViewServices {
    // The active editor view (any pointer that names it) and its document; both null when
    // the active window is no editor; `anyChild` false when no child window is active.
    std::function<std::pair<const void*, CQuilloDocCore*>(bool* anyChild)> activeView;
    // Shows the line in the document's active view (caret, open layers, jump-back point).
    std::function<void(CQuilloDocCore&, LINENODE*)> showLine;
    std::function<void()> bringMainWindowToFront;
    // Whether the document keeps one source in all layers / embeds an assembler source.
    std::function<bool(CQuilloDocCore&)> singleFile;
    std::function<bool(CQuilloDocCore&)> embedsAssembler;
    // The path to name in the list file for a document embedding an assembler source.
    std::function<std::string(CQuilloDocCore&)> assemblerPath;
    // The Save dialog: false when cancelled (tests replace it).
    std::function<bool(std::string& path)> chooseSaveFile;
    // Position "FuncviewX", "FuncViewY", "FuncViewRig", "FuncViewBtm"; false when none.
    std::function<bool(QRect& rect)> loadPosition;
    std::function<void(const QRect& rect)> storePosition;
    MessageSink* messages = nullptr; // the prompt service when null
    SettingsReader* settings = nullptr; // "BuckUpFile"
    bool* listOpen = nullptr;           // the application's list-open flag
};

class CFncViewDlg : public CQlwDialog, public CFncViewScan, public HeaderFieldListOwner {
    Q_OBJECT

public:
    explicit CFncViewDlg(QWidget* parent = nullptr);
    ~CFncViewDlg() override;

    FncViewServices services;

    // Command 30400: activates the window when it exists, else opens it for the active
    // editor view's document. False when there is none.
    bool Open();
    bool IsOpen() const;
    void Close();

    // The window's parts for tests and scenarios.
    CQlwTreeCtrl* Tree() const;
    int sort_flag() const { return m_sortFlag; }
    bool flat_list() { return Options().flatList; }
    // The bitmap ids a button shows now (normal, down, focus) and its tool tip.
    int ShownBitmap(int id) const;
    std::string ToolTipText(int id) const;
    int found_line() const { return m_foundLine; }

    void ToggleSortOrder();
    void Refresh();
    void OnJump();
    // The document's line (1-based over all lines, closed layers included) shown in its
    // window; false for a line below 1 or an empty document.
    bool JumpToLine(CQuilloDocCore& doc, int line);
    void OnSave();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnActivate(int state) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void OnFunctionFound(const FNCENTRY& entry) override;
    // HeaderFieldListOwner: the sort button.
    void FillList() override { ToggleSortOrder(); }

private:
    void Fill();
    void Rebuild(CQlwTreeCtrl* restoreFrom);
    void EmptyTree();
    void SelectNameFromEditor();
    void OnSelChanged();
    void SetButtonBitmaps(int id, int normal, int down, int focus, int disabled = 0);
    void SetToolTip(int id, int stringId);
    void SetSortText();
    QTreeWidgetItem* AddTreeItem(const std::string& text, QTreeWidgetItem* parent, int kind);
    const FNCENTRY* EntryOfItem(QTreeWidgetItem* item) const;
    bool WriteListFile(const FncListTarget& target);

    const void* m_view = nullptr;
    QTreeWidgetItem* m_root = nullptr;
    QTreeWidgetItem* m_fileItem = nullptr;
    int m_sortFlag = 0;
    int m_foundLine = -2;
    bool m_initialised = false;
    bool m_positioned = false;
    std::map<int, std::array<int, 3>> m_bitmaps;
    std::map<const void*, std::unique_ptr<CQlwTreeCtrl>> m_treeStates;
};

} // namespace q3v::ide::tools
