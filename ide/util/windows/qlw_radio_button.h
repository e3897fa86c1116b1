// CQlwRadioButton: a radio button that records which button of its group (1017 to 1021) was
// checked when it got the focus. The owner sets one of the two owner pointers to itself,
// reads the checked identifier and resets it to 0.
#pragma once

#include <QPointer>
#include <QRadioButton>

class CQlwRadioButton : public QRadioButton {
    Q_OBJECT
public:
    static constexpr int kFirstInGroup = 1017;
    static constexpr int kLastInGroup = 1021;

    explicit CQlwRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}

    void set_first_owner(QWidget* owner) { first_owner_ = owner; }
    void set_second_owner(QWidget* owner) { second_owner_ = owner; }
    int checked_id() const { return checked_id_; }
    void set_checked_id(int id) { checked_id_ = id; }

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    QPointer<QWidget> first_owner_;
    QPointer<QWidget> second_owner_;
    int checked_id_ = 0;
};
