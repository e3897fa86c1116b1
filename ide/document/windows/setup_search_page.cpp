#include "ide/document/windows/setup_search_page.h"

namespace q3v::ide {

CQuilloSetupSearch::CQuilloSetupSearch() : ui::PropertyPage(kSetupSearchPageTemplate) {}

} // namespace q3v::ide
