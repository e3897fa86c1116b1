/*
 * Collects distinct names in insertion order, storing each in a newline-joined text, a vector for
 * access by index and a set for the duplicate check, so a new name has to reach all three.
 */
#include "ide/build/object_list.h"

#include <new>

namespace q3v::ide {

namespace {
// The list grows in steps, as its text block always did.
constexpr size_t kGrowth = 5120;
} // namespace

bool ObjectList::Add(std::string_view name) {
    if (name.empty() || known_.count(std::string(name)))
        return false;
    try {
        size_t need = text_.size() + name.size() + 1;
        // A need of 6000 asks for (6000 / 5120 + 1) * 5120 = 10240 on top of the present capacity,
        // so many short names cause few reallocations.
        if (need > text_.capacity())
            text_.reserve((need / kGrowth + 1) * kGrowth + text_.capacity());
        if (!text_.empty())
            text_ += '\n';
        text_ += name;
        names_.emplace_back(name);
        known_.emplace(name);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int ObjectList::GetCount() const {
    return static_cast<int>(names_.size());
}

std::string ObjectList::GetItem(int i) const {
    if (i < 0 || i >= GetCount())
        return {};
    std::string item = names_[static_cast<size_t>(i)];
    // At most one backslash goes, and only from the copy; Text and JoinedWithBlanks still show it.
    if (!item.empty() && item.front() == '\\')
        item.erase(0, 1);
    return item;
}

std::string ObjectList::JoinedWithBlanks() const {
    std::string s;
    s.reserve(text_.size() + 16);
    for (const std::string& name : names_) {
        if (!s.empty())
            s += ' ';
        if (name.find_first_of(" \t") == std::string::npos)
            s += name;
        else
            s += '"' + name + '"';
    }
    return s;
}

} // namespace q3v::ide
