/*
 * Prints numbered compiler messages, counts them in the running pass's block and ends the pass by
 * exception when one is fatal. msginit opens the message file and, if the block asks for it, the
 * collected stream; error, checkTool and output_message then all go through emit, which reads the
 * text, formats it, prints it and copies it to that stream, and msgshut closes both. The state is
 * kept in file-level variables, so one pass at a time can use it. setcomdata and setvmsym come
 * first, since they decide where counts go and where source names are read.
 */
#include "compiler/core/messages.h"

#include "compiler/core/record_file.h"
#include "compiler/core/record_file_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace q3v::core {
namespace {

// Printed as the file name in internal-check lines.
constexpr const char* kSrc = "commonwd";
constexpr const char* kInternalText = "C0101: Internal error\n";
// Index of the collected stream in tmpfiletbl; the same number appears in its file name "$19".
constexpr int kCollectedNumber = 19;

// Warnings that warning level 1 hides.
constexpr int kHiddenAtLevel1[] = {25,  203, 309, 310, 320, 503, 504, 522, 528, 613,
                                   615, 714, 749, 760, 779, 804, 836, 851, 870, 871};

// Stands in until setcomdata registers a block, so messages raised earlier still have a program
// word and counters. The 7 bytes copied are the six letters and their NUL.
CommData make_default_block() {
    CommData b{};
    b.stamp = kCommStamp;
    std::memcpy(b.prog_word, "CCQ3V0", 7);
    b.warning_level = 2;
    return b;
}

CommData g_default = make_default_block();
CommData* g_block = nullptr;
void* g_abort_point = nullptr;
int g_vmsym = -1;
int g_vmnode = -1;
std::FILE* g_msgfile = nullptr;
std::FILE* g_collect = nullptr;
// One-entry cache of the last source name. Position 0 means nothing is cached, which works because
// error() does not look up position 0.
std::uint32_t g_cached_pos = 0;
std::string g_cached_name;

// The collected-message stream, unless the driver's clean-up has closed it meanwhile.
std::FILE* live_collect() {
    // Compares the pointer with the table entry before each use. If the entry was closed or given
    // another stream, the pointer is dropped, so nobody writes to or closes a dead FILE.
    const TmpFileEntry& e = tmpfiletbl[kCollectedNumber];
    if (g_collect != nullptr &&
        (e.stream != g_collect || (e.state & kTmpStateMask) != kTmpStreamOpen))
        g_collect = nullptr;
    return g_collect;
}

// No newline is printed: the message that follows continues the same line.
void print_check(const char* file, int line, const char* text) {
    std::printf("[ %s<%d> %s] ", file ? file : "", line, text ? text : "");
    std::fflush(stdout);
}

// Reads record `number` of the message file: the text up to its newline, at most 119
// characters, always ending with a newline. False when it cannot be read.
bool read_record(int number, std::string& text) {
    // Record 5 starts at byte 5 * 128 = 640. Seeking past the end of the file succeeds, so a
    // number that is too large shows up as a read of 0 bytes.
    if (g_msgfile == nullptr || number < 0) return false;
    char rec[kMsgRecordSize];
    commfileflag = 1;
    bool ok = std::fseek(g_msgfile, static_cast<long>(number) * kMsgRecordSize, SEEK_SET) == 0;
    std::size_t n = ok ? std::fread(rec, 1, sizeof rec, g_msgfile) : 0;
    commfileflag = 0;
    if (!ok || n == 0) return false;
    std::size_t len = 0;
    while (len < n && len < static_cast<std::size_t>(kMsgTextMax) && rec[len] != '\n' &&
           rec[len] != '\0' && rec[len] != '\r')
        ++len;
    // An empty record counts as unreadable; emit relies on text[0] being a message letter.
    if (len == 0) return false;
    text.assign(rec, len);
    text += '\n';
    return true;
}

// Read afresh for each message. Leading blanks are skipped and digits are taken up to the first
// other character, so "12x" gives 12; an unset or non-numeric value gives the default. The 64-bit
// n is capped after each digit, so a long number stays at 0xffffffff instead of wrapping.
std::uint32_t error_limit() {
    const char* v = std::getenv("CCQ3V_ERRNUM");
    if (v == nullptr) return kDefaultErrLimit;
    while (*v == ' ' || *v == '\t')
        ++v;
    if (*v < '0' || *v > '9') return kDefaultErrLimit;
    std::uint64_t n = 0;
    for (; *v >= '0' && *v <= '9'; ++v)
        n = std::min<std::uint64_t>(n * 10 + (*v - '0'), 0xffffffffu);
    return static_cast<std::uint32_t>(n);
}

// The returned reference stays valid until another position is looked up. The buffer is zeroed and
// one byte longer than the read, and strnlen stops at the first NUL or at the bytes delivered.
const std::string& source_name(std::uint32_t pos) {
    if (pos != g_cached_pos) {
        char buf[261] = {};
        std::uint32_t n = detail::vpeek(g_vmsym, pos, buf, 260);
        g_cached_name.assign(buf, ::strnlen(buf, n));
        g_cached_pos = pos;
    }
    return g_cached_name;
}

// Prints and counts one message; name is the source name (nullptr or empty: none).
void emit(int number, const char* name, std::uint32_t pos, int line, std::span<const MsgArg> args) {
    CommData* b = current_block();
    std::string text;
    // Without a usable record the message turns into a 'C' error that is still printed and
    // counted, but without a source name.
    if (!read_record(number, text)) {
        print_check(kSrc, 1267, "");
        text = kInternalText;
        name = nullptr;
    } else if (number != kMsgInternal && text.compare(0, 5, "C0101") == 0) {
        // The record was readable but holds the internal-error text, which marks a number with no
        // message of its own.
        print_check(kSrc, 1252, "");
    }
    std::uint32_t limit = error_limit();
    // Uses '>' and not '>=' because message 102 is itself emitted while the count equals the
    // limit.
    if (b->error_count > limit) return;

    char letter = text[0];
    // Returns before any output or counting, so hidden warnings do not show in warning_count.
    if (letter == 'W' && warning_hidden(number, b->warning_level)) return;

    bool with_name = name != nullptr && name[0] != '\0';
    std::string body(field_text(b->prog_word));
    body += letter == 'W' ? " warning " : " error ";
    format_checked(body, text, args);
    if (body.back() != '\n') body += '\n';
    std::string out;
    if (with_name) {
        out = name;
        out += '(';
        out += std::to_string(line);
        out += ") : ";
    }
    out += body;
    // Written with fwrite, so a '%' left in the body is not interpreted again.
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);

    if (live_collect() != nullptr) {
        char prefix[32];
        // Two columns of ten characters hold any 32-bit value: 20 characters and a NUL in 32
        // bytes. The source name is not repeated in the file; its position stands in the first
        // column.
        std::snprintf(prefix, sizeof prefix, "%10u%10u", with_name ? pos : 0u,
                      with_name ? static_cast<unsigned>(line) : 0u);
        commfileflag = 1;
        bool ok = std::fputs(prefix, g_collect) >= 0 &&
                  std::fwrite(body.data(), 1, body.size(), g_collect) == body.size() &&
                  std::fflush(g_collect) == 0;
        commfileflag = 0;
        if (!ok) {
            // Printed directly, because going through emit would try the failing stream again.
            std::printf("%.7s error F0907: No available data block\n", b->prog_word);
            std::fflush(stdout);
            ccabort();
        }
    }

    bool counted_error = false;
    switch (letter) {
    case 'W':
        ++b->warning_count;
        break;
    case 'F':
        ++b->error_count;
        b->abort_flag = 1;
        // Does not return, so control cannot fall into the default case.
        ccabort();
    default: // 'C', 'E', and a damaged letter
        ++b->error_count;
        counted_error = true;
        break;
    }
    // With limit 3, the third error makes the count 3 and raises 102. That raises it to 4, so
    // later messages stop at the limit test above.
    if (counted_error && number != kMsgTooMany && b->error_count == limit)
        emit(kMsgTooMany, nullptr, 0, 0, {});
}

std::FILE* open_collected(const CommData* b) {
    std::string path = detail::temp_path("$19");
    std::FILE* f = nullptr;
    commfileflag = 1;
    if ((tmpfiletbl[kCollectedNumber].state & kTmpStateMask) == kTmpStreamClosed) {
        // An earlier pass of this run wrote it: its messages must stay for the lists.
        f = std::fopen(path.c_str(), "a");
    } else {
        // O_EXCL makes the open fail if the name already exists, so a file this run has not
        // registered as closed is never overwritten.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            f = ::fdopen(fd, "w");
            // fdopen takes over the descriptor only on success; otherwise it has to be closed
            // here.
            if (f == nullptr) ::close(fd);
        }
    }
    commfileflag = 0;
    (void)b;
    return f;
}

// Tries HOMEQ3V0 first, then the PATH elements from left to right, and takes the first file that
// opens. Empty PATH elements are skipped, not read as the current directory.
std::FILE* open_message_file() {
    std::string name = kMsgFileName;
    auto try_dir = [&](std::string dir) -> std::FILE* {
        if (!dir.empty() && dir.back() != '/') dir += '/';
        return std::fopen((dir + name).c_str(), "rb");
    };
    if (const char* home = std::getenv("HOMEQ3V0"); home != nullptr && home[0] != '\0')
        if (std::FILE* f = try_dir(home)) return f;
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (true) {
            std::size_t c = rest.find(':');
            std::string_view el = rest.substr(0, c);
            if (!el.empty())
                if (std::FILE* f = try_dir(std::string(el))) return f;
            // Must come before remove_prefix: npos + 1 wraps to 0 and the loop would never end.
            if (c == std::string_view::npos) break;
            rest.remove_prefix(c + 1);
        }
    }
    return nullptr;
}

} // namespace

const char* PassAbort::what() const noexcept {
    return "compiler pass aborted";
}

// Level 0 hides all warnings and level 2 none; only level 1 consults the list, which hides 25 but
// not 5.
bool warning_hidden(int number, int level) {
    if (level <= 0) return true;
    if (level >= 2) return false;
    return std::find(std::begin(kHiddenAtLevel1), std::end(kHiddenAtLevel1), number) !=
           std::end(kHiddenAtLevel1);
}

void msginit() {
    CommData* b = current_block();
    if (g_msgfile != nullptr) std::fclose(g_msgfile); // left open by an aborted pass
    g_msgfile = nullptr;
    // A collected stream that is still open is kept; bit 0 of either kind asks for one.
    if (live_collect() == nullptr && ((b->ecc_kind & 1) != 0 || (b->cer_kind & 1) != 0)) {
        g_collect = open_collected(b);
        if (g_collect == nullptr) {
            std::printf("%.7s error F0906: Cannot create temp\n", b->prog_word);
            std::fflush(stdout);
            ccabort();
        }
        // live_collect accepts the stream only once the table holds it as open.
        settmpfmode(kCollectedNumber, kTmpStreamOpen | kOwnerCore, g_collect);
        b->tmp_flags |= kTmpCollected;
    }
    g_msgfile = open_message_file();
    if (g_msgfile == nullptr) {
        std::printf("%.7s error F0902: Cannot open '%s'\n", b->prog_word, kMsgFileName);
        std::fflush(stdout);
        // The text of 902 is in the file that failed to open, so the message is printed and
        // counted by hand, as emit does for an 'F' message.
        ++b->error_count;
        b->abort_flag = 1;
        ccabort();
    }
}

void msgshut() {
    if (g_msgfile != nullptr) std::fclose(g_msgfile);
    g_msgfile = nullptr;
    if (live_collect() != nullptr) {
        comfclose(g_collect);
        g_collect = nullptr;
        // The closed state makes the next msginit append to the file instead of creating it.
        settmpfmode(kCollectedNumber, kTmpStreamClosed, nullptr);
    }
}

int error(int number, std::uint32_t srcpos, int line, MsgArg a1, MsgArg a2, MsgArg a3) {
    const MsgArg args[3] = {a1, a2, a3};
    // The pointer refers to the cached name, which emit does not change.
    const char* name = srcpos != 0 ? source_name(srcpos).c_str() : nullptr;
    emit(number, name, srcpos, line, args);
    return 0;
}

int checkTool(int check, std::uint32_t srcpos, int line, const char* text) {
    // The longest result, with an 11-character number and 250 characters of text, is 267
    // characters and fits.
    char buf[300];
    if (current_block()->more_info != 0)
        std::snprintf(buf, sizeof buf, "No.%d (%.250s)", check, text ? text : "");
    else
        std::snprintf(buf, sizeof buf, "No.%d", check);
    return error(kMsgCheckTool, srcpos, line, buf);
}

int output_message(int number, int args, const char* t1, const char* t2, int line) {
    // Checked before the span is built, since a larger count would reach past a[2].
    if (args < 0 || args > 2) internal_abort(kSrc, __LINE__, "0 < args || args > 2.");
    MsgArg a[2];
    if (args >= 1) a[0] = t1;
    if (args >= 2) a[1] = t2;
    std::string name(field_text(current_block()->fin_name));
    emit(number, name.c_str(), 0, line, std::span<const MsgArg>(a, static_cast<std::size_t>(args)));
    return 0;
}

void ccabort() {
    throw PassAbort{};
}

CommData* setcomdata(CommData* block) {
    g_block = block;
    // The same position can mean another name under a new block, so the cached one is dropped;
    // setvmsym does likewise.
    g_cached_pos = 0;
    return block;
}

void* setjmpaddr(void* abort_point) {
    g_abort_point = abort_point;
    return abort_point;
}

int setvmsym(int slot) {
    g_vmsym = slot;
    g_cached_pos = 0;
    return slot;
}

int setvmnode(int slot) {
    g_vmnode = slot;
    return slot;
}

// Digits come out lowest first and are copied back in reverse. The do-while makes 0 print as "0".
// For 42 in width 10, eight blanks precede the digits. The buffer must hold the larger of width
// and the digit count.
char* uitoa(std::uint32_t value, char* buf, int width) {
    char digits[16];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    int i = 0;
    for (; i < width - n; ++i)
        buf[i] = ' ';
    while (n > 0)
        buf[i++] = digits[--n];
    return buf;
}

// Returns to the caller unless this error reaches the limit, in which case message 102 aborts.
void internal_check(const char* file, int line, const char* text) {
    print_check(file, line, text);
    error(kMsgInternal, 0, 0);
}

void internal_abort(const char* file, int line, const char* text) {
    internal_check(file, line, text);
    ccabort();
}

CommData* current_block() {
    return g_block != nullptr ? g_block : &g_default;
}
void* current_abort_point() {
    return g_abort_point;
}
int current_vmsym() {
    return g_vmsym;
}
int current_vmnode() {
    return g_vmnode;
}

} // namespace q3v::core
