// orvexmsgtable OUTPUT: writes the environment's message table for its help pages, one line
// per message a box can show: "ID<TAB>CODE<TAB>JAPANESE<TAB>ENGLISH" (a text's line breaks
// written "\n", tabs "\t", backslashes "\\"), by ascending id. The messages are the rows of
// the message policy table that something in the environment raises, their texts those of
// the string tables; a row without a text is left out and named on stderr, exit 1.
#include "ide/app/message_policy.h"
#include "ide/app/windows/message_tables.h"
#include "tools/msghelp/page_table.h"
#include "ui/core/string_table.h"

#include <cstdio>
#include <sstream>
#include <string>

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
        table << row.id << '\t' << row.code << '\t' << msghelp::TableField(*ja) << '\t'
              << msghelp::TableField(en ? *en : *ja) << '\n';
    }
    if (!msghelp::WriteWhole(argv[1], table.str())) {
        std::fprintf(stderr, "orvexmsgtable: cannot write '%s'\n", argv[1]);
        return 1;
    }
    return missing ? 1 : 0;
}
