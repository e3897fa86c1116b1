/*
 * Rebuilds typed text from a log's "char N" lines; std::stoi stops before a suffix such as " ovr".
 */
#include "ide/macro/testing/fake_macro_host.h"

namespace q3v::ide::macro::testing {

std::string TypedText(const std::vector<std::string>& log) {
    std::string out;
    for (const std::string& line : log)
        if (line.rfind("char ", 0) == 0) out.push_back(char(std::stoi(line.substr(5))));
    return out;
}

} // namespace q3v::ide::macro::testing
