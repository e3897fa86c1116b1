// CQlwToolbarCombo: the combo box a customisable tool bar puts on a button slot for the
// search text (kIdSearchCombo), the build mode (kIdBuildModeCombo) or the active project
// (kIdProjectCombo). Enter in the search box searches, Escape goes back to the document
// window, a selection changes the build mode or the active project, and while it has the
// focus the combo is the application's current dialog, so two-stroke keys stay out of the way.
#pragma once

#include "ide/util/command_ids.h"

#include <QComboBox>

#include <string>

class CQlwToolbarCombo : public QComboBox {
    Q_OBJECT
public:
    // Window styles of the two kinds: a drop-down with an edit field, and a drop-down list.
    static constexpr unsigned kDropDown = 0x2;
    static constexpr unsigned kDropDownList = 0x3;

    explicit CQlwToolbarCombo(QWidget* parent = nullptr) : QComboBox(parent) {}

    bool Create(unsigned style, const QRect& rect, QWidget* parent, int id);
    std::string GetText() const;
    int id() const { return id_; }
    // The list's width at its last drop-down (0 before the first).
    int dropped_width() const { return dropped_width_; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void OnSelChange(int index);
    void OnDropDown();
    // Gives the focus to the active document window; false when there is none.
    bool FocusDocumentWindow();

    int id_ = 0;
    int dropped_width_ = 0;
};
