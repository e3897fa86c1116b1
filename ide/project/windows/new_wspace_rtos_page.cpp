/*
 * Fills a combo box with the registered OS products after the template's "no OS" entry and
 * remembers the choice by name in chosenOs_. Activation selects that name again, while leaving the
 * step and pressing the settings button both read the combo box and hand the name to the
 * workspace's SetCurPrjOsType. The settings button is enabled while an entry after the first is
 * selected.
 */
#include "ide/project/windows/new_wspace_rtos_page.h"

#include "ide/project/messages.h"
#include "ide/project/new_wspace.h"
#include "ide/project/new_wspace_file.h"
#include "ide/project/windows/new_wspace_sheet.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/workspace.h"
#include "ide/project/workspace_host.h"
#include "ui/core/string_table.h"

#include <QComboBox>

namespace q3v::ide {

CNewWSpaceRtosPage::CNewWSpaceRtosPage() : ui::PropertyPage(NewWSpaceRtosTemplate()) {
    OnNotify(kIdcOsList, ui::kCbnSelChange, [this] { OnSelChangeOs(); });
    OnNotify(kIdcOsSettings, ui::kBnClicked, [this] { OnOsSettings(); });
}

CNewWSpaceSheet* CNewWSpaceRtosPage::Sheet() const {
    return NewWSpaceSheetOf(this);
}

bool CNewWSpaceRtosPage::OnInitDialog() {
    const bool r = ui::PropertyPage::OnInitDialog();
    if (CNewWSpaceSheet* s = Sheet()) s->SetFirstStepLabel(*this);
    FillOsList();
    // OnSetActive passes chosenOs_ to SelectOs, so clearing it makes a newly created page start on
    // the "no OS" entry.
    chosenOs_.clear();
    return r;
}

void CNewWSpaceRtosPage::FillOsList() {
    // Removing entries from the end down to entry 0 lets the list be filled again without doubling
    // the products. Without a sheet or host, the "no OS" entry stays alone.
    auto* list = ItemAs<QComboBox>(kIdcOsList);
    if (!list) return;
    // The first entry, "no OS", is the template's own.
    while (list->count() > 1)
        list->removeItem(list->count() - 1);
    list->setCurrentIndex(0);
    CNewWSpaceSheet* s = Sheet();
    if (!s || !s->host()) return;
    for (const std::string& name : wizard::ReadRtosProducts(*s->host()))
        list->addItem(QString::fromStdString(name));
}

bool CNewWSpaceRtosPage::OnSetActive() {
    CNewWSpaceSheet* s = Sheet();
    SetItemText(kIdcStepGuide,
                ui::StringText(msg::kGuideRtos) + ui::StringText(msg::kGuideRtosNote));
    if (s) {
        s->SetWizardButtons(ui::kWizBack | ui::kWizNext);
        s->EnableStepLabels(*this, s->stepKind());
        s->SetStepTitle(msg::kWizStepRtos);
    }
    SelectOs(chosenOs_);
    return ui::PropertyPage::OnSetActive();
}

void CNewWSpaceRtosPage::SelectOs(const std::string& name) {
    auto* list = ItemAs<QComboBox>(kIdcOsList);
    if (!list) return;
    int index = 0;
    // The search starts behind the "no OS" entry, and an empty name skips it. A name no longer
    // listed leaves index at 0; with ZKERN and ZKERNPRO registered, "ZKERNPRO" gives 2.
    for (int i = 1; i < list->count() && !name.empty(); ++i)
        if (list->itemText(i).toStdString() == name) {
            index = i;
            break;
        }
    list->setCurrentIndex(index);
    // Called directly because the combo box reports no index change when the same entry is set
    // again, and the settings button must still match the selection.
    OnSelChangeOs();
}

std::string CNewWSpaceRtosPage::GetSelectedOs() const {
    auto* list = ItemAs<QComboBox>(kIdcOsList);
    if (!list || list->currentIndex() <= 0) return {};
    return list->currentText().toStdString();
}

bool CNewWSpaceRtosPage::Select(int id, int index) {
    if (!ui::PropertyPage::Select(id, index)) return false;
    // Sends the notification the constructor registered, so the settings button follows a scripted
    // choice too.
    if (id == kIdcOsList) OnCommand(id, ui::kCbnSelChange);
    return true;
}

void CNewWSpaceRtosPage::OnSelChangeOs() {
    auto* list = ItemAs<QComboBox>(kIdcOsList);
    EnableItem(kIdcOsSettings, list && list->currentIndex() > 0);
}

bool CNewWSpaceRtosPage::OnKillActive() {
    chosenOs_ = GetSelectedOs();
    if (CNewWSpaceSheet* s = Sheet()) {
        std::string os = chosenOs_;
        s->workspace().SetCurPrjOsType(os, false);
    }
    return ui::PropertyPage::OnKillActive();
}

void CNewWSpaceRtosPage::OnOsSettings() {
    CNewWSpaceSheet* s = Sheet();
    std::string os = GetSelectedOs();
    // The "no OS" entry reads as empty and writes nothing here; OnKillActive is what passes the
    // empty name to the project.
    if (!s || os.empty()) return;
    s->workspace().SetCurPrjOsType(os, true);
    // Stored after the call and then selected again, so chosenOs_ and the list show the same name
    // as long as the list holds it.
    chosenOs_ = os;
    SelectOs(chosenOs_);
}

} // namespace q3v::ide
