#include "panel/app/zentro_strings.h"

#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

namespace q3v::panel::app {

std::string ZentroText(int, bool) { return {}; }
std::string ZentroText(int id) { return ZentroText(id, ui::GetStringLanguage() == ui::StringLanguage::japanese); }
int ZentroPrompt(int id, unsigned style, std::vector<std::string> args) {
    return ui::PromptText(id, ui::FormatMessageText(ZentroText(id), args), style);
}

} // namespace q3v::panel::app
