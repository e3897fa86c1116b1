// The global search dialog, the searching dialog that runs the search with a Cancel button,
// and the global replace dialog that drives a replace across files button by button.
//
// Box texts are UTF-8 in the controls and CP932 in the engine. The search itself runs on
// the UI thread; the searching dialog's run hands out an interrupt test that processes the
// pending events at most every 50 ms, so Cancel and Esc reach it while it works.
#pragma once

#include "ide/tools/global_replace_session.h"
#include "ide/tools/search_engine.h"
#include "ide/util/windows/qlw_dialog.h"

#include <QElapsedTimer>

#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {
class CQuilloDocCore;
}

namespace q3v::ide::tools {

inline constexpr unsigned kGlobalSearchHelpTopic = 5190;
inline constexpr unsigned kGlobalReplaceHelpTopic = 5200;
inline constexpr int kStrDetailsShown = 5009;   // "詳細設定(&D) <<"
inline constexpr int kStrDetailsHidden = 5008;  // "詳細設定(&D) >>"

// What the dialogs need from the frame.
struct GlobalDialogHost {
    virtual ~GlobalDialogHost() = default;
    // The text of the frame's search box (CP932).
    virtual std::string SearchBoxText() = 0;
    // Whether the active view is an editor view.
    virtual bool EditorViewActive() = 0;
    // The environment's current folder (UTF-8, ending in "/").
    virtual std::string CurrentFolder() = 0;
    // The folder chooser started at `folder` (UTF-8); empty when cancelled.
    virtual std::string ChooseFolder(const std::string& folder) = 0;
    virtual void Beep() {}
};

// "/" added when missing.
std::string WithSlash(std::string folder);
// The engine's folder (CP932) when it names an existing folder with something in it and is
// longer than two characters, else the current folder; with "/" at the end.
std::string FolderOrCurrent(const std::string& cp932, GlobalDialogHost& host);

// What the search and the replace across files share: the search text, the file patterns and
// the folder (CP932 in the members, UTF-8 in the boxes), the search's checks, and how they go
// between the engine, the members and the controls.
class CGlobalFilesDlg : public CQlwDialog {
    Q_OBJECT

public:
    CGlobalFilesDlg(const ui::DialogTemplate& tmpl, CSearchEngine& engine, GlobalDialogHost& host,
                    QWidget* owner);

    // Members exchanged with the controls (CP932 texts).
    std::string m_text, m_patterns, m_folder;
    int m_subFolder = 0, m_matchCase = 0, m_wholeWord = 0, m_double = 0, m_special = 0;

protected:
    // The engine's folder (made the current one when it names none) and its settings into the
    // members; the patterns are each dialog's own.
    void LoadFields();
    // The members into the engine, the search buffer too.
    void StoreFields();
    // The three boxes and the five checks.
    void ExchangeFields(ui::DataExchange& dx);
    // The folder chooser from the folder box; the chosen folder, with "/", into the box.
    void BrowseFolder();
    // The search text as it will be searched for is not empty.
    bool SearchTextGiven() const;
    std::string Box(int id) const;
    void SetBox(int id, const std::string& cp932);

    CSearchEngine& m_engine;
    GlobalDialogHost& m_host;
};

class CGlobalSearchDlg : public CGlobalFilesDlg {
    Q_OBJECT

public:
    CGlobalSearchDlg(CSearchEngine& engine, GlobalDialogHost& host, QWidget* owner = nullptr);

    int m_inEdit = 0, m_dispSrc = 0, m_dispFileName = 1, m_encoding = 0;
    // Whether the details part is shown.
    bool m_details = true;

    void OnDetails();
    void UpdateEnabling();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;

private:
    int m_detailsPixels = 0;
};

// Runs one search from its 100-ms timer and ends with code 2. Cancel (and Esc) sets the
// interrupt flag the run tests.
class CSearchingDlg : public CQlwDialog {
    Q_OBJECT

public:
    // The run: it calls Interrupted() between files and every few lines and Progress() with
    // each file's name.
    using Run = std::function<void(CSearchingDlg&)>;
    CSearchingDlg(Run run, QWidget* owner = nullptr);

    // True once Cancel was pressed; processes pending events at most every 50 ms.
    bool Interrupted();
    // "I3207: 現在 %s を検索中です。" with the file's name (CP932).
    void Progress(const std::string& cp932Name);
    bool Cancelled() const { return m_cancelled; }

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    Run m_run;
    bool m_cancelled = false;
    bool m_running = false;
    QElapsedTimer m_sincePump;
};

// Stays open for a whole replace across files; its buttons drive the session. Close turns
// into Abort while a walk is in progress.
class CGlobalReplaceDlg : public CGlobalFilesDlg {
    Q_OBJECT

public:
    CGlobalReplaceDlg(CSearchEngine& engine, GlobalReplaceSession& session, GlobalDialogHost& host,
                      QWidget* owner = nullptr);
    ~CGlobalReplaceDlg() override;

    // Members exchanged with the controls (CP932 texts).
    std::string m_replaceText;
    int m_promptSrc = 1;

    // The folders no replace writes into (set by the frame).
    std::vector<std::string> protectedFolders;

    void OnFindNext();
    void OnReplaceNext();
    void OnReplaceAllInFile();
    void OnReplaceInAllFiles();
    // Resting or walking (`walking` forces the walking state).
    void UpdateButtons(bool walking = false);
    bool InputValid();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override { OnFindNext(); }
    void OnCancel() override;

private:
    void TakeControls();
    void RefillBoxes();
    void Run(const std::function<void()>& op, bool addReplaceHistory = true);

    GlobalReplaceSession& m_session;
    bool m_busy = false;
    bool m_closed = false;
    int m_savedInEdit = 0;
    int m_savedDirection = 1;
    int m_savedQuiet = 0;
    bool m_declined = false;
};

} // namespace q3v::ide::tools
