/*
 * Holds a whole text in memory and hands it out one line at a time, split into names. Open fills
 * the buffer, each ReadList moves the position past one line and replaces the held fields, and
 * GetAt answers from those fields. The fields of a line therefore last until the next ReadList
 * call.
 */
#include "ide/util/list_file_reader.h"

#include "ide/util/file_util.h"
#include "platform/open_file.h"

CListFileReader::CListFileReader() = default;
CListFileReader::~CListFileReader() {
    Close();
}

bool CListFileReader::Open(const std::string& path) {
    Close();
    if (!q3v::platform::read_file_into(CFileUtil::ResolvePath(path), text_)) return false;
    open_ = true;
    return true;
}

void CListFileReader::Close() {
    text_.clear();
    pos_ = 0;
    open_ = false;
}

std::vector<std::string> CListFileReader::SplitLine(const std::string& line) {
    std::vector<std::string> names;
    size_t i = 0;
    while (i < line.size()) {
        std::string field;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    // A doubled quote adds one quote and stays inside the field, so "x""y.c" gives
                    // x"y.c.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                field += line[i++];
            }
            if (!field.empty()) names.push_back(std::move(field));
            if (!closed) break;
            // Once "q.c",r.c has closed its quote, i stands on the comma; the next round finds an
            // empty field there, drops it and steps over.
            continue; // the walk goes on at the next character
        }
        const size_t comma = line.find(',', i);
        const size_t end = comma == std::string::npos ? line.size() : comma;
        field = line.substr(i, end - i);
        if (!field.empty()) names.push_back(std::move(field));
        if (comma == std::string::npos) break;
        i = comma + 1;
    }
    return names;
}

int CListFileReader::ReadList() {
    fields_.clear();
    if (!open_ || pos_ >= text_.size()) return 0;
    size_t end = pos_;
    while (end < text_.size() && text_[end] != '\n' && text_[end] != '\r')
        ++end;
    const std::string line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    // \r\n is taken as one line end, so it yields no extra empty line, while a lone \r or \n also
    // ends a line.
    if (pos_ < text_.size() && text_[pos_] == '\n' && (pos_ == end || text_[pos_ - 1] == '\r')) ++pos_;
    fields_ = SplitLine(line);
    return 1;
}

int CListFileReader::GetAt(int index, std::string& out) const {
    if (index < 0 || size_t(index) >= fields_.size()) return 0;
    out = fields_[size_t(index)];
    return 1;
}
