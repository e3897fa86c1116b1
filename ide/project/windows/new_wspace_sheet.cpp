/*
 * Holds the wizard's pages and the state they share: the mode, the step kind, the stop flag and
 * the project group. The mode has to be set before DoModal, which drops the first step of the
 * other mode, assigns help topics by position and then runs the sheet. While running, pages reach
 * back through NewWSpaceSheetOf for titles, step labels and the workspace, and the sheet itself
 * handles F1 and window activation.
 */
#include "ide/project/windows/new_wspace_sheet.h"

#include "ide/project/messages.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ui/core/services.h"
#include "ui/core/string_table.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

namespace q3v::ide {

namespace {

// The help topics of the shown steps, by position (one of the nine steps is taken out).
constexpr int kShownSteps = 8;
constexpr unsigned kWorkspaceStepHelp[kShownSteps] = {6010, 6020, 6030, 6040, 6050, 6060, 6070, 6080};
constexpr unsigned kProjectStepHelp[kShownSteps] = {6310, 6320, 6330, 6340, 6350, 6360, 6370, 6380};

} // namespace

// The workspace is kept by reference and the host as a plain pointer, so both must outlive the
// sheet.
CNewWSpaceSheet::CNewWSpaceSheet(CWorkSpace& ws, WorkspaceHost* host, QWidget* parent,
                                 NewWSpaceHooks hooks)
    : ui::PropertySheet(kIdNewWSpaceSheet, ui::StringText(msg::kWizCaption), parent), ws_(ws),
      host_(host), hooks_(std::move(hooks)) {
    // The order here is the step order. Both first steps are added because the mode is set after
    // construction.
    for (ui::PropertyPage* page : std::initializer_list<ui::PropertyPage*>{
             &infoPage_, &prjPage_, &rtosPage_, &startupPage_, &regModePage_, &linkdPage_,
             &srcPage_, &dbgPage_, &listPage_})
        AddPage(page);
    SetWizardMode(true);
}

CNewWSpaceSheet::~CNewWSpaceSheet() {
    // The current dialog is cleared only if this sheet had announced itself in showEvent.
    if (registered_ && hooks_.setCurrentDialog) hooks_.setCurrentDialog(nullptr);
}

// Removal comes before the topics are assigned, as it shifts the positions: in project mode the
// project step moves from index 1 to 0 and gets topic 6310.
bool CNewWSpaceSheet::RemoveUnusedFirstStep() {
    if (mode_ == wizard::kWorkspaceMode)
        RemovePage(GetPageIndex(&prjPage_));
    else if (mode_ == wizard::kProjectMode)
        RemovePage(GetPageIndex(&infoPage_));
    else
        return false;
    const unsigned* topics = mode_ == wizard::kProjectMode ? kProjectStepHelp : kWorkspaceStepHelp;
    for (int i = 0; i < GetPageCount() && i < kShownSteps; ++i)
        GetPage(i)->set_help_context(topics[i]);
    return true;
}

int CNewWSpaceSheet::DoModal() {
    if (!RemoveUnusedFirstStep()) return ui::kIdCancel;
    return ui::PropertySheet::DoModal();
}

void CNewWSpaceSheet::showEvent(QShowEvent* event) {
    ui::PropertySheet::showEvent(event);
    // A sheet can be shown more than once; the flag limits the announcement to the first time.
    if (!registered_ && hooks_.setCurrentDialog) {
        hooks_.setCurrentDialog(this);
        registered_ = true;
    }
}

void CNewWSpaceSheet::SetStepTitle(int titleId) {
    const int head =
        mode_ == wizard::kProjectMode ? msg::kWizTitleProject : msg::kWizTitleWorkspace;
    setWindowTitle(QString::fromStdString(ui::StringText(head) + ui::StringText(titleId)));
}

void CNewWSpaceSheet::SetFirstStepLabel(ui::Dialog& page) const {
    page.SetItemText(kIdcStepFirst,
                     ui::StringText(mode_ == wizard::kProjectMode ? msg::kWizFirstLabelProject
                                                                  : msg::kWizFirstLabelWorkspace));
}

void CNewWSpaceSheet::EnableStepLabels(ui::Dialog& page, int kind) const {
    // All labels are checked before the first is changed, so a page is never left half updated.
    for (int id = kIdcStepFirst; id <= kIdcStepLast; ++id)
        if (!page.Item(id)) return;
    const unsigned on = wizard::StepLabelsOn(kind);
    // Bit n stands for label kIdcStepFirst + n: a mask of 0xE1 has bits 0, 5, 6 and 7 set and
    // enables steps 1, 6, 7 and 8.
    for (int n = 0; n < 8; ++n)
        page.EnableItem(kIdcStepFirst + n, (on >> n) & 1u);
}

unsigned CNewWSpaceSheet::PageHelpTopic() const {
    const ui::PropertyPage* page = GetActivePage();
    return page ? page->help_context() : 0u;
}

void CNewWSpaceSheet::ShowPageHelp() {
    // Topic 0 means no active page or a page without a topic, and opens nothing.
    if (const unsigned topic = PageHelpTopic()) ui::ShowHelp(topic);
}

void CNewWSpaceSheet::PostCancel() {
    // The queued call runs from the event loop, and Qt drops it if the sheet is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { PressButton(ui::kIdCancel); }, Qt::QueuedConnection);
}

void CNewWSpaceSheet::OnActivate() {
    ui::PropertyPage* page = GetActivePage();
    // The comparison with the two first steps is what makes the cast to their common base valid.
    if (page == &infoPage_ || page == &prjPage_)
        static_cast<CNewWSpaceInfoBase*>(page)->RefreshDevices();
}

bool CNewWSpaceSheet::event(QEvent* event) {
    const bool r = ui::PropertySheet::event(event);
    if (event->type() == QEvent::WindowActivate) OnActivate();
    return r;
}

void CNewWSpaceSheet::keyPressEvent(QKeyEvent* event) {
    // F1 with a modifier, such as Shift+F1, goes to the base class.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowPageHelp();
        return;
    }
    ui::PropertySheet::keyPressEvent(event);
}

CNewWSpaceSheet* NewWSpaceSheetOf(const ui::PropertyPage* page) {
    // Gives null for a page held by another kind of sheet as well, so callers have to test the
    // result.
    return page ? dynamic_cast<CNewWSpaceSheet*>(page->sheet()) : nullptr;
}

} // namespace q3v::ide
