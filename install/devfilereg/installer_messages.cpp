/*
 * Builds the installer's message boxes from the string table and passes them to the prompt
 * service; the class methods differ in buttons, icon and the text placed around the message.
 */
#include "install/devfilereg/installer_messages.h"

#include "install/devfilereg/installer_strings.h"

namespace q3v::install {

int ShowMessage(int id, unsigned style, const std::string& prefix, const std::string& suffix) {
    return ui::PromptText(id, prefix + Text(id) + suffix, style);
}

bool InstallerMessages::AskOkCancel(int message, const std::string& path) {
    // Only OK counts as agreement; any other result gives false.
    return ShowMessage(message, ui::kMbOkCancel | ui::kMbIconExclamation, path + "\n\n") ==
           ui::kIdOk;
}

void InstallerMessages::Show(int message) { ShowMessage(message, ui::kMbOk | ui::kMbIconStop); }

void InstallerMessages::ShowStoreError(const std::string& key, const std::string& reason) {
    ShowMessage(kMsgStoreNotWritten, ui::kMbOk | ui::kMbIconStop, key + "\n\n", "\n" + reason);
}

} // namespace q3v::install
