// The environment's own prompt and settings for the editor's documents: messages go
// through the message module (the string table's texts, the policy's buttons), settings
// come from the user's "Quillo_Env" values of the registry store.
#pragma once

#include "ide/editor/editor_host.h"

namespace q3v::ide::app {

class EnvMessageSink : public MessageSink {
public:
    int ShowMessageBox(int id, int detail, const std::vector<std::string>& args,
                       int style) override;
};

// Values of HKEY_CURRENT_USER\SOFTWARE\KAV Tools\Orvex\<section>.
class EnvSettings : public SettingsReader {
public:
    int GetInt(std::string_view section, std::string_view key, int fallback) override;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) override;
};

// Adds the documents' message texts to the string table (once is enough).
void RegisterDocumentStrings();

} // namespace q3v::ide::app
