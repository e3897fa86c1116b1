// The makefile's object list: one target name a line, each name once, read back by line.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace q3v::ide {

class ObjectList {
  public:
    // Adds a name unless a line already holds exactly it; false when it was there, empty,
    // or memory ran out.
    bool Add(std::string_view name);
    int GetCount() const;
    // Line i, without a leading backslash; empty past the end.
    std::string GetItem(int i) const;
    bool IsEmpty() const { return text_.empty(); }
    // The names joined with a blank, a name holding a blank in double quotes: the input of
    // the goal rules.
    std::string JoinedWithBlanks() const;
    const std::string& Text() const { return text_; }

  private:
    std::string text_; // names joined with '\n'
    std::vector<std::string> names_;
    std::unordered_set<std::string> known_;
};

} // namespace q3v::ide
