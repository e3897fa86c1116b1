// CQlwHintButton: a button that shows its hint text in control 1171 of its dialog while it
// has the focus. CQlwHintBinding gives the same behaviour to a button the dialog template
// already made (a check box keeps its look).
#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>

class CQlwHintButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int kHintControl = 1171;

    explicit CQlwHintButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    void set_owner(QWidget* owner) { owner_ = owner; }
    void set_hint(const QString& hint) { hint_ = hint; }
    QWidget* owner() const { return owner_; }
    const QString& hint() const { return hint_; }

    // The focus moved into or out of `self`: the hint is shown, or emptied unless the whole
    // window lost the focus.
    static void FocusIn(QWidget* owner, const QString& hint);
    static void FocusOut(QWidget* owner, QWidget* self);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QPointer<QWidget> owner_;
    QString hint_;
};

// Watches the focus of `button` (which it belongs to) and shows `hint` in the owner's 1171.
class CQlwHintBinding : public QObject {
    Q_OBJECT
public:
    CQlwHintBinding(QWidget* button, QWidget* owner, const QString& hint);
    const QString& hint() const { return hint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> owner_;
    QString hint_;
};
