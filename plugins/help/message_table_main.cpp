// pluginmsgtable OUTDIR MODULE...: writes, for each option plug-in, the table of the texts its
// message boxes can show, OUTDIR/MODULE.tsv, one line "ID<TAB><TAB>JAPANESE<TAB>ENGLISH" per
// text (line breaks written "\n", tabs "\t", backslashes "\\"), by ascending id; q3vmsghelp
// --pages makes the pages F1 on a plug-in's box opens (help/orvex/MODULE/ID.html) from it.
//
// The texts are those of BoxTexts(). The names given must be exactly the plug-ins built
// here: a plug-in left out, or a name that is none, fails the run with exit 1.
#include "plugins/help/box_texts.h"
#include "tools/msghelp/page_table.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using q3v::plugin::PluginSpec;

std::string table_of(const PluginSpec& spec) {
    std::ostringstream table;
    for (const q3v::plugin::BoxText& t : q3v::plugin::BoxTexts(spec))
        table << t.id << "\t\t" << q3v::msghelp::TableField(t.japanese) << '\t'
              << q3v::msghelp::TableField(t.english) << '\n';
    return table.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pluginmsgtable OUTDIR MODULE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::set<std::string> named;
    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        const PluginSpec* spec = nullptr;
        for (const PluginSpec* p : q3v::plugin::OptionPlugins())
            if (argv[i] == std::string_view(p->module)) spec = p;
        if (!spec) {
            std::fprintf(stderr, "pluginmsgtable: '%s' is no plug-in\n", argv[i]);
            ++faults;
            continue;
        }
        named.insert(spec->module);
        const std::string name = dir + "/" + spec->module + ".tsv";
        if (!q3v::msghelp::WriteWhole(name, table_of(*spec))) {
            std::fprintf(stderr, "pluginmsgtable: cannot write '%s'\n", name.c_str());
            ++faults;
        }
    }
    for (const PluginSpec* p : q3v::plugin::OptionPlugins())
        if (!named.count(p->module)) {
            std::fprintf(stderr, "pluginmsgtable: plug-in '%s' not named\n", p->module);
            ++faults;
        }
    return faults ? 1 : 0;
}
