// CQlwHintButton: a button that shows its hint text in control 1171 of its dialog while it
// has the focus.
#pragma once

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

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QPointer<QWidget> owner_;
    QString hint_;
};
