// lbq3v0p: the librarian's option plug-in, on the converters' table of codes.
#include "plugins/framework/converter_plugin.h"
#include "plugins/librarian/librarian_plugin.h"
#include "plugins/librarian/plugin_values.h"
#include "plugins/librarian/windows/lb_sheet.h"

namespace {

q3v::lbq3v0p::LibrarianPlugin& Plugin() {
    namespace own = q3v::lbq3v0p;
    return q3v::plugin::LibraryPlugin<own::LibrarianPlugin>(&own::LibrarianValues,
                                                            &own::RunLibrarianSheet);
}

} // namespace

Q3V_PLUGIN_EXPORTS(Plugin(), q3v::plugin::ConverterGatewayCodes())
