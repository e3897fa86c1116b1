#include "ide/util/windows/qlw_list_box.h"

#include "ui/qt/dialog.h"
#include "ui/qt/qt_font_metrics.h"

#include <QApplication>

bool CQlwListBox::SubclassDlgItem(int id, q3v::ui::Dialog* dialog) {
    return dialog && dialog->SubclassItem(id, this);
}

void CQlwListBox::UpdateHorizontalExtent(const std::vector<std::string>* list) {
    const q3v::ui::QtFontMetrics default_metrics(QApplication::font());
    const q3v::ui::FontMetrics& m = metrics_ ? *metrics_ : default_metrics;
    const int n = list ? static_cast<int>(list->size()) : count();
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        QString text = list ? QString::fromStdString((*list)[static_cast<size_t>(i)])
                            : item(i)->text();
        text.truncate(5119); // longer texts are measured by their start
        const int width = static_cast<int>(m.TextWidth(text.toStdString()) * 0.8);
        widest = std::max(widest, width);
    }
    SetHorizontalExtent(widest);
}
