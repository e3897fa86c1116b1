/*
 * Splits a text description into numbered word lists and writes finished bytes to disk. Callers
 * pick words from the lines read_lines fills and convert them with number. A missing or malformed
 * word throws Error, while file trouble returns false.
 */
#include "tests/tools/desc/description.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::testdesc {

const std::string& Line::at(size_t i) const {
    if (i >= words.size()) throw Error("too few words");
    return words[i];
}

std::string Line::rest(size_t i) const {
    std::string s;
    for (; i < words.size(); ++i)
        s += (s.empty() ? "" : " ") + words[i];
    return s;
}

bool read_lines(const std::string& path, std::vector<Line>& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Cut before splitting, so '#' ends a word too: "a#b" yields "a".
        if (auto h = text.find('#'); h != std::string::npos) text.erase(h);
        std::istringstream ws(text);
        Line l;
        l.number = number;
        for (std::string w; ws >> w;)
            l.words.push_back(w);
        // Callers read words[0] unchecked, so empty lines must not get through.
        if (!l.words.empty()) out.push_back(std::move(l));
    }
    return !in.bad();
}

uint32_t number(const std::string& word) {
    char* end = nullptr;
    long long v = std::strtoll(word.c_str(), &end, 0);
    // An empty word leaves end at its terminator, so *end alone would accept it as 0.
    if (word.empty() || *end) throw Error("bad number '" + word + "'");
    // Keeps the low 32 bits: "-1" becomes 0xFFFFFFFF.
    return static_cast<uint32_t>(v);
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushes before the state is tested, so a late write error still returns false.
    out.close();
    return bool(out);
}

} // namespace q3v::testdesc
