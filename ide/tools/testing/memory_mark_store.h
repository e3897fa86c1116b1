// A store of numbered mark values in memory, for the mark list's tests and fuzz target.
#pragma once

#include "ide/tools/mark_list.h"

#include <map>
#include <optional>
#include <string>

namespace q3v::ide::testing {

struct MemoryMarkStore : MarkStore {
    std::map<int, std::string> values;
    std::optional<std::string> Read(int n) override {
        auto it = values.find(n);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void Write(int n, const std::string& v) override { values[n] = v; }
    void Delete(int n) override { values.erase(n); }
    int ValueCount() override { return int(values.size()); }
};

} // namespace q3v::ide::testing
