/*
 * Writes the two reference lists through putXref, which does nothing unless bit 0 of xref_kind is
 * set. Opening creates both files and records them in the shared temp-file flags and table;
 * appends then go to one stream each, and closing shuts both but leaves the files on disk. Each
 * step on a stream raises safileflag for its duration. Appending before the open or after the
 * close is ignored.
 */
#include "compiler/front/xref.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/pass_records.h"
#include "compiler/core/record_file.h"
#include "compiler/front/front.h"
#include "compiler/front/front_state.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace q3v::front {

volatile std::uint32_t safileflag = 0;

namespace {

struct XrefFile {
    int number;         // temporary-file table entry, ".$17" / ".$18"
    std::uint16_t flag; // bit of the temp-file word
    std::FILE* stream;
};
XrefFile g_files[2] = {{17, 0x0080, nullptr}, {18, 0x0100, nullptr}};

constexpr std::uint32_t kTableOpen = core::kTmpStreamOpen | core::kOwnerFront; // 0x403

bool wanted() {
    return (commdata.xref_kind & 1) != 0;
}

// Raised while a stream of this library is worked on, so a console interrupt waits.
struct FileActivity {
    FileActivity() { safileflag = 1; }
    ~FileActivity() { safileflag = 0; }
    FileActivity(const FileActivity&) = delete;
    FileActivity& operator=(const FileActivity&) = delete;
};

[[noreturn]] void fail(const char* code_and_text) {
    std::printf("%s error %s\n", std::string(core::field_text(commdata.prog_word)).c_str(),
                code_and_text);
    std::fflush(stdout);
    core::ccabort();
}

std::FILE* create(const std::string& path) {
    // O_EXCL makes an existing file an error instead of overwriting it, and 0600 limits access to
    // the owner.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        ::close(fd);
        ::unlink(path.c_str());
    }
    return f;
}

void open_all() {
    std::string base(core::field_text(commdata.tmp_dir));
    base += core::field_text(commdata.tmp_base);
    base += ".$1?";
    for (XrefFile& x : g_files) {
        // Replaces the trailing placeholder with the last digit: 17 % 10 = 7 gives ".$17".
        base.back() = static_cast<char>('0' + x.number % 10);
        {
            // Creation, flag bit and table entry share one busy scope, so a waiting interrupt does
            // not find a file that is not yet recorded.
            FileActivity busy;
            x.stream = create(base);
            if (x.stream == nullptr) fail("F0906: Cannot create temp");
            commdata.tmp_flags |= x.flag;
            core::settmpfmode(x.number, kTableOpen, x.stream);
        }
        core::publish_block(commdata, comw);
    }
}

void append(XrefFile& x, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (x.stream == nullptr) return;
    core::RefRec r;
    r.set_pos(a);
    r.set_file(b);
    r.set_line(c);
    bool bad;
    {
        FileActivity busy;
        std::fwrite(r.data(), 1, r.kSize, x.stream);
        // The error is noted inside the busy scope but handled after it, because fail does not
        // return and the flag should be down by then.
        bad = std::ferror(x.stream) != 0;
    }
    if (bad) fail("F0907: No available data block");
}

void close_all() {
    for (XrefFile& x : g_files) {
        if (x.stream == nullptr) continue;
        {
            FileActivity busy;
            std::fclose(x.stream);
            // The null pointer makes a second close skip this file and later appends do nothing.
            x.stream = nullptr;
            core::settmpfmode(x.number, core::kTmpStreamClosed, nullptr);
        }
    }
    core::publish_block(commdata, comw);
}

} // namespace

void putXref(int mode, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (!wanted()) return;
    switch (mode) {
    case kXrefOpen:
        open_all();
        break;
    case kXrefClose:
        close_all();
        break;
    case kXrefMacro:
        append(g_files[0], a, b, c);
        break;
    case kXrefSymbol:
        append(g_files[1], a, b, c);
        break;
    default:
        break;
    }
}

int xref_close_stream(void* stream) {
    // Finds the stream by its pointer and forgets it, so the same pointer passed again gives EOF.
    for (XrefFile& x : g_files)
        if (x.stream == stream) {
            FileActivity busy;
            int rc = std::fclose(x.stream);
            x.stream = nullptr;
            return rc;
        }
    return EOF;
}

} // namespace q3v::front
