// CMacroRegDlg: the registration of up to 32 macro files as menu commands. It works on a
// copy of the recorder's list; OK writes "qmcreg.ini" and hands the list to the recorder and
// the menus, and keeps the dialog open when the file cannot be written.
#pragma once

#include "ide/macro/macro_reg_model.h"
#include "ide/util/windows/qlw_dialog.h"

#include <functional>
#include <string>

class CQlwSizeGrip;

namespace q3v::ide::macro {

class CMacroRecorder;

inline constexpr int kIddMacroRegister = 389;
inline constexpr int kIdcMacroRegList = 1024;
inline constexpr int kIdcMacroUp = 6;
inline constexpr int kIdcMacroDown = 7;
inline constexpr int kIdcMacroAdd = 3;
inline constexpr int kIdcMacroChange = 5;
inline constexpr int kIdcMacroDelete = 4;
inline constexpr int kIdcMacroRegGrip = 1199;
inline constexpr unsigned kMacroRegHelpTopic = 5560;

inline constexpr char kMacroColumnTitle[] = "ﾀｲﾄﾙ";
inline constexpr char kMacroColumnFile[] = "ﾏｸﾛ･ﾌｧｲﾙ名";
inline constexpr char kMacroColumnKey[] = "ｼｮｰﾄｶｯﾄ･ｷｰ";
inline constexpr char kNewRegistrationTitle[] = "新しい登録";
inline constexpr char kNoShortcutText[] = "(なし)";

extern const ui::DialogTemplate kMacroRegTemplate;

// What the dialog reaches outside the recorder.
struct MacroRegServices {
    // The key text of the first shortcut key of the command, "" when it has none.
    std::function<std::string(uint32_t)> shortcutText;
    // A numbered message box.
    std::function<void(int)> showMessage;
    // The warning beep of a move that cannot be made (only with "SrchMessage" on).
    std::function<void()> beep;
    // The menu bars rebuild their macro submenus and key texts (and the project's tools).
    std::function<void()> refreshMenus;
};

// The dialog's last outer size, kept by the application until the program ends.
struct MacroRegSize {
    int cx = 0, cy = 0;
};

class CMacroRegDlg : public CQlwDialog {
    Q_OBJECT

public:
    CMacroRegDlg(CMacroRecorder& recorder, MacroRegServices services, MacroRegSize& size,
                 QWidget* parent = nullptr);
    ~CMacroRegDlg() override;

    const MacroRegModel& Model() const { return model_; }

    void OnUp();
    void OnDown();
    void OnAdd();
    void OnChange();
    void OnDelete();
    // The label edit of `row` ended with `text` (null: cancelled); true when the row takes it.
    bool OnEndLabelEdit(int row, const std::string* text);
    void OnItemChanged(int row);
    void OnListKeyDown(int vk);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class List;
    List* ListView() const;
    void FillList(int mode, int index);
    void SetRow(int row);
    std::string GetShortcutText(uint32_t command) const;
    void SelectItem(int row);
    void UpdateButtons();
    void Move(int by);

    CMacroRecorder& recorder_;
    MacroRegServices services_;
    MacroRegSize& size_;
    MacroRegModel model_;
    CQlwSizeGrip* grip_ = nullptr;
    QSize laidOut_;
    bool sized_ = false;
    bool updating_ = false; // the dialog's own changes of the rows notify nothing
};

} // namespace q3v::ide::macro
