#include "ide/document/windows/setup_edit_page.h"

namespace q3v::ide {

CQuilloSetupEdit::CQuilloSetupEdit() : ui::PropertyPage(kSetupEditPageTemplate) {}

} // namespace q3v::ide
