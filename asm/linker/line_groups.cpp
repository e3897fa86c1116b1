// Regrouping a module's line records by function.
#include "asm/linker/line_groups.h"

#include <algorithm>
#include <unordered_map>

#include "asm/linker/context.h"

namespace q3v::link {

namespace fm = q3v::formats;

namespace {

struct Group {
    uint32_t first = 0, end = 0; // window positions [first, end)
    uint32_t key = 0;
};

std::vector<uint32_t> window(const fm::ObjectModule& obj, const fm::Section& s) {
    std::vector<uint32_t> out;
    // Added in 64 bits so that a large first index plus count cannot wrap round.
    uint64_t end = uint64_t(s.line_first) + s.line_count;
    for (uint64_t k = s.line_first; k < end && k < obj.lines.size(); ++k)
        out.push_back(uint32_t(k));
    return out;
}

} // namespace

std::vector<std::vector<uint32_t>> line_order(const Module& m, bool regroup) {
    const fm::ObjectModule& obj = m.obj;
    std::vector<std::vector<uint32_t>> order(obj.sections.size());
    // Function addresses by the symbol index that opens their group, per section.
    std::unordered_map<uint64_t, uint32_t> address;
    if (regroup)
        for (const FunctionRecord& f : m.functions)
            address.emplace(uint64_t(uint16_t(f.section)) << 32 | f.position, f.value);
    for (size_t si = 0; si < obj.sections.size(); ++si) {
        std::vector<uint32_t> w = window(obj, obj.sections[si]);
        // The key joins section number and symbol index, so a function record of another section
        // does not match.
        if (!regroup || w.empty()) {
            order[si] = std::move(w);
            continue;
        }
        // Records before the first group start belong to no group: they stay in front.
        uint32_t head = 0;
        while (head < w.size() && obj.lines[w[head]].line != 0)
            ++head;
        std::vector<Group> groups;
        uint32_t last_key = 0;
        for (uint32_t g = head; g < w.size();) {
            uint32_t e = g + 1;
            while (e < w.size() && obj.lines[w[e]].line != 0)
                ++e;
            auto it = address.find(uint64_t(si + 1) << 32 | obj.lines[w[g]].address);
            // A group without a match inherits the key before it, or 0 if there is none.
            if (it != address.end()) last_key = it->second;
            groups.push_back({g, e, last_key});
            g = e;
        }
        // Stability keeps groups of equal key in window order, so an unmatched group stays behind
        // the one whose key it inherited.
        std::stable_sort(groups.begin(), groups.end(),
                         [](const Group& a, const Group& b) { return a.key < b.key; });
        std::vector<uint32_t>& out = order[si];
        out.assign(w.begin(), w.begin() + head);
        for (const Group& g : groups)
            out.insert(out.end(), w.begin() + g.first, w.begin() + g.end);
    }
    return order;
}

} // namespace q3v::link
