// The Memo page of the project window: one line per memo of the workspace (its time stamp,
// two blanks, its text), sorted, several lines selectable; the memo commands' menu; and the
// dialog in which a new memo is typed.
#pragma once

#include "ide/util/windows/qlw_dialog.h"
#include "ui/qt/list_box.h"
#include "ui/qt/property_sheet.h"

#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {

class CWorkSpace;
class ProjectWindowHost;

class CPrjMemoListBox : public ui::ListBox {
    Q_OBJECT

public:
    explicit CPrjMemoListBox(QWidget* parent = nullptr);
    // F1 with Ctrl, Shift or both: the external help commands; alone: the window's topic.
    virtual void ShowHelp(Qt::KeyboardModifiers keys);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

class CPrjWndMemo : public ui::PropertyPage {
    Q_OBJECT

public:
    static constexpr int kMaxLines = 256;
    static constexpr size_t kLineBuffer = 281; // the longest line kept, with its terminator

    CPrjWndMemo(CWorkSpace& ws, ProjectWindowHost& host);

    CPrjMemoListBox* List() const { return list_; }
    // The line a stored memo ("title,text") shows.
    static std::string MemoLine(const std::string& memo);

    int Refill();
    void AddMemoLine(const std::string& memo);
    int GetSelCount() const;
    // Up to 256 selected indexes, ascending.
    std::vector<int> GetSelItems() const;
    // The line's text, cut to 280 bytes; empty for an invalid index.
    std::string GetLineText(int index) const;
    // Deletes those lines, the last entry first; negative or out-of-range ones are skipped.
    void DeleteLines(const std::vector<int>& indexes);
    void Clear();
    const std::string& FilledFor() const { return filledFor_; }
    // Told when the list exists (its viewport), so that drops on it reach the view.
    std::function<void(QWidget*)> listCreated;

    void OnContextMenu(QPoint global, bool fromKeyboard);
    bool OnSetActive() override;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int LineWidth(const std::string& line) const;

    CWorkSpace& ws_;
    ProjectWindowHost& host_;
    CPrjMemoListBox* list_ = nullptr;
    std::string filledFor_;
};

class CNewMemoDlg : public CQlwDialog {
    Q_OBJECT

public:
    explicit CNewMemoDlg(QWidget* parent = nullptr);
    std::string m_text;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
};

} // namespace q3v::ide
