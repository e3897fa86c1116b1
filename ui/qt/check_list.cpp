/*
 * Puts a check box on each item added through AddString and maps Qt's three check states to plain
 * numbers.
 */
#include "ui/qt/check_list.h"

namespace q3v::ui {

CheckList::CheckList(QWidget* parent) : ListBox(parent) {
    setProperty("q3vCheckList", true);
}

int CheckList::AddString(const std::string& text) {
    // Passing the list as parent appends the item and gives the list ownership of it.
    auto* it = new QListWidgetItem(QString::fromStdString(text), this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    return count() - 1;
}

int CheckList::GetCheck(int index) const {
    const QListWidgetItem* it = item(index);
    if (!it) return -1;
    // Qt numbers partially checked 1 and checked 2, the reverse of this interface, so the states
    // are mapped, not cast.
    switch (it->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

bool CheckList::SetCheck(int index, int check) {
    QListWidgetItem* it = item(index);
    // The range test guards the lookup below, whose table has three entries.
    if (!it || check < 0 || check > 2) return false;
    static constexpr Qt::CheckState kStates[] = {Qt::Unchecked, Qt::Checked,
                                                 Qt::PartiallyChecked};
    it->setCheckState(kStates[check]);
    return true;
}

std::string CheckList::Text(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text().toStdString() : std::string();
}

} // namespace q3v::ui
