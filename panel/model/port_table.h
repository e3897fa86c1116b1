// The port table (pins with aliases, names, pull-up texts and use counts) and the
// property list: the positional token list that is a panel's text in a location file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel {

struct PortEntry {
    int available = 1;
    uint8_t use_count = 0;
    std::string alias;
    std::string name;
    std::string pull_up;
};

class CPortTable {
public:
    CPortTable() = default;
    CPortTable(const CPortTable&) = delete;
    CPortTable& operator=(const CPortTable&) = delete;

    void AddPorts(std::string_view ids, std::string_view alias, std::string_view name,
                  std::string_view pull_up);
    int GetCount() const { return static_cast<int>(ids_.size()); }
    std::string GetPortId(int index) const;
    std::string GetPortName(int index) const;
    int FindPort(std::string_view id) const;
    std::string GetPullUp(std::string_view key) const;
    // Adds or releases one use of each port of a comma list; nonzero when a single port
    // was found. Counts saturate at 0 and 255.
    int CountUse(std::string_view ports, bool add);
    int IsUsed(std::string_view key) const;
    int IsUsedAt(int index) const;
    int UseCount(std::string_view key) const;
    void Copy(const CPortTable& other);
    void RemoveAll();

private:
    PortEntry* find(std::string_view key) const;
    std::vector<std::string> ids_;
    std::map<std::string, std::shared_ptr<PortEntry>, std::less<>> map_;
};

int GetPortSortKey(std::string_view port);

// Property-list grammar.
std::vector<std::string> SplitTokens(std::string_view text);
std::string BuildPropertyText(const std::vector<std::string>& tokens);
std::string CommentOf(const std::vector<std::string>& tokens);
// Splits at commas and trims each piece; empty pieces are kept out.
std::vector<std::string> SplitCommaList(std::string_view text);
std::string Trim(std::string_view text);

} // namespace q3v::panel
