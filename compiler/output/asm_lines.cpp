// Line records of the assembler source.
#include "compiler/output/asm_lines.h"

#include <algorithm>
#include <cstdio>

namespace q3v::lo {

// The text is held by reference and must outlive this object; the settings are copied, so later
// changes to the caller's set are not seen.
AsmLines::AsmLines(AsmText& text, const AsmLineSettings& set, FileName file_name, Message message,
                   std::function<int(int)> is_lead)
    : text_(text), set_(set), file_name_(std::move(file_name)), message_(std::move(message)),
      is_lead_(std::move(is_lead)) {}

void AsmLines::put_lineno(const cg::OpRec& r) {
    const std::uint32_t file = r.op1, line = r.op2;
    if (set_.selector == 0) {
        char b[32];
        std::snprintf(b, sizeof b, "; line %5u\n", unsigned(line));
        text_.out_vf(kBufCode, b);
        // With selector 0 no file is read, so line_no simply moves to the line after the one
        // named.
        line_no = line + 1;
        if (set_.padding_report) file_no = file;
        return;
    }
    auto [it, fresh] = nodes_.try_emplace(file);
    Node& node = it->second;
    file_no = file;
    if (!fresh && line <= node.last) return;
    line_no = fresh ? 1 : node.last + 1;
    copy(file_name_(file), node, line);
    // The requested line is noted even when the file ended before it, so later records up to that
    // line copy nothing more.
    node.last = line;
}

// Copies lines line_no..to as comments. A line ends at LF, CR LF or CR; 1AH ends the file.
void AsmLines::copy(const std::string& name, Node& node, std::uint32_t to) {
    // The file of the previous record stays open: line records come file by file.
    if (open_ == nullptr || open_name_ != name) {
        close();
        open_ = std::fopen(name.c_str(), "rb");
        if (open_ == nullptr) {
            message_(902, name);
            return;
        }
        open_name_ = name;
    }
    std::FILE* f = open_;
    // The seek is needed because files can alternate: a file opened again starts at byte 0, while
    // its node remembers where copying stopped.
    if (std::fseek(f, node.offset, SEEK_SET) != 0) message_(901, name);
    // Either head takes 15 columns and the line end one more, so width 30 leaves 14 bytes for each
    // part. Widths of 16 or less still give one byte.
    const std::size_t part_max = set_.line_width > 16 ? set_.line_width - 16 : 1;
    bool at_end = false;
    for (; line_no <= to && !at_end; ++line_no) {
        std::string part;
        bool first = true, any = false;
        auto write = [&] {
            char head[32];
            if (first) std::snprintf(head, sizeof head, "; line %5u : ", unsigned(line_no));
            text_.out_vf(kBufCode, (first ? std::string(head) : std::string(";              ")) +
                                       part + "\n");
            first = false;
            part.clear();
        };
        for (;;) {
            int c = std::fgetc(f);
            if (c == EOF || c == 0x1A) {
                if (c == EOF && std::ferror(f)) message_(901, name);
                at_end = true;
                break;
            }
            any = true;
            // The byte after CR is read ahead and put back unless it is LF, so CR LF counts as one
            // line end and a lone CR as one too.
            if (c == '\r') {
                const int next = std::fgetc(f);
                if (next != '\n' && next != EOF) std::ungetc(next, f);
                break;
            }
            if (c == '\n') break;
            part.push_back(char(c));
            // The trail byte joins its lead before the length test, so a part never breaks between
            // them and may run one byte over. A 1AH is put back to end the file on the next read.
            if (is_lead_ && is_lead_(c)) {
                const int trail = std::fgetc(f);
                if (trail != EOF && trail != 0x1A)
                    part.push_back(char(trail));
                else if (trail == 0x1A)
                    std::ungetc(trail, f);
            }
            if (part.size() >= part_max) write();
        }
        // An end met before any byte is not a line, so a file that ends in a line end gets no
        // extra numbered comment.
        if (at_end && !any) break;
        // A blank line still prints its head, but a line that exactly filled its last part gets no
        // empty continuation.
        if (first || !part.empty()) write();
    }
    const long pos = std::ftell(f);
    if (pos >= 0) node.offset = pos;
}

void AsmLines::close() {
    if (open_ == nullptr) return;
    if (std::fclose(open_) != 0) message_(901, open_name_);
    open_ = nullptr;
}

void put_asmsrc(AsmText& text, const cg::OpRec& rec, const BytesAt& bytes, bool debug,
                const std::function<void(unsigned line)>& dglline) {
    unsigned line = 0;
    bool line_open = false; // the last piece did not end its line
    std::uint32_t guard = 0;
    // The guard bounds the walk, so a chain that loops back on itself still ends.
    for (std::uint32_t pos = rec.op1; pos != 0 && guard < 0x1000000; ++guard) {
        const std::string raw = bytes(pos, 132);
        if (raw.size() < 4) break;
        const std::uint32_t next =
            std::uint32_t(std::uint8_t(raw[0])) | std::uint32_t(std::uint8_t(raw[1])) << 8 |
            std::uint32_t(std::uint8_t(raw[2])) << 16 | std::uint32_t(std::uint8_t(raw[3])) << 24;
        std::string body = raw.substr(4, 128);
        // The text ends at its first zero byte; a record filled to all 128 bytes has none and is
        // kept whole.
        body.resize(std::min(body.find('\0'), body.size()));
        if (!debug) {
            text.out_vf(kBufCode, body);
        } else {
            for (std::size_t at = 0; at < body.size();) {
                std::size_t end = body.find('\n', at);
                end = end == std::string::npos ? body.size() : end + 1;
                const std::string piece = body.substr(at, end - at);
                const bool last = end == body.size();
                // A line split over two records is counted once, because the number moves on only
                // where the previous piece ended in LF.
                if (!line_open) {
                    ++line;
                    const bool blank = piece.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
                    if (rec.op == 209 && dglline && (!blank || last)) dglline(line);
                }
                text.out_vf(kBufCode, piece);
                line_open = piece.empty() || piece.back() != '\n';
                at = end;
            }
        }
        pos = next;
    }
}

} // namespace q3v::lo
