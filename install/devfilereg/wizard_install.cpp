/*
 * One PackageCopy on the stack links the two threads: the worker fills its result and reason, the
 * dialog gets its cancel flag, and the calling thread reads the outcome after the dialog has
 * closed. The worker's disk question goes back through the dispatcher. An empty result lets the
 * registration steps run.
 */
#include "install/devfilereg/wizard_install.h"

#include "install/devfilereg/copy_progress_dlg.h"
#include "install/devfilereg/installer_messages.h"
#include "install/devfilereg/installer_strings.h"
#include "install/devreg/windows/overwrite_dlg.h"
#include "ui/core/dispatcher.h"

namespace q3v::install {

bool WizardDiskPrompt::AskForDisk(const std::string& label) {
    bool ok = false;
    // The lambda writes the local answer by reference, so this relies on Send returning after the
    // question was answered. A Send that fails counts as Cancel.
    auto ask = [&] {
        ok = ShowMessage(kMsgChangeDisk, ui::kMbOkCancel | ui::kMbIconExclamation, "",
                         "\n\n" + label) == ui::kIdOk;
    };
    ui::Dispatcher* d = ui::GetDispatcher();
    if (d && !d->IsUiThread()) {
        if (!d->Send(owner_, ask))
            return false;
    } else {
        ask();
    }
    return ok;
}

InstallOutcome RunInstallation(CInstall& sheet) {
    CSetupInfo& info = SetupInfo();
    DialogOverwritePrompt overwrite(&sheet, sheet.context.language, ui::GetDispatcher());
    WizardDiskPrompt disks(&sheet);
    PackageCopy copy{.info = info, .source_folder = sheet.source_folder, .overwrite = &overwrite,
                     .disks = &disks, .progress = nullptr, .cancel = {0}, .result = {}, .reason = {}};
    info.package_list_path = PackageListPath(info);
    {
        CCopyProgressDlg dlg(
            &sheet, static_cast<int>(info.files.size()),
            [&copy] {
                CopyAllFiles(copy);
                return 0;
            },
            copy.cancel, sheet.context.language);
        // The dialog is built with the copy's cancel flag, so this link back can be made no
        // earlier. It dangles once the block ends.
        copy.progress = &dlg;
        dlg.DoModal();
    }
    const std::string& result = copy.result;
    if (result == kCopyInterrupted)
        return InstallOutcome::interrupted;
    if (!result.empty()) {
        ShowMessage(kMsgWizardCopyFailed, ui::kMbOk | ui::kMbIconStop,
                    result + "\n" + (copy.reason.empty() ? "" : copy.reason + "\n\n"));
        return InstallOutcome::error;
    }
    const EntryPlaces& places = sheet.context.places;
    // The chain stops at the first step that fails, and steps already done are not undone here.
    if (WriteRegistEntries(info, places, sheet.destination_folder) && DoIconSet(info, places) &&
        WriteUninstallEntry(info))
        return InstallOutcome::success;
    return InstallOutcome::error;
}

} // namespace q3v::install
