/*
 * Keeps a panel's ports and converts its property list between text and tokens. ids_ holds the
 * ports in the order they were added and serves the calls by index, while map_ finds an entry by
 * id or alias. SplitTokens and BuildPropertyText are the two directions of the text form.
 */
#include "panel/model/port_table.h"

#include <cstdlib>

namespace q3v::panel {

namespace {
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
} // namespace

std::string Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && is_space(text[b])) ++b;
    while (e > b && is_space(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::vector<std::string> SplitCommaList(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string piece = Trim(text.substr(start, comma - start));
        if (!piece.empty()) out.push_back(std::move(piece));
        start = comma + 1;
    }
    return out;
}

void CPortTable::AddPorts(std::string_view ids, std::string_view alias, std::string_view name,
                          std::string_view pull_up) {
    size_t start = 0;
    while (start <= ids.size()) {
        size_t comma = ids.find(',', start);
        if (comma == std::string_view::npos) comma = ids.size();
        std::string id = Trim(ids.substr(start, comma - start));
        start = comma + 1;
        auto entry = std::make_shared<PortEntry>();
        entry->alias = std::string(alias);
        entry->name = std::string(name);
        entry->pull_up = std::string(pull_up);
        ids_.push_back(id);
        // Id and alias get the same entry here, so a use counted under one shows under the other.
        // With several ids the alias stays with the last: "P10,P11" with alias "A" leads A to P11.
        map_[id] = entry;
        if (!alias.empty()) map_[std::string(alias)] = entry;
    }
}

PortEntry* CPortTable::find(std::string_view key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : it->second.get();
}

std::string CPortTable::GetPortId(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return ids_[static_cast<size_t>(index)];
}

std::string CPortTable::GetPortName(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    const PortEntry* e = find(ids_[static_cast<size_t>(index)]);
    return e ? e->name : std::string();
}

// Searches from the end, so a repeated id gives its last index. Only ids are compared, not
// aliases, and an entry whose available is not 1 gives -1 just as an unknown id does.
int CPortTable::FindPort(std::string_view id) const {
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (ids_[static_cast<size_t>(i)] != id) continue;
        const PortEntry* e = find(id);
        return e && e->available == 1 ? i : -1;
    }
    return -1;
}

std::string CPortTable::GetPullUp(std::string_view key) const {
    const PortEntry* e = find(key);
    return e ? e->pull_up : std::string();
}

// A comma list is split and each port counted by a recursive call, but the result is then 0.
// Pieces of a list are trimmed, while a single key must match exactly.
int CPortTable::CountUse(std::string_view ports, bool add) {
    if (ports.find(',') != std::string_view::npos) {
        for (const std::string& p : SplitCommaList(ports)) CountUse(p, add);
        return 0;
    }
    PortEntry* e = find(ports);
    if (!e) return 0;
    if (add) {
        if (e->use_count < 255) ++e->use_count;
    } else if (e->use_count > 0) {
        --e->use_count;
    }
    return 1;
}

int CPortTable::IsUsed(std::string_view key) const {
    const PortEntry* e = find(key);
    return e && e->use_count != 0 ? 1 : 0;
}

int CPortTable::UseCount(std::string_view key) const {
    const PortEntry* e = find(key);
    return e ? e->use_count : 0;
}

int CPortTable::IsUsedAt(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return IsUsed(ids_[static_cast<size_t>(index)]);
}

void CPortTable::Copy(const CPortTable& other) {
    // Copying a table onto itself would otherwise empty the source in RemoveAll.
    if (&other == this) return;
    RemoveAll();
    ids_ = other.ids_;
    for (const auto& [key, entry] : other.map_) {
        auto e = std::make_shared<PortEntry>();
        e->available = entry->available;
        e->use_count = entry->use_count;
        e->name = entry->name;
        map_[key] = e;
    }
}

void CPortTable::RemoveAll() {
    map_.clear();
    ids_.clear();
}

// "P12.3" gives 123, "ANI3" gives 23 and a name with neither prefix gives -1. ANI0 and P2.0 share
// the key 20.
int GetPortSortKey(std::string_view port) {
    if (port.substr(0, 3) == "ANI") return std::atoi(std::string(port.substr(3)).c_str()) + 20;
    if (port.substr(0, 1) == "P") {
        double v = std::strtod(std::string(port.substr(1)).c_str(), nullptr);
        // The small addend keeps a product just below a whole number from being cut to the one
        // beneath.
        return static_cast<int>(v * 10.0 + 1e-9);
    }
    return -1;
}

std::vector<std::string> SplitTokens(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    bool first = true;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size()) {
            char c = text[end];
            // A blank separates only until the first token is taken: "CLK R1,0 5" gives "CLK",
            // "R1" and "0 5".
            if (c == ',' || c == '\t' || (first && c == ' ')) break;
            ++end;
        }
        std::string token = Trim(text.substr(i, end - i));
        // Empty tokens are dropped, so in "A,,B" the B takes position 1.
        if (!token.empty()) {
            out.push_back(std::move(token));
            first = false;
        }
        i = end + 1;
    }
    return out;
}

// The tokens "CLK", "R1" and "0.50S" become "CLK ", a tab and "R1,0.50S". SplitTokens drops the
// padding again.
std::string BuildPropertyText(const std::vector<std::string>& tokens) {
    if (tokens.empty() || tokens[0].empty()) return {};
    std::string out = tokens[0];
    while (out.size() < 4) out += ' ';
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& t = tokens[i];
        // A comment token ends the text; tokens after it are not written.
        if (!t.empty() && t[0] == ';') {
            out += "\t\t";
            out += t;
            break;
        }
        out += i == 1 ? "\t" : ",";
        out += t;
    }
    return out;
}

std::string CommentOf(const std::vector<std::string>& tokens) {
    if (tokens.empty()) return {};
    const std::string& last = tokens.back();
    if (!last.empty() && last[0] == ';') return last.substr(1);
    return {};
}

} // namespace q3v::panel
