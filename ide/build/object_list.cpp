#include "ide/build/object_list.h"

#include <new>

namespace q3v::ide {

namespace {
// The list grows in steps, as its text block always did.
constexpr size_t kGrowth = 5120;
} // namespace

bool ObjectList::Add(std::string_view name) {
    if (name.empty())
        return false;
    for (size_t at = 0; at <= text_.size();) {
        size_t end = text_.find('\n', at);
        if (end == std::string::npos)
            end = text_.size();
        if (!text_.empty() && std::string_view(text_).substr(at, end - at) == name)
            return false;
        at = end + 1;
    }
    try {
        size_t need = text_.size() + name.size() + 1;
        if (need > text_.capacity())
            text_.reserve((need / kGrowth + 1) * kGrowth);
        if (!text_.empty())
            text_ += '\n';
        text_ += name;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

int ObjectList::GetCount() const {
    if (text_.empty())
        return 0;
    int n = 1;
    for (char c : text_)
        n += c == '\n';
    return n;
}

std::string ObjectList::GetItem(int i) const {
    size_t at = 0;
    for (int k = 0; k < i; ++k) {
        at = text_.find('\n', at);
        if (at == std::string::npos)
            return {};
        ++at;
    }
    if (i < 0 || at > text_.size() || text_.empty())
        return {};
    size_t end = text_.find('\n', at);
    std::string item = text_.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!item.empty() && item.front() == '\\')
        item.erase(0, 1);
    return item;
}

std::string ObjectList::JoinedWithBlanks() const {
    std::string s = text_;
    for (char& c : s)
        if (c == '\n')
            c = ' ';
    return s;
}

} // namespace q3v::ide
