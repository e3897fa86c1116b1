#include "install/setupmenu/command_list.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/codepage.h"
#include "platform/command_words.h"

namespace q3v::setupmenu {

namespace {

bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else if (c >= 0xE0)
            extra = c <= 0xEF ? 2 : 9;
        else if (c >= 0xC2)
            extra = 1;
        else if (c >= 0x80)
            return false;
        if (extra > 3 || i + extra >= s.size() + (extra == 0))
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads items one after the other: blanks before an item are skipped; a quoted item runs to
// the next quote and whatever follows it up to the separator is dropped; an unquoted item
// runs to the next comma or line end and loses its trailing blanks. A separator that is a
// line end takes a CR LF pair as one.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : s_(text) {}
    bool at_end() const { return pos_ >= s_.size(); }

    std::string next() {
        while (pos_ < s_.size() && IsBlank(s_[pos_]))
            ++pos_;
        std::string item;
        if (pos_ < s_.size() && s_[pos_] == '"') {
            const size_t close = s_.find('"', pos_ + 1);
            const size_t end = close == std::string_view::npos ? s_.size() : close;
            item = std::string(s_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end == s_.size() ? end : end + 1;
            while (pos_ < s_.size() && s_[pos_] != ',' && !IsLineEnd(s_[pos_]))
                ++pos_;
        } else {
            const size_t start = pos_;
            while (pos_ < s_.size() && s_[pos_] != ',' && !IsLineEnd(s_[pos_]))
                ++pos_;
            item = std::string(s_.substr(start, pos_ - start));
            while (!item.empty() && IsBlank(item.back()))
                item.pop_back();
        }
        skip_separator();
        return item;
    }

  private:
    void skip_separator() {
        if (pos_ >= s_.size())
            return;
        if (s_[pos_] == ',') {
            ++pos_;
            return;
        }
        if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

bool EndsWithExe(const std::string& word) {
    if (word.size() < 4)
        return false;
    std::string tail = word.substr(word.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".exe";
}

// A program word without a folder is looked for in the program folder, as it stands and
// without ".exe"; a relative path is taken in the program folder; anything else is left to
// the search along PATH, without ".exe".
std::string ProgramPath(const std::string& word, const std::string& folder) {
    namespace fs = std::filesystem;
    const bool exe = EndsWithExe(word);
    const std::string bare = exe ? word.substr(0, word.size() - 4) : word;
    if (!word.empty() && word.front() == '/')
        return word;
    std::error_code ec;
    for (const std::string& name : {word, bare}) {
        const fs::path p = fs::path(folder) / name;
        if (fs::is_regular_file(p, ec))
            return p.string();
    }
    if (word.find('/') != std::string::npos)
        return (fs::path(folder) / word).string();
    return bare;
}

} // namespace

CommandList ParseCommandList(std::string_view text) {
    std::string utf8;
    if (!IsUtf8(text)) {
        if (auto converted = platform::cp932_to_utf8(text))
            utf8 = std::move(*converted);
        text = utf8;
    }
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    CommandList list;
    ItemReader reader(text);
    for (int i = 0; i < kCheckBoxes; ++i) {
        if (reader.at_end())
            break;
        list.captions[i] = reader.next();
        list.commands[i] = reader.next();
        list.files[i] = reader.next();
    }
    return list;
}

std::optional<CommandList> LoadCommandList(const std::string& folder) {
    const std::filesystem::path path = std::filesystem::path(folder) / "cmdlist";
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return ParseCommandList(s.str());
}

std::vector<std::string> CommandArguments(const CommandList& list, int i,
                                          const std::string& folder) {
    std::vector<std::string> argv = platform::split_command_words(list.commands.at(i));
    if (!argv.empty())
        argv.front() = ProgramPath(argv.front(), folder);
    // Joined as text: a file item that begins with '/' still names a file in the folder.
    if (!list.files.at(i).empty())
        argv.push_back(folder + "/" + list.files.at(i));
    return argv;
}

} // namespace q3v::setupmenu
