// Line records in the assembler source: a "; line" comment per record, or the source lines
// themselves copied as comments, each file read on from where its last record left off.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/output/asm_text.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace q3v::lo {

struct AsmLineSettings {
    std::uint8_t selector = 0; // 0 line numbers, 1 the source's lines, 2 every file's lines
    unsigned line_width = 79;
    bool padding_report = false;
    bool kanji = false; // double-byte lead bytes take the next byte along
};

class AsmLines {
  public:
    using FileName = std::function<std::string(std::uint32_t)>;
    using Message = std::function<void(int, const std::string&)>;
    // file_name gives the name of a file index; message raises 902 (cannot open, with the
    // name) and 901 (read or close error).
    AsmLines(AsmText& text, const AsmLineSettings& set, FileName file_name, Message message,
             std::function<int(int)> is_lead = nullptr);

    ~AsmLines() { close(); }
    AsmLines(const AsmLines&) = delete;
    AsmLines& operator=(const AsmLines&) = delete;

    void put_lineno(const cg::OpRec& rec);
    // Closes the source file the line comments were read from (a failure raises 901).
    void close();
    // A line record met in the walk: written for every file with selector 0 or 2, else only
    // for the compilation's own source.
    void line_record(const cg::OpRec& rec) {
        if (set_.selector != 1 || rec.op1 == source_file) put_lineno(rec);
    }

    std::uint32_t file_no = 0, line_no = 0;
    std::uint32_t source_file = 0; // file index of the compilation's own source

  private:
    struct Node {
        std::uint32_t last = 0; // last line copied
        long offset = 0;        // byte offset after it
    };
    void copy(const std::string& name, Node& node, std::uint32_t to);

    AsmText& text_;
    AsmLineSettings set_;
    FileName file_name_;
    Message message_;
    std::function<int(int)> is_lead_;
    std::unordered_map<std::uint32_t, Node> nodes_;
    std::FILE* open_ = nullptr;
    std::string open_name_;
};

// The text of an assembler block (records 209 and 217): a chain of 132-byte records in $11,
// each the position of the next (0: last) and 128 bytes of text. Without debug information
// the text goes into the code unchanged; with it, each source line of a 209 block that holds
// more than white space (or ends its record) is preceded by its line directive, numbered
// from 1 over the block.
using BytesAt = std::function<std::string(std::uint32_t pos, std::uint32_t n)>;
void put_asmsrc(AsmText& text, const cg::OpRec& rec, const BytesAt& bytes, bool debug,
                const std::function<void(unsigned line)>& dglline);

} // namespace q3v::lo
