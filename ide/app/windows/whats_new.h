// What's New at start-up: shown once after the program was updated (the section "Quillo_Env"
// exists and "System\FileVersion" is empty or older, versions compared part by part as
// numbers), then the program's version is recorded so the next start shows nothing.
#pragma once

#include <optional>
#include <string>

class CRegistry;
class QWidget;

namespace q3v::ide::app {

// True when the dialog was shown. A program whose version cannot be read shows nothing (it
// has no release to tell of) and records an empty version.
bool ShowWhatsNewOnce(CRegistry& registry, const std::optional<std::string>& programVersion,
                      QWidget* owner);

} // namespace q3v::ide::app
