// Change sets: what an edit of a project set changed, carried over to the sources' own sets.
#include "plugins/framework/option_set.h"
#include "plugins/framework/path_services.h"

#include <algorithm>
#include <cctype>

namespace q3v::plugin {

namespace {

constexpr const char* kNoAdd = "@NoAdd";
constexpr const char* kNoDel = "@NoDel";
constexpr const char* kDel = "@Del";

const CommaListRule* RuleOf(const OptionModule* m, int item) {
    if (!m || !m->schema)
        return nullptr;
    for (const auto& r : m->schema->comma_lists)
        if (r.item == item)
            return &r;
    return nullptr;
}

bool Given(const std::string& entry, const char* none) {
    return !entry.empty() && entry != none;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool Same(const CommaListRule& rule, const std::string& a, const std::string& b,
          const std::string& base) {
    if (rule.folders)
        return SameFolder(a, b, base);
    return rule.ignore_case ? SameNoCase(a, b) : a == b;
}

StringList Split(const CommaListRule& rule, const std::string& text) {
    return rule.quoted ? SplitQuoted(text, ',') : SplitString(text, ',');
}


bool Holds(const CommaListRule& rule, const StringList& list, const std::string& entry,
           const std::string& base) {
    for (const auto& e : list)
        if (Same(rule, e, entry, base))
            return true;
    return false;
}

// The entries of `from` that `other` does not hold, joined with ','.
std::string Missing(const CommaListRule& rule, const StringList& from, const StringList& other,
                    const std::string& base) {
    StringList out;
    for (const auto& e : from)
        if (!Holds(rule, other, e, base))
            out.push_back(e);
    return JoinStringList(out, ",");
}

// The merge of a list that is left as it was when the result would pass the limit: added
// entries it does not hold, then the first equal entry of each removed one.
// Nothing is removed from a list that was empty.
bool MergeWhole(const CommaListRule& rule, StringList& list, const StringList& change,
                const std::string& base) {
    const bool remove = !list.empty();
    if (!change.empty() && Given(change[0], kNoAdd))
        for (const auto& entry : Split(rule, change[0]))
            if (!Holds(rule, list, entry, base))
                list.push_back(entry);
    if (remove && change.size() > 1 && Given(change[1], kNoDel))
        for (const auto& entry : Split(rule, change[1])) {
            const auto it = std::find_if(list.begin(), list.end(), [&](const std::string& e) {
                return Same(rule, e, entry, base);
            });
            if (it != list.end())
                list.erase(it);
        }
    return static_cast<int>(list.size()) <= rule.limit;
}

} // namespace

std::unique_ptr<COptionSet> COptionSet::MakeChangeSet(const COptionSet& stored) const {
    auto change = std::make_unique<COptionSet>(module_);
    const std::string base = module_ ? module_->project_dir : std::string();
    for (size_t i = 0; i < flags_.size() && i < stored.flags_.size(); ++i)
        change->flags_[i] = flags_[i] != stored.flags_[i] ? 1 : 0;
    for (int item = kFirstHistory; item < kFirstHistory + static_cast<int>(histories_.size());
         ++item) {
        const std::string w = Current(item), s = stored.Current(item);
        StringList& out = *change->History(item);
        if (const CommaListRule* rule = RuleOf(module_, item)) {
            if (!w.empty() && !s.empty()) {
                const StringList wl = Split(*rule, w), sl = Split(*rule, s);
                const std::string added = Missing(*rule, wl, sl, base);
                const std::string removed = Missing(*rule, sl, wl, base);
                out = {added.empty() ? kNoAdd : added, removed.empty() ? kNoDel : removed};
            } else if (!w.empty()) {
                out = {w, kNoDel};
            } else if (!s.empty()) {
                out = {kNoAdd, s};
            }
        } else if (!w.empty() && w != s) {
            out = {w};
        } else if (w.empty() && !s.empty()) {
            out = {kDel};
        }
    }
    return change;
}

int COptionSet::HasChanges() const {
    for (int f : flags_)
        if (f == 1)
            return 1;
    for (int item = kFirstHistory; item < kFirstHistory + static_cast<int>(histories_.size());
         ++item) {
        const StringList& h = *History(item);
        if (RuleOf(module_, item)) {
            if ((!h.empty() && Given(h[0], kNoAdd)) || (h.size() > 1 && Given(h[1], kNoDel)))
                return 1;
        } else if (!h.empty() && !h[0].empty()) {
            return 1;
        }
    }
    return 0;
}

int COptionSet::ApplyChangeSet(const COptionSet& change, const COptionSet& working) {
    int result = 0;
    const std::string base = module_ ? module_->project_dir : std::string();
    for (size_t i = 0; i < flags_.size() && i < change.flags_.size(); ++i)
        if (change.flags_[i] == 1 && i < working.flags_.size())
            flags_[i] = working.flags_[i];
    for (int item = kFirstHistory; item < kFirstHistory + static_cast<int>(histories_.size());
         ++item) {
        const StringList& c = *change.History(item);
        const CommaListRule* rule = RuleOf(module_, item);
        if (!rule) {
            if (!c.empty() && !c[0].empty())
                PushItem(item, c[0] == kDel ? std::string() : c[0]);
            continue;
        }
        if (rule->whole_or_none) {
            const bool changes = (!c.empty() && Given(c[0], kNoAdd)) ||
                                 (c.size() > 1 && Given(c[1], kNoDel) && !Current(item).empty());
            if (!changes)
                continue;
            StringList list = Split(*rule, Current(item));
            if (!MergeWhole(*rule, list, c, base)) {
                result |= rule->limit_code;
                continue;
            }
            PushItem(item, JoinStringList(list, ","));
            continue;
        }
        // Added entries: duplicates are skipped before counting, and the limit counts what
        // the list really holds.
        if (!c.empty() && Given(c[0], kNoAdd)) {
            StringList list = SplitString(Current(item), ',');
            bool stopped = false;
            for (const auto& entry : SplitString(c[0], ',')) {
                if (Holds(*rule, list, entry, base))
                    continue;
                if (static_cast<int>(list.size()) >= rule->limit) {
                    stopped = true;
                    break;
                }
                list.push_back(entry);
            }
            if (stopped)
                result |= rule->limit_code;
            PushItem(item, JoinStringList(list, ","));
        }
        if (c.size() > 1 && Given(c[1], kNoDel) && !Current(item).empty()) {
            StringList list = SplitString(Current(item), ',');
            for (const auto& entry : SplitString(c[1], ',')) {
                if (rule->folders) {
                    std::erase_if(list, [&](const std::string& e) {
                        return SameFolder(e, entry, base);
                    });
                } else if (auto it = std::find(list.begin(), list.end(), entry); it != list.end()) {
                    list.erase(it);
                }
            }
            PushItem(item, JoinStringList(list, ","));
        }
    }
    return result;
}

} // namespace q3v::plugin
