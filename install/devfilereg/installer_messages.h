// The installer's message boxes through the prompt service, in the run's language.
#pragma once

#include <string>

#include "install/devreg/registration.h"
#include "ui/core/prompt.h"

namespace q3v::install {

// Message `id` of the string table between `prefix` (a path and its line break, or nothing)
// and `suffix`.
int ShowMessage(int id, unsigned style, const std::string& prefix = "",
                const std::string& suffix = "");

// The registration's questions: the path, a blank line and the message, OK and Cancel.
class InstallerMessages : public MessagePrompt {
  public:
    bool AskOkCancel(int message, const std::string& path) override;
    void Show(int message) override;
    void ShowStoreError(const std::string& key, const std::string& reason) override;
};

} // namespace q3v::install
