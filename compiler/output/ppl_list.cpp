// The preprocess list's frame: the list file (under its temporary name until the run ends
// without errors), the main loop over the source's tokens, and the two writers through the
// list header module.
#include "compiler/core/helpers.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"
#include "compiler/output/lomain.h"
#include "compiler/output/ppl.h"
#include "compiler/output/steps.h"

#include <cstring>
#include <memory>

namespace q3v::lo {
namespace ppl {
namespace {

// The compiler's own include depth: a deeper #include is read but includes nothing.
constexpr std::size_t kIncludeDepth = 8;
// Hand the pieces of a numbered line over before they pass these columns.
constexpr std::size_t kPieceFull = 62;
// Bounds the blanks that replace a tab. Other text is bounded by kPieceFull.
constexpr std::size_t kTabStop = 64;

} // namespace

Ppl::Ppl(const core::CommData& block, std::FILE* list, volatile std::uint32_t* file_flag)
    : header(block, file_flag), b_(block), out_(list), strict_(block.portability != 0) {}

Ppl::~Ppl() {
    for (Saved& s : saved_)
        if (s.fp != nullptr && s.fp != in_fp_) std::fclose(s.fp);
    if (in_fp_ != nullptr && !saved_.empty()) std::fclose(in_fp_);
}

// Hands text to the header module. Without kFcPage it goes over whole. In page form tabs become
// blanks, each line end goes alone, and the rest goes in pieces of at most 64 bytes.
void Ppl::put_ppl(const std::string& text) {
    if (text.empty()) return;
    if (!header.fc_page) {
        header.paging(1, text.c_str(), nullptr, nullptr, out_);
        return;
    }
    std::string buf;
    auto hand = [&] {
        if (buf.empty()) return;
        header.paging(1, buf.c_str(), nullptr, nullptr, out_);
        buf.clear();
    };
    const unsigned tab = b_.tab_width;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            hand();
            header.paging(1, "\n", nullptr, nullptr, out_);
            continue;
        }
        if (c == '\t' && tab != 0) {
            // The column counts what the header still holds as well as this piece. With a tab
            // width of 8, column 10 gives 8 - 2 = 6 blanks, and column 16 gives a full 8. A width
            // of 0 leaves the tab as an ordinary character.
            std::size_t col = header.pending() + buf.size();
            std::size_t spaces = tab - col % tab;
            while (spaces-- > 0) {
                if (buf.size() >= kTabStop) hand();
                buf += ' ';
            }
            continue;
        }
        // The test comes before a character is added: 62 bytes plus a two-byte kanji make 64, so a
        // pair is never divided between two pieces.
        if (buf.size() > kPieceFull) hand();
        buf += c;
        // The second byte is copied unexamined, so one equal to a tab is not expanded. A line end
        // is left for the loop, which hands it over by itself.
        if (core::isq3vkanji(static_cast<unsigned char>(c)) && i + 1 < text.size() &&
            text[i + 1] != '\n')
            buf += text[++i];
    }
    hand();
}

// Lists one token as the reader should see it: comments give way to kFcCom, and the mark that
// guards names and commas during expansion is removed.
void Ppl::put_pplsub(const Token& t) {
    switch (t.code) {
    case kComment:
        if ((flags & kFcCom) == 0) put_ppl(t.text);
        return;
    case kIdent:
    case kComma: {
        std::string s = t.text;
        if (!s.empty()) s[0] = static_cast<char>(s[0] & 0x7F);
        put_ppl(s);
        return;
    }
    default:
        put_ppl(written(t));
        return;
    }
}

// Reads an #include line and, if the file opens, makes it the current input. Otherwise the saved
// state is dropped and reading goes on in the same file.
void Ppl::include_directive() {
    Token t = tok_;
    if ((flags & kFcInc) == 0 && saved_.empty()) put_ppl(t.text);
    include_line_listed_ = false;
    // Measured before this #include is pushed: with eight files open, a ninth is read and listed
    // but not opened.
    const bool room = saved_.size() < kIncludeDepth;
    // Pushed before the operand is read, because getincname and skipToTail recognise an #include
    // of the main source by a size of 1. The saved number is that of the #include line itself.
    saved_.push_back({in_fp_, cppfilename_, line_.lineno});
    const std::string path = getincfn();
    std::FILE* f = room && !path.empty() ? std::fopen(path.c_str(), "rb") : nullptr;
    if (f != nullptr) {
        in_fp_ = f;
        cppfilename_ = path;
        exfn(path);
        // The line end of the #include is still in the input and is counted next, which makes the
        // file's first line number 1.
        line_.lineno = 0;
        return;
    }
    saved_.pop_back();
    if (include_line_listed_) {
        // The line end was listed with the include line: read it without listing it again.
        Token& e = gettok();
        if (e.code != kNewline) untok(e);
    }
}

// Returns to the including file, or returns false when the main source itself has ended.
bool Ppl::end_of_include() {
    if (saved_.empty()) return false;
    std::fclose(in_fp_);
    const Saved s = saved_.back();
    saved_.pop_back();
    in_fp_ = s.fp;
    cppfilename_ = s.name;
    line_.lineno = s.lineno;
    exfn(cppfilename_);
    // The saved number is the #include's own line, and its line end was counted inside the
    // included file; the step to the following line is made up for here.
    inclno();
    // An included file without a final line end would otherwise run into the text that follows it
    // in the list.
    if ((flags & kFcInc) != 0 && last_code_ != kNewline && last_code_ != 0) put_ppl("\n");
    return true;
}

// Reads the source token by token until the main file ends. Names are tried as macros, directives
// go to their handlers, and everything else is listed.
void Ppl::main_loop() {
    for (;;) {
        Token& t = gettok();
        const int code = t.code;
        if (code == kEof) {
            if (!end_of_include()) return;
            // The line is closed now. If the including file ends here too, no second line end is
            // added.
            last_code_ = kNewline;
            continue;
        }
        last_code_ = code;
        if (is_word(code) && (static_cast<unsigned char>(t.text[0]) & kMark) == 0) {
            std::string name = t.text, exp;
            if (find(name) == nullptr) {
                // No macro has this name, so it can be listed without calling lookup.
                if (listing()) put_ppl(name);
                continue;
            }
            // Asked beforehand: when lookup lists the use itself, a name that then stays
            // unexpanded must not be listed again below.
            const bool listed = lists_in_lookup(2);
            const bool on = listing();
            if (lookup(name, exp, 2)) {
                // The replacement is read again and so appears in the list. With kFcDef clear the
                // use was listed as written, and the replacement is dropped.
                if ((flags & kFcDef) != 0 && on) expand_into_input(exp);
                continue;
            }
            if (!listed && on) {
                name[0] = static_cast<char>(name[0] & 0x7F);
                put_ppl(name);
            }
            continue;
        }
        switch (code) {
        case kInclude:
            include_directive();
            continue;
        case kAsm:
            if (listing()) put_ppl(t.text);
            asmState();
            continue;
        default:
            break;
        }
        // Relies on the order of the token codes: the directives ppd handles lie between kHash and
        // kDefined. #include and #asm were dealt with above.
        if (code >= kHash && code <= kDefined) {
            ppd(code);
            continue;
        }
        if (listing()) put_pplsub(t);
    }
}

// The file name and line are set before initmac because instal records both in each macro.
void Ppl::start(std::FILE* source, const std::string& name) {
    pplinit();
    in_fp_ = source;
    cppfilename_ = name;
    line_.lineno = 1;
    initmac();
}

void Ppl::run(std::FILE* source, const std::string& name) {
    start(source, name);
    header.paging(1, "", nullptr, nullptr, out_);
    main_loop();
    // In page form the header may still hold part of a line, which has to go out before the
    // closing text.
    if (header.fc_page) header.flush_pending(out_);
    header.defileversion(1, out_);
    if (header.fc_page && b_.form_feed != 0) std::fputs("\f", out_);
}

} // namespace ppl

// Writes the whole preprocess list. A device gets its text directly; a file is written under a
// temporary name and moved to its own at the end. file_flag is 1 just while the list is being
// opened, closed or moved.
void write_ppl(core::CommData& b, core::CommData* comw, volatile std::uint32_t& file_flag) {
    const std::uint8_t flags = b.pp_bits;
    const SavedGeometry saved(b);
    const bool device = (b.pp_kind & 0x0C) != 0;
    if (device)
        b.line_width = 80, b.page_length = 0;
    else if ((flags & ppl::kFcPage) == 0)
        b.line_width = 79;

    const std::string path(core::field_text(b.pp_name));
    char tmp_buf[4096];
    const std::string tmp = device ? path : core::chgext(nullptr, "$03", tmp_buf, sizeof tmp_buf);
    const bool console = (b.pp_kind & 0x04) != 0;
    file_flag = 1;
    std::FILE* f = console ? stdout : std::fopen(tmp.c_str(), "w");
    file_flag = 0;
    if (f == nullptr) {
        core::error(906, 0, 0);
        return;
    }
    if (!device) {
        // Recorded and published before any text is written, so that an abort during the run finds
        // the temporary list noted.
        b.pp_kind |= core::kOutTempExists;
        core::settmpfmode(3, core::kOwnerCore | core::kTmpStreamOpen, f);
        core::publish_block(b, comw);
    }
    const std::string source(core::field_text(b.source_name));
    // The source is closed however the list ends (an abort leaves through here too); the
    // list stream is the driver's to close then.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> src(std::fopen(source.c_str(), "rb"),
                                                        std::fclose);
    if (src == nullptr) {
        core::error(902, 0, 0, source.c_str());
        return;
    }
    {
        // Lives in a block of its own, so that it is gone before the source it reads is closed.
        ppl::Ppl p(b, f, &file_flag);
        p.flags = flags;
        p.header.fc_page = (flags & ppl::kFcPage) != 0;
        p.run(src.get(), source);
    }
    src.reset();
    file_flag = 1;
    // stdout is flushed and left open, since it was not opened here.
    const int closed = console ? std::fflush(f) : std::fclose(f);
    file_flag = 0;
    if (!console) core::settmpfmode(3, core::kTmpStreamClosed, nullptr);
    if (closed != 0) core::error(901, 0, 0, tmp.c_str());
    if (device || b.error_count != 0) return; // the driver's clean-up removes the temporary list
    file_flag = 1;
    const int moved = core::filemv(tmp.c_str(), path.c_str(), "w", 0);
    file_flag = 0;
    if (moved != 0) core::error(901, 0, 0, path.c_str());
    core::settmpfmode(3, core::kTmpNone, nullptr);
    b.pp_kind &= ~core::kOutTempExists;
    core::publish_block(b, comw);
}

void ppl_main(core::CommData& b) {
    const PassState& p = pass_state();
    // Stands in when the pass state has no flag, since write_ppl takes a reference.
    volatile std::uint32_t unused = 0;
    write_ppl(b, p.comw, p.file_flag != nullptr ? *p.file_flag : unused);
}

} // namespace q3v::lo
