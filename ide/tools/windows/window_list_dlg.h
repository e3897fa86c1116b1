// CWindowListDlg: the open windows by name; Open brings the chosen one to the front, Close
// windows closes every selected one and lists what is left.
#pragma once

#include "ide/util/windows/qlw_dialog.h"

#include <string>
#include <vector>

namespace q3v::ide::tools {

inline constexpr int kIddWindowList = 220;
inline constexpr int kIdcWindowList = 1186;
inline constexpr int kIdcCloseWindows = 1275;
inline constexpr unsigned kWindowListHelpTopic = 5590;
inline constexpr int kWindowListCloseLimit = 65;

struct WindowListEntry {
    std::string name;    // UTF-8
    const void* window;  // the entry's own window, handed back to the host
};

// What the dialog lists and does: the editor documents by display name, the second document
// list and the project window, each with its window.
struct WindowListHost {
    virtual ~WindowListHost() = default;
    virtual std::vector<WindowListEntry> Entries() = 0;
    virtual const void* ActiveWindow() = 0;
    virtual void Activate(const void* window) = 0;
    // A close request; the window may refuse (a cancelled save question).
    virtual void Close(const void* window) = 0;
};

class CWindowListDlg : public CQlwDialog {
    Q_OBJECT

public:
    CWindowListDlg(WindowListHost& host, QWidget* owner = nullptr);

    void Fill();
    void OnOpen();
    void OnCloseWindows();
    const std::vector<WindowListEntry>& entries() const { return m_entries; }

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnOpen(); }

private:
    void OnSelChange();
    std::vector<int> Selected() const;

    WindowListHost& m_host;
    std::vector<WindowListEntry> m_entries;
};

} // namespace q3v::ide::tools
