/*
 * Shows the overwrite question as a modal dialog and turns the user's choices into the reply the
 * copy routine expects. The constructors preselect the radio groups from the question,
 * OnInitDialog fills in the texts, and Ask reads the members back once DoModal has returned.
 */
#include "install/devreg/windows/overwrite_dlg.h"

#include "ui/core/dispatcher.h"

namespace q3v::install {

namespace {
// Changes ASCII letters only, whatever the locale: "e1.0aB" becomes "E1.0AB", other bytes stay.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}
} // namespace

COverwriteDlg::COverwriteDlg(const OverwriteQuestion& question, int language_offset, QWidget* parent)
    : ui::Dialog(OverwriteTemplate(language_offset), parent), question_(question), language_(language_offset) {
    m_nOverwrite = question.overwrite_choice;
    m_nRemaining = question.remaining_choice;
}

COverwriteDlg::COverwriteDlg(const OverwriteQuestion& question, int language_offset, QWidget* parent,
                             const ui::FontMetrics& metrics)
    : ui::Dialog(OverwriteTemplate(language_offset), parent, metrics), question_(question),
      language_(language_offset) {
    m_nOverwrite = question.overwrite_choice;
    m_nRemaining = question.remaining_choice;
}

bool COverwriteDlg::OnInitDialog() {
    SetItemText(kIdcOverwriteMessage, OverwriteMessage(question_.source_newer, language_));
    SetItemText(kIdcExistingPath, question_.existing_path);
    SetItemText(kIdcSourceVersion, upper(question_.source.version_text));
    SetItemText(kIdcDestinationVersion, upper(question_.existing.version_text));
    return ui::Dialog::OnInitDialog();
}

void COverwriteDlg::DoDataExchange(ui::DataExchange& dx) {
    // Each group is named by its first button and exchanged as a position counted from 0, so 2
    // means kIdcOverwriteNever.
    ui::DdxRadio(dx, kIdcOverwriteNewer, m_nOverwrite);
    ui::DdxRadio(dx, kIdcRemainingAsk, m_nRemaining);
}

OverwriteReply DialogOverwritePrompt::Ask(const OverwriteQuestion& question) {
    OverwriteReply reply;
    // The lambda refers to locals of Ask, so it must have finished before Ask returns.
    auto run = [&] {
        COverwriteDlg dlg(question, language_, owner_);
        reply.ok = dlg.DoModal() == ui::kIdOk;
        reply.overwrite_choice = dlg.m_nOverwrite;
        reply.remaining_choice = dlg.m_nRemaining;
    };
    if (dispatcher_ && !dispatcher_->IsUiThread()) {
        // A dialog that could not be run counts as Cancel, which the copy reports as
        // kCopyCancelled.
        if (!dispatcher_->Send(owner_, run))
            reply.ok = false;
    } else {
        run();
    }
    return reply;
}

} // namespace q3v::install
