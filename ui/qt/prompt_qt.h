// The Qt presenter of the prompt service: each prompt is a QMessageBox with the icon and the
// buttons its style names, captioned with the application's display name. Every box carries
// the object name "message-box" and the property "q3vMessageId" (the message id), so that a
// scenario can find it and answer it.
#pragma once

#include "ui/core/prompt.h"
#include "ui/qt/export.h"

#include <QMessageBox>

#include <string>

namespace q3v::ui {

inline constexpr const char* kMessageBoxName = "message-box";
inline constexpr const char* kMessageIdProperty = "q3vMessageId";

// A message box as a prompt's style asks for it. Esc answers Cancel when the box has a
// Cancel button, OK when OK is its only button, and does nothing otherwise; the window's
// close button acts the same way. F1 asks the help service for the message id's context; a
// box an option plug-in raises (its module named while it shows) asks for the page
// "<module>/<id>.html" instead, the id without its language offset, since the plug-ins number
// their messages on their own.
class Q3V_UI_API PromptBox : public QMessageBox {
public:
    PromptBox(const PromptRequest& request, QWidget* parent);

    int message_id() const { return id_; }
    // The option plug-in that raised the box; empty for the environment's own.
    const std::string& module() const { return module_; }
    // The button code (kIdOk ...) of a button of the box; kIdNone for another one.
    int CodeOf(const QAbstractButton* button) const;
    // The code of the button that ended the box (kIdNone while it runs).
    int Answer() const;
    // The button answering `code`, or nullptr.
    QAbstractButton* ButtonFor(int code) const;
    // The button Esc presses, or nullptr when Esc does nothing.
    QAbstractButton* EscapeTarget() const { return escape_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int id_;
    std::string module_;
    QAbstractButton* escape_ = nullptr;
};

// Shows each prompt modally over the active window and answers its button.
//
// A program's presenter (InstallQtPromptPresenter) on a screen no one sees (the offscreen and
// minimal platforms) with nothing driving its boxes (PromptsDriven()) shows none: a modal box
// there would wait for ever, so the message goes to the standard error and is answered with
// UnattendedAnswer().
class Q3V_UI_API QtPromptPresenter : public PromptPresenter {
public:
    explicit QtPromptPresenter(bool program = false) : program_(program) {}
    int Present(const PromptRequest& request) override;

private:
    bool program_;
};

// The answer of a box that no one can see: Esc's (Cancel, or OK when it is the only button),
// else the one that goes no further (No, Abort).
Q3V_UI_API int UnattendedAnswer(unsigned style);

// Installs one QtPromptPresenter for the process (idempotent); returns it.
Q3V_UI_API QtPromptPresenter& InstallQtPromptPresenter();

} // namespace q3v::ui
