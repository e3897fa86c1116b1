/*
 * Shows the update text in a modal dialog when the running version is newer than the recorded one,
 * then records the running version.
 */
#include "ide/app/windows/whats_new.h"

#include "ide/app/shell_helpers.h"
#include "ide/tools/search_strings.h"
#include "ide/tools/windows/level_dlg.h"
#include "ide/util/registry_keys.h"
#include "ui/core/string_table.h"

namespace q3v::ide::app {

bool ShowWhatsNewOnce(CRegistry& registry, const std::optional<std::string>& programVersion,
                      QWidget* owner) {
    std::string version;
    const bool show = programVersion && IsNewerProgramVersion(registry, programVersion, version);
    if (show) {
        RegisterSearchStrings();
        tools::CWhatsNewDlg dlg(owner);
        dlg.m_text = ui::StringText(kStrWhatsNewText);
        dlg.DoModal();
    }
    // Must follow the test above, which compares against the stored version that this replaces.
    RecordProgramVersion(registry, programVersion);
    return show;
}

} // namespace q3v::ide::app
