// The user's language as the installers see it when no option names one.
#pragma once

namespace q3v::install {

// True when the locale (LC_ALL, LC_MESSAGES, LANG, the first one set) is Japanese.
bool LocaleIsJapanese();

} // namespace q3v::install
