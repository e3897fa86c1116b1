// orvexmsgtable OUTPUT: writes the environment's message table for its help pages, one line
// per message a box can show: "ID<TAB>CODE<TAB>JAPANESE<TAB>ENGLISH" (a text's line breaks
// written "\n", tabs "\t", backslashes "\\"), by ascending id. The messages are the rows of
// the message policy table that something in the environment raises, their texts those of
// the string tables; a row without a text is left out and named on stderr, exit 1.
#include "ide/app/message_policy.h"
#include "ide/app/windows/message_tables.h"
#include "ui/core/string_table.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string field(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c != '\r')
            out += c;
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    using namespace q3v;
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvexmsgtable OUTPUT\n");
        return 2;
    }
    ide::app::RegisterEveryMessageTable();
    ui::SetStringLanguage(ui::StringLanguage::japanese);
    std::ostringstream table;
    int missing = 0;
    for (const ide::app::MessagePolicy& row : ide::app::MessagePolicies()) {
        if (ide::app::IsNeverRaisedMessage(row.id)) continue;
        const auto ja = ui::LoadString(row.id);
        const auto en = ui::LoadString(row.id + ui::kEnglishStringOffset);
        if (!ja || ja->empty()) {
            std::fprintf(stderr, "orvexmsgtable: message %d has no text\n", row.id);
            ++missing;
            continue;
        }
        table << row.id << '\t' << row.code << '\t' << field(*ja) << '\t' << field(en ? *en : *ja) << '\n';
    }
    const std::string name = argv[1], tmp = name + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << table.str();
        if (!out.flush()) {
            std::fprintf(stderr, "orvexmsgtable: cannot write '%s'\n", name.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), name.c_str()) != 0) {
        std::fprintf(stderr, "orvexmsgtable: cannot write '%s'\n", name.c_str());
        return 1;
    }
    return missing ? 1 : 0;
}
