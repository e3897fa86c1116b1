// CQlwHotKeyEdit: an edit control that captures a one- or two-stroke key combination and
// shows it as text ("Ctrl+K, Alt+X"). Input methods are off and typed characters never
// reach the text; key downs and ups go through the one key table and the capture
// (ide/util/hot_key_capture.h). Keys the capture does not take go on to the dialog.
#pragma once

#include "ide/util/hot_key_capture.h"

#include <QLineEdit>

#include <string>

class CQlwHotKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CQlwHotKeyEdit(QWidget* parent = nullptr);

    // The key-name table (reads no member of the control).
    static bool GetKeyName(unsigned& vk, std::string& name) {
        return q3v::ide::util::HotKeyCapture::GetKeyName(vk, name);
    }
    void Clear();

    int stroke_count() const { return capture_.stroke_count(); }
    unsigned first_key() const { return capture_.first_key(); }
    unsigned second_key() const { return capture_.second_key(); }
    unsigned char modifier_bits() const { return capture_.modifier_bits(); }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // The text as the owner may have set it, before the capture reads it.
    void ReadText();
    void ShowText();

    q3v::ide::util::HotKeyCapture capture_;
};
