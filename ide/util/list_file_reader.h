// CListFileReader: a list of file names, one record a line, the names separated by commas
// and optionally in double quotes ("" in quotes stands for one quote); hands out the names
// of one line at a time. Empty fields are dropped, blanks are kept.
#pragma once

#include <string>
#include <vector>

class CListFileReader {
public:
    CListFileReader();
    virtual ~CListFileReader();

    // Opens the list for reading; false when it cannot be read.
    bool Open(const std::string& path);
    void Close();
    // 1 when a line was read (its names, possibly none, are taken), 0 at the end.
    int ReadList();
    // 1 and the name at `index`; 0 (out unchanged) when there is none.
    int GetAt(int index, std::string& out) const;
    int GetCount() const { return int(fields_.size()); }

    // The names of one line.
    static std::vector<std::string> SplitLine(const std::string& line);

private:
    std::string text_;
    size_t pos_ = 0;
    bool open_ = false;
    std::vector<std::string> fields_;
};
