#include "ide/app/windows/option_wspace.h"

namespace q3v::ide {

COptionWspace::COptionWspace() : ui::PropertyPage(kOptionWspacePageTemplate) {}

} // namespace q3v::ide
