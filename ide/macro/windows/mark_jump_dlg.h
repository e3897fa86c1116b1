// CMarkJumpDlg2: sets a mark on the caret line of the current document, lists the marks of
// the environment's mark list, deletes marks and jumps to one. CMarkListBox is its list,
// which turns the Delete key into the dialog's delete command.
#pragma once

#include "ide/tools/mark_list.h"
#include "ide/util/windows/qlw_bitmap_list_box.h"
#include "ide/util/windows/qlw_dialog.h"

#include <string>

namespace q3v::ide::macro {

inline constexpr int kIddMarkJump = 721;
inline constexpr int kIdcMarkName = 1411;
inline constexpr int kIdcMarkList = 1024;
inline constexpr int kIdcAddMark = 1014;
inline constexpr int kIdcDeleteMark = 1023;
inline constexpr int kIdcMarkFile = 1047;
inline constexpr int kIdcMarkText = 1015;
inline constexpr unsigned kMarkJumpHelpTopic = 5180;
inline constexpr uint16_t kKeywordAddMark = 149;
inline constexpr uint16_t kKeywordMarkJump = 150;

extern const ui::DialogTemplate kMarkJumpTemplate;

// What a jump needs from the main frame and the editor.
struct MarkJumpHost {
    virtual ~MarkJumpHost() = default;
    // Opens the file with its caret on the line; the document of the active view afterwards,
    // null when the file could not be opened.
    virtual CQuilloDocCore* OpenFileAtLine(const std::string& path, int line) = 0;
    // Activates the document's frame (restoring it when minimised).
    virtual void ActivateDocument(CQuilloDocCore&) {}
    // Records the caret of the document as the point to jump back to.
    virtual void SetJumpBackPoint(CQuilloDocCore& doc) = 0;
    // The document's caret to the line and column (CQuilloDoc::GoToMark).
    virtual bool GoToMark(CQuilloDocCore& doc, LINENODE* line, int column) = 0;
    virtual void SetWaitCursor(bool) {}
};

class CMarkListBox : public CQlwBitmapListBox {
    Q_OBJECT

public:
    explicit CMarkListBox(QWidget* parent = nullptr) : CQlwBitmapListBox(parent, false) {}

protected:
    // Delete, with or without Shift or Ctrl, posts the parent's command 1023; every key
    // then goes on to the list's own handling.
    void keyPressEvent(QKeyEvent* event) override;
};

class CMarkJumpDlg2 : public CQlwDialog {
    Q_OBJECT

public:
    CMarkJumpDlg2(CMarkList& marks, MarkJumpHost& host, CQuilloDocCore* doc,
                  QWidget* owner = nullptr);

    CQuilloDocCore* m_pDoc = nullptr;
    bool m_bSetByDialog = false;
    CMarkListBox* m_list = nullptr;
    // The default button now (1, 1014, 1023 or 2).
    int DefaultButton() const { return m_default; }

    bool OnCommand(int id, int code) override;
    // A script's selection in the list notifies as a user's click does.
    bool Select(int id, int index) override;
    // A text put into the name box notifies its change, as typing does.
    bool SetItemText(int id, const std::string& utf8) override;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnMarkJumpOK();
    void OnAddmark();
    void OnMarkdelete();
    void OnChangeMarkname();
    void OnSelchangeMarkList();
    void OnSetfocusMarkList();
    void SetMarkListJob(const std::string& name);
    void SetMarkFileLineJob(int index);
    enum class Driver { nameBox, list };
    void SetButtonState(Driver by);
    int MarkJumpList_FindStringEx(const std::string& name) const;
    void Set_FileName_LineDisp(const std::string& file, const std::string& text);
    void SetMarkJumpNameEditBox(const std::string& text, bool setByDialog);
    void SetDefault(int id);
    std::vector<int> Selected() const;
    void SelectOnly(int index);
    std::string NameText() const; // CP932

    CMarkList& m_marks;
    MarkJumpHost& m_host;
    int m_default = 2;
};

} // namespace q3v::ide::macro
