// CHeaderFieldButton: a picture button that, when released, writes a field code ("%p",
// "%d", "%t", "%f", "%s") at the end of the page-header (control 1211) or page-footer
// (control 1014) text of the print header/footer dialog. The function-list dialog uses the
// same class for its tool buttons, where the sort-order button re-sorts its list.
#pragma once

#include <QPointer>
#include <QPushButton>

#include <array>

// The function-list dialog as its tool buttons see it.
class HeaderFieldListOwner {
public:
    virtual ~HeaderFieldListOwner() = default;
    // Changes the list's sort order and fills it again.
    virtual void FillList() = 0;
};

class CHeaderFieldButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kFieldSlots = 10;
    static constexpr int kListSlots = 5;
    static constexpr int kSortOrderSlot = 2;
    static constexpr int kHeaderText = 1211;
    static constexpr int kFooterText = 1014;
    // A text box holds at most this many characters.
    static constexpr int kMaxText = 259;

    explicit CHeaderFieldButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    // Field button `slot` (0 to 4 header, 5 to 9 footer) of the header/footer dialog.
    void SetFieldButton(int slot, QWidget* field_owner);
    // Tool button `slot` of the function-list dialog.
    void SetListButton(int slot, HeaderFieldListOwner* list_owner);

    static const char* FieldCode(int slot);
    static int FieldTextBox(int slot);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    // Writes the code (or re-sorts the function list); answers the text box written to.
    QWidget* OnRelease();

    std::array<CHeaderFieldButton*, kFieldSlots> field_buttons_{};
    QPointer<QWidget> field_owner_;
    std::array<CHeaderFieldButton*, kListSlots> list_buttons_{};
    HeaderFieldListOwner* list_owner_ = nullptr;
};
