// The modeless find and replace dialogs and their small forms. They edit the options of the
// search engine and start its finds and replaces; the main frame owns one object of each
// and shows them for its commands. After a successful find from a full dialog its small
// form can take its place; the small form's Details button brings the full one back.
//
// Texts in the boxes are UTF-8; the engine's strings are CP932, converted here. A typed
// character that has no CP932 form beeps and is not taken.
#pragma once

#include "ide/util/command_ids.h"
#include "ide/tools/search_engine.h"
#include "ide/util/windows/qlw_dialog.h"

#include <QPointer>

#include <functional>
#include <set>
#include <string>

namespace q3v::ide {
class CQuilloDocCore;
}

namespace q3v::ide::tools {

// What the dialogs need besides the engine: the active editor, its settings and the frame's
// find and replace commands. The frame wires it up; tests script it.
struct SearchDialogHost {
    virtual ~SearchDialogHost() = default;
    // The document of the active editor view, or null when no editor view is active.
    virtual CQuilloDocCore* ActiveDocument() = 0;
    // An editor setting of "Quillo_Env" ("SrchReverse", "ReplaceReverse", ...).
    virtual int GetEnvInt(const std::string& key, int fallback) = 0;
    virtual void SetEnvInt(const std::string& /*key*/, int /*value*/) {}
    // Sends the main frame a command (30108 find, 30111 replace).
    virtual void SendFrameCommand(int command) = 0;
    virtual void Beep() {}
};

// State the four dialogs share: the switch-to-small flags, the control that had the focus
// while an operation ran, and the documents whose replacement box still takes the caret word.
struct SearchDialogState {
    bool switchSmallFind = false;
    bool switchSmallReplace = false;
    QPointer<QWidget> heldFocus;
    std::set<const CQuilloDocCore*> caretWordDocs;
};

inline constexpr unsigned kFindHelpTopic = 5140;
inline constexpr unsigned kReplaceHelpTopic = 5150;
inline constexpr int kCaretWordLimit = 5119;

// The text that goes into the search box when a dialog opens: the selection inside one line,
// else (only on opening) the word at the caret, extended to the left over "a.b->c" chains
// when `topOfStruct`, leading underscores removed when `dropUnderscores`. Empty for none.
// `fromSelection` tells which of the two it was.
std::string CaretWordText(CQuilloDocCore& doc, bool opening, bool topOfStruct,
                          bool dropUnderscores, bool* fromSelection = nullptr);

// The caption: "文字列の検索" or "文字列の置換", and with `caretBlockOnly` the source file of the
// caret's level-1 block ("name (folder)").
std::string SearchDialogCaption(CQuilloDocCore* doc, bool caretBlockOnly, bool replace);

// The base of the four dialogs: the engine and host, placement, caret word, enabling, the
// caption, focus keeping and the CP932 boxes.
class CSearchDlgBase : public CQlwDialog, public PlacedDialog {
    Q_OBJECT

public:
    CSearchDlgBase(const ui::DialogTemplate& tmpl, int placeKind, QWidget* owner);
    ~CSearchDlgBase() override;

    CSearchEngine* m_engine = nullptr;
    SearchDialogHost* m_host = nullptr;
    SearchDialogState* m_state = nullptr;
    QWidget* m_owner = nullptr;

    // The modeless window: built on first use, then shown and raised. `show` false keeps it
    // hidden (and disabled for the small forms).
    bool CreateWindow(bool show = true);
    bool IsOpen() const { return initialized() && !m_closed; }
    // Posted close, as the Cancel button does.
    void PostClose();
    void Close();

    // Engine dialog-support operations.
    void FillSearchCombo();
    // Whether the search box (or its selected list item) gives a non-empty search text and an
    // editor is active; with `enable` button 1 follows.
    bool UpdateFindButton(bool regex, bool enable, bool fromList = false);
    void SetDialogCaption(bool caretBlockOnly, bool replace);
    void HoldDialogFocus(bool on, bool check);
    void PutCaretWordInDialog(bool opening, bool replaceBoxAllowed);

    // The box's text in CP932.
    std::string BoxText(int id) const;
    void SetBoxText(int id, const std::string& cp932);

    // PlacedDialog.
    DialogRect WindowRect() override;
    void MoveTo(int left, int top, int width, int height) override;

    // The small forms' buttons: a find in the direction (0 up, 1 down) that keeps the focus
    // where it was, and the full dialog in their place (without taking the selection).
    void Find(int direction);
    void OnDetails();

    // Test hook: activation as the platform delivers it.
    void Activate(int state, QWidget* other) { OnActivateFrom(state, other); }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void closeEvent(QCloseEvent* e) override;
    void OnActivate(int state) override;
    virtual void OnActivateFrom(int state, QWidget* other);
    // Runs when the window goes.
    virtual void OnDestroy();
    // A full dialog that goes: its small form shows in its place when `wanted`, without
    // taking the activation, its control focusId (0: none) holding the focus; else the
    // small form closes.
    void LeaveToSmall(CSearchDlgBase* mini, bool wanted, int focusId);
    // The stored place; without one the find dialog centres itself and the small ones go
    // to the owner's right edge.
    void RestorePlacement(bool centreWhenNone);
    void PlaceBesideOwner();
    void FocusSearchBox();
    void WatchCp932Box(int id);
    CQuilloDocCore* ActiveDoc() const;
    int Env(const char* key, int fallback) const;
    virtual bool IsReplace() const = 0;
    virtual bool IsSmall() const = 0;
    virtual void UpdateButtons() = 0;

    int m_placeKind = 0;
    bool m_closed = false;

private:
    std::map<int, std::string> m_goodText;
};

class CFindMiniDlg;
class CReplaceMiniDlg;

// What the full Find and Replace dialogs share: the search text (UTF-8), the search's checks,
// the small-form check, and how they go between the engine, the members and the controls.
class CFullSearchDlg : public CSearchDlgBase {
    Q_OBJECT

public:
    using CSearchDlgBase::CSearchDlgBase;

    // Members exchanged with the controls.
    std::string m_text;
    int m_matchCase = 0, m_double = 0, m_wholeWord = 0, m_special = 0;
    int m_showSmall = 0, m_findInSrc = 0;

protected:
    // The engine's search string and checks into the members (the small-form check is each
    // dialog's own).
    void LoadOptions();
    // The members' checks and search string into the engine.
    void StoreOptions();
    // The search box and the checks.
    void ExchangeOptions(ui::DataExchange& dx);
};

class CFindDlg : public CFullSearchDlg {
    Q_OBJECT

public:
    explicit CFindDlg(QWidget* owner = nullptr);

    int m_direction = -1, m_fromEnd = 0;

    CFindMiniDlg* m_mini = nullptr;

    // The search box of the tool bars: a find down with the dialog's options.
    int FindDirect(const std::string& cp932);
    void OnFindNext();
    void UpdateButtons() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override { OnFindNext(); }
    void OnDestroy() override;
    bool IsReplace() const override { return false; }
    bool IsSmall() const override { return false; }
    void CopyOptionsToEngine();
};

class CReplaceDlg : public CFullSearchDlg {
    Q_OBJECT

public:
    explicit CReplaceDlg(QWidget* owner = nullptr);

    std::string m_replaceText;
    int m_allFromTop = 0;

    CReplaceMiniDlg* m_mini = nullptr;

    void OnFindNext();
    void OnReplaceNext();
    void OnReplaceAll();
    void UpdateButtons() override;
    void FillReplaceCombo();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override { OnFindNext(); }
    void OnDestroy() override;
    bool IsReplace() const override { return true; }
    bool IsSmall() const override { return false; }
    bool ReadAndCopyOptions();
};

class CFindMiniDlg : public CSearchDlgBase {
    Q_OBJECT

public:
    explicit CFindMiniDlg(QWidget* owner = nullptr);
    void UpdateButtons() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override { Find(1); }
    bool IsReplace() const override { return false; }
    bool IsSmall() const override { return true; }
};

class CReplaceMiniDlg : public CSearchDlgBase {
    Q_OBJECT

public:
    explicit CReplaceMiniDlg(QWidget* owner = nullptr);
    void Replace(bool all);
    void UpdateButtons() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override { Find(1); }
    bool IsReplace() const override { return true; }
    bool IsSmall() const override { return true; }
};

// A small dialog that took the place of a full one, on activation: a selection inside one
// line that differs from the search buffer becomes the search string and the full dialog
// comes back. True when it did.
bool TakeSelectionOnActivate(CSearchEngine& engine, SearchDialogHost& host, int command);

} // namespace q3v::ide::tools
