/*
 * Turns a prompt request into a modal message box and the button pressed into an answer code. The
 * style word is read in parts: the low nibble picks a row of the button table, the next nibble the
 * icon, and higher bits the default button. The presenter builds the box, runs it and asks it for
 * the answer, unless the program runs unattended, when the message is printed and a fixed answer
 * given.
 */
#include "ui/qt/prompt_qt.h"

#include "ui/core/module_prompt.h"
#include "ui/core/prompt_driven.h"
#include "ui/core/services.h"
#include "ui/core/string_table.h"
#include "ui/qt/focus_return.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace q3v::ui {

namespace {

struct ButtonSet {
    unsigned style; // the low nibble of the style
    std::array<QMessageBox::StandardButton, 3> buttons;
};

constexpr auto kNo = QMessageBox::NoButton;

// The buttons of each set, left to right; the default button counts from the left.
constexpr ButtonSet kButtonSets[] = {
    {kMbOk, {QMessageBox::Ok, kNo, kNo}},
    {kMbOkCancel, {QMessageBox::Ok, QMessageBox::Cancel, kNo}},
    {kMbAbortRetryIgnore, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}},
    {kMbYesNoCancel, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
    {kMbYesNo, {QMessageBox::Yes, QMessageBox::No, kNo}},
    {kMbRetryCancel, {QMessageBox::Retry, QMessageBox::Cancel, kNo}},
};

struct ButtonCode {
    QMessageBox::StandardButton button;
    int code;
};
constexpr ButtonCode kButtonCodes[] = {
    {QMessageBox::Ok, kIdOk},       {QMessageBox::Cancel, kIdCancel},
    {QMessageBox::Abort, kIdAbort}, {QMessageBox::Retry, kIdRetry},
    {QMessageBox::Ignore, kIdIgnore}, {QMessageBox::Yes, kIdYes},
    {QMessageBox::No, kIdNo},
};

struct IconOf {
    unsigned style; // the icon nibble
    QMessageBox::Icon icon;
};
constexpr IconOf kIcons[] = {
    {kMbIconStop, QMessageBox::Critical},
    {kMbIconQuestion, QMessageBox::Question},
    {kMbIconExclamation, QMessageBox::Warning},
    {kMbIconInformation, QMessageBox::Information},
};

// An unknown low nibble falls back to the first row, the OK-only box, so a box has at least one
// button.
const ButtonSet& SetOf(unsigned style) {
    for (const ButtonSet& s : kButtonSets)
        if (s.style == (style & 0xF)) return s;
    return kButtonSets[0];
}

QMessageBox::Icon IconFor(unsigned style) {
    for (const IconOf& i : kIcons)
        if (i.style == (style & 0xF0)) return i.icon;
    return QMessageBox::NoIcon;
}

} // namespace

// The module name is copied while the prompt is being raised; F1 uses this copy later.
PromptBox::PromptBox(const PromptRequest& request, QWidget* parent)
    : QMessageBox(parent), id_(request.id), module_(CurrentPromptModule()) {
    setObjectName(kMessageBoxName);
    setProperty(kMessageIdProperty, request.id);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setIcon(IconFor(request.style));
    setText(QString::fromStdString(request.text));
    // Keeps message text that looks like markup from being shown as rich text.
    setTextFormat(Qt::PlainText);

    const ButtonSet& set = SetOf(request.style);
    std::vector<QAbstractButton*> made;
    for (QMessageBox::StandardButton b : set.buttons)
        if (b != kNo) made.push_back(addButton(b));
    // Style 0x134 gives index 1, the No of Yes/No; 0x243 gives index 2, the Cancel of
    // Yes/No/Cancel. An index past the row is cut to the last button below.
    const size_t default_index = (request.style & kMbDefButton3)   ? 2
                                 : (request.style & kMbDefButton2) ? 1
                                                                   : 0;
    if (auto* b = qobject_cast<QPushButton*>(made[std::min(default_index, made.size() - 1)]))
        setDefaultButton(b);
    // Cancel takes Esc; an OK-only box takes it as OK; otherwise Esc does nothing.
    escape_ = button(QMessageBox::Cancel);
    if (!escape_ && made.size() == 1 && set.buttons[0] == QMessageBox::Ok) escape_ = made[0];
    // Given no escape button, QMessageBox may pick one by itself, for instance No. The key and
    // close handlers therefore test escape_ themselves.
    setEscapeButton(escape_);
}

int PromptBox::CodeOf(const QAbstractButton* b) const {
    // standardButton() takes a non-const pointer but only looks the button up.
    const QMessageBox::StandardButton which = standardButton(const_cast<QAbstractButton*>(b));
    for (const ButtonCode& c : kButtonCodes)
        if (c.button == which) return c.code;
    return kIdNone;
}

int PromptBox::Answer() const {
    return clickedButton() ? CodeOf(clickedButton()) : kIdNone;
}

QAbstractButton* PromptBox::ButtonFor(int code) const {
    for (const ButtonCode& c : kButtonCodes)
        if (c.code == code) return button(c.button);
    return nullptr;
}

void PromptBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // A click, rather than a direct close, records the clicked button that Answer() reads.
        if (escape_) escape_->click();
        // Esc is consumed even without an escape button, so that the base class does not act on
        // it.
        event->accept();
        return;
    }
    // Help leaves the box open. For a plug-in's message 11300 the remainder is 1300, so both
    // languages lead to the page "1300.html".
    if (event->key() == Qt::Key_F1) {
        if (module_.empty())
            ShowHelp(unsigned(id_));
        else
            ShowHelpTopic(module_ + "/" + std::to_string(id_ % kEnglishStringOffset) + ".html");
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

// A box without an escape button stays up until one of its buttons has been clicked; otherwise it
// could end without an answer.
void PromptBox::closeEvent(QCloseEvent* event) {
    if (!escape_ && !clickedButton()) {
        event->ignore();
        return;
    }
    QMessageBox::closeEvent(event);
}

// Style 0x134 answers No, 0x22 Abort and 0x33 Cancel. The default branch serves the sets that have
// a Cancel button.
int UnattendedAnswer(unsigned style) {
    switch (style & 0xF) {
    case kMbOk: return kIdOk;
    case kMbAbortRetryIgnore: return kIdAbort;
    case kMbYesNo: return kIdNo;
    default: return kIdCancel;
    }
}

int QtPromptPresenter::Present(const PromptRequest& request) {
    const QString platform = QGuiApplication::platformName();
    if (program_ && (platform == "offscreen" || platform == "minimal") && !PromptsDriven()) {
        std::fprintf(stderr, "%s: message %d: %s\n",
                     QCoreApplication::applicationName().toLocal8Bit().constData(), request.id,
                     request.text.c_str());
        std::fflush(stderr);
        return UnattendedAnswer(request.style);
    }
    // Built before the box and so destroyed after it, once the box is gone.
    FocusReturn focus;
    PromptBox box(request, ModalOwner());
    box.exec();
    return box.Answer();
}

QtPromptPresenter& InstallQtPromptPresenter() {
    // Static because the prompt service is handed its address and may use it long after this call
    // returns.
    static QtPromptPresenter presenter(true);
    SetPromptPresenter(&presenter);
    return presenter;
}

} // namespace q3v::ui
