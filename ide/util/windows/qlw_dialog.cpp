/*
 * Keeps one shared record of the current dialog behind a pointer to a pointer, so that it can live
 * in the application or here. Opening and activation fill the record only while it is empty;
 * deactivation empties it whichever dialog it names, and destruction only if it names the dying
 * dialog.
 */
#include "ide/util/windows/qlw_dialog.h"

#include "ui/qt/resources.h"

namespace q3v::ide::util {

namespace {

CQlwDialog* g_own_slot = nullptr;
CQlwDialog** g_slot = &g_own_slot;

} // namespace

void SetCurrentDialogSlot(CQlwDialog** slot) {
    g_slot = slot ? slot : &g_own_slot;
}

CQlwDialog* CurrentDialog() {
    return *g_slot;
}

} // namespace q3v::ide::util

// Stands outside the namespaces because Q_INIT_RESOURCE cannot be used inside one; the static
// makes it run once.
static void InitUtilWindowsResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(util_windows);
        return true;
    }();
    (void)done;
}

using q3v::ide::util::g_slot;

CQlwDialog::CQlwDialog(const q3v::ui::DialogTemplate& tmpl, QWidget* parent)
    : q3v::ui::Dialog(tmpl, parent) {}

CQlwDialog::CQlwDialog(const q3v::ui::DialogTemplate& tmpl, QWidget* parent,
                       const q3v::ui::FontMetrics& metrics)
    : q3v::ui::Dialog(tmpl, parent, metrics) {}

CQlwDialog::~CQlwDialog() {
    if (*g_slot == this) *g_slot = nullptr;
}

bool CQlwDialog::OnInitDialog() {
    q3v::ui::Dialog::OnInitDialog();
    if (!*g_slot) *g_slot = this;
    if (dialog_template().style & q3v::ui::kDialogThickFrame) {
        // The icon lookup needs the resources registered first.
        InitUtilWindowsResources();
        setWindowIcon(q3v::ui::Resources::IconSet(kSizingIcon));
    }
    return true;
}

bool CQlwDialog::OnCommandHelp() {
    q3v::ui::ShowHelp(help_context());
    return true;
}

void CQlwDialog::CenterDialog(bool keep_position) {
    if (!keep_position) CenterWindow();
}

void CQlwDialog::SetActiveDialog(int state, QWidget*, bool) {
    if (state == q3v::ui::kWaActive || state == q3v::ui::kWaClickActive) {
        if (!*g_slot) *g_slot = this;
    } else {
        *g_slot = nullptr;
    }
}
