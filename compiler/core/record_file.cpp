#include "compiler/core/record_file.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::core {

TmpFileEntry tmpfiletbl[kTmpTableSize] = {};
volatile std::uint32_t commfileflag = 0;

namespace {

constexpr const char* kSrc = "commonwd";
constexpr std::uint32_t kGrowBytes = 32 * 1024;
constexpr std::uint32_t kGrowWords = kGrowBytes / 4;

struct Slot {
    bool used = false;
    bool disk_only = false; // no memory buffer at all
    unsigned char* buf = nullptr;
    std::size_t buf_bytes = 0;
    std::uint32_t capacity = 0; // words the buffer holds; positions below it are in memory
    std::uint32_t read_pos = 1;
    std::uint32_t end_pos = 1;
    std::string name;
    std::string path;
    int fd = -1;
    std::uint32_t resident_id = 0;
    int number = -1; // $NN number, -1 for other names
};

Slot g_slots[kSlotCount];
DropObserver g_drop_observer = nullptr;

// Handles start as "none" (-1), never as descriptor 0.
struct TableInit {
    TableInit() {
        for (TmpFileEntry& e : tmpfiletbl)
            e = {kTmpNone, -1, nullptr};
    }
} g_table_init;
std::size_t g_mem_limit = std::numeric_limits<std::size_t>::max();
std::size_t g_mem_used = 0;
std::string g_tmp_paths[kTmpTableSize];

// Brackets a file call so the driver's interrupt handler does not abort in the middle.
struct FileOp {
    FileOp() { commfileflag = 1; }
    ~FileOp() { commfileflag = 0; }
    FileOp(const FileOp&) = delete;
    FileOp& operator=(const FileOp&) = delete;
};

std::uint32_t words_of(std::uint32_t bytes) {
    return (bytes + 3) / 4;
}

unsigned char* mem_alloc(std::size_t bytes) {
    if (bytes > g_mem_limit - g_mem_used) return nullptr;
    auto* p = static_cast<unsigned char*>(std::calloc(bytes, 1));
    if (p != nullptr) g_mem_used += bytes;
    return p;
}

bool mem_grow(Slot& s, std::size_t bytes) {
    std::size_t extra = bytes - s.buf_bytes;
    if (extra > g_mem_limit - g_mem_used) return false;
    auto* p = static_cast<unsigned char*>(std::realloc(s.buf, bytes));
    if (p == nullptr) return false;
    std::memset(p + s.buf_bytes, 0, extra);
    s.buf = p;
    s.buf_bytes = bytes;
    g_mem_used += extra;
    return true;
}

void mem_free(Slot& s) {
    if (s.buf != nullptr) {
        std::free(s.buf);
        g_mem_used -= s.buf_bytes;
    }
    s.buf = nullptr;
    s.buf_bytes = 0;
}

int number_of(const char* name) {
    if (name[0] != '$' || name[1] < '0' || name[1] > '9') return -1;
    if (name[2] == '\0') return name[1] - '0';
    if (name[2] < '0' || name[2] > '9' || name[3] != '\0') return -1;
    return (name[1] - '0') * 10 + (name[2] - '0');
}

std::uint32_t resident_of(const char* name) {
    for (const char* r : {"$11", "$12", "$13", "$30"})
        if (std::strcmp(name, r) == 0) return static_cast<std::uint32_t>(number_of(name));
    return 0;
}

void set_entry(const Slot& s, std::uint32_t state, int fd) {
    if (s.number < 0) return;
    tmpfiletbl[s.number].state = state;
    tmpfiletbl[s.number].handle = fd;
    tmpfiletbl[s.number].stream = nullptr;
    if (state != kTmpNone) detail::remember_tmp_path(s.number, s.path);
}

Slot& checked(int slot, std::uint32_t pos, int line) {
    if (slot < 0 || slot >= kSlotCount) internal_abort(kSrc, line, "resident: vf error");
    Slot& s = g_slots[slot];
    if (!s.used) internal_abort(kSrc, line, "resident: not open");
    if (pos == 0) internal_abort(kSrc, line, "resident: ptr==0");
    return s;
}

// Creates the disk file of a slot exclusively. A leftover file of this run that was kept
// earlier under the same name is replaced; anything else at that name is refused.
void create_disk(Slot& s, int err_kind) {
    if (s.fd >= 0) internal_abort(kSrc, __LINE__, "vfopen: file is already opened");
    int fd;
    {
        FileOp op;
        fd = ::open(s.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST && s.number >= 0 &&
            (tmpfiletbl[s.number].state & kTmpStateMask) == kTmpKept) {
            ::unlink(s.path.c_str());
            fd = ::open(s.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        }
    }
    if (fd < 0) vferror(err_kind, s.path.c_str());
    s.fd = fd;
    set_entry(s, kTmpHandleOpen, fd);
}

void disk_io(Slot& s, std::uint32_t pos, void* data, std::size_t bytes, bool write) {
    // A read past the buffer of a file that never went to disk (a record read whole at the
    // end of the data) finds words nothing wrote: zeros, as on disk.
    if (s.fd < 0 && !write) {
        std::memset(data, 0, bytes);
        return;
    }
    if (s.fd < 0) internal_abort(kSrc, __LINE__, "vfcheck: file is not opened");
    off_t off = static_cast<off_t>(pos - 1) * 4;
    auto* p = static_cast<unsigned char*>(data);
    FileOp op;
    while (bytes > 0) {
        ssize_t n = write ? ::pwrite(s.fd, p, bytes, off) : ::pread(s.fd, p, bytes, off);
        if (n < 0) {
            if (errno == EINTR) continue;
            vferror(write ? 5 : 3, s.path.c_str());
        }
        if (n == 0) {
            if (write) vferror(5, s.path.c_str());
            std::memset(p, 0, bytes); // reserved but never written: reads as zeros
            return;
        }
        p += n;
        off += n;
        bytes -= static_cast<std::size_t>(n);
    }
}

// The fit test: positions below the capacity are in memory, the rest on disk.
void access(Slot& s, std::uint32_t pos, void* data, std::uint32_t bytes, bool write) {
    if (bytes == 0) return;
    std::uint32_t words = words_of(bytes);
    auto* p = static_cast<unsigned char*>(data);
    if (static_cast<std::uint64_t>(pos) + words <= s.capacity) {
        unsigned char* at = s.buf + static_cast<std::size_t>(pos - 1) * 4;
        write ? std::memcpy(at, p, bytes) : std::memcpy(p, at, bytes);
        return;
    }
    if (pos >= s.capacity) {
        disk_io(s, pos, p, bytes, write);
        return;
    }
    std::size_t in_mem = static_cast<std::size_t>(s.capacity - pos) * 4;
    unsigned char* at = s.buf + static_cast<std::size_t>(pos - 1) * 4;
    write ? std::memcpy(at, p, in_mem) : std::memcpy(p, at, in_mem);
    disk_io(s, s.capacity, p + in_mem, bytes - in_mem, write);
}

void release_slot(Slot& s) {
    mem_free(s);
    s = Slot{};
}

int free_slot(int line) {
    for (int i = 0; i < kSlotCount; ++i)
        if (!g_slots[i].used) return i;
    internal_abort(kSrc, line, "vcreate: vf table overflow");
}

void remove_path(const std::string& path) {
    if (path.empty()) return;
    FileOp op;
    ::unlink(path.c_str());
}

// Removes what is left when the process ends without the driver's clean-up.
struct ExitCleanup {
    ~ExitCleanup() {
        for (Slot& s : g_slots) {
            if (s.fd >= 0) {
                ::close(s.fd);
                ::unlink(s.path.c_str());
            }
            release_slot(s);
        }
        for (int i = 0; i < kTmpTableSize; ++i) {
            if (tmpfiletbl[i].state == kTmpNone || g_tmp_paths[i].empty()) continue;
            if (tmpfiletbl[i].handle >= 0) ::close(tmpfiletbl[i].handle);
            ::unlink(g_tmp_paths[i].c_str());
            tmpfiletbl[i] = {kTmpNone, -1, nullptr};
        }
    }
} g_exit_cleanup;

} // namespace

namespace detail {

std::string temp_path(const char* name) {
    const CommData* b = current_block();
    std::string p(field_text(b->tmp_dir));
    p += field_text(b->tmp_base);
    p += '.';
    p += name;
    return p;
}

void remember_tmp_path(int number, const std::string& path) {
    if (number >= 0 && number < kTmpTableSize) g_tmp_paths[number] = path;
}

std::uint32_t vpeek(int slot, std::uint32_t pos, void* buf, std::uint32_t max) {
    if (slot < 0 || slot >= kSlotCount || pos == 0) return 0;
    Slot& s = g_slots[slot];
    if (!s.used || pos >= s.end_pos) return 0;
    std::uint64_t avail = static_cast<std::uint64_t>(s.end_pos - pos) * 4;
    std::uint32_t n = static_cast<std::uint32_t>(std::min<std::uint64_t>(avail, max));
    std::uint64_t mem_end = s.capacity > pos ? static_cast<std::uint64_t>(s.capacity - pos) * 4 : 0;
    if (n > mem_end && s.fd < 0) n = static_cast<std::uint32_t>(mem_end);
    if (n == 0) return 0;
    access(s, pos, buf, n, false);
    return n;
}

} // namespace detail

void vinit() {
    for (Slot& s : g_slots)
        if (s.used && s.resident_id == 0) release_slot(s); // a left-over handle stays in the table
}

int vcreate(const char* name, std::uint32_t kb) {
    if (name == nullptr) internal_abort(kSrc, __LINE__, "vcreate: no name");
    int i = free_slot(__LINE__);
    Slot& s = g_slots[i];
    s = Slot{};
    s.used = true;
    s.name = name;
    s.path = detail::temp_path(name);
    s.number = number_of(name);
    s.resident_id = resident_of(name);
    std::size_t bytes = static_cast<std::size_t>(kb) * 1024 + 16;
    s.buf = kb <= (1u << 20) ? mem_alloc(bytes) : nullptr;
    if (s.buf != nullptr) {
        s.buf_bytes = bytes;
        s.capacity = kb * 256;
    } else {
        s.disk_only = true;
        s.capacity = 0;
    }
    return i;
}

int vopen(const char* name) {
    if (name == nullptr) internal_abort(kSrc, __LINE__, "vopen: no name");
    // A file kept in memory by an earlier pass is opened again as if read from disk: its
    // sequential reads start at the first word, whatever the earlier pass had read.
    for (int i = 0; i < kSlotCount; ++i)
        if (g_slots[i].used && g_slots[i].resident_id != 0 && g_slots[i].name == name) {
            g_slots[i].read_pos = 1;
            return i;
        }
    int i = free_slot(__LINE__);
    Slot& s = g_slots[i];
    s = Slot{};
    s.used = true;
    s.name = name;
    s.path = detail::temp_path(name);
    s.number = number_of(name);
    s.resident_id = resident_of(name);
    struct stat st {};
    {
        FileOp op;
        s.fd = ::open(s.path.c_str(), O_RDWR | O_CLOEXEC);
        if (s.fd >= 0 && ::fstat(s.fd, &st) != 0) {
            ::close(s.fd);
            s.fd = -1;
        }
    }
    if (s.fd < 0) {
        const std::string path = s.path;
        release_slot(s);
        vferror(1, path.c_str());
    }
    set_entry(s, kTmpHandleOpen, s.fd);
    std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    if (size > (std::uint64_t{1} << 34)) {
        const std::string path = s.path;
        release_slot(s);
        vferror(2, path.c_str());
    }
    std::uint64_t kb = (size + 1023) / 1024 + 2;
    s.buf = mem_alloc(kb * 1024);
    if (s.buf != nullptr) {
        s.buf_bytes = kb * 1024;
        s.capacity = static_cast<std::uint32_t>(kb * 256);
        std::size_t done = 0;
        FileOp op;
        while (done < size) {
            ssize_t n = ::pread(s.fd, s.buf + done, size - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) vferror(2, s.path.c_str());
            done += static_cast<std::size_t>(n);
        }
    } else {
        s.disk_only = true; // the file itself holds every record
    }
    s.end_pos = static_cast<std::uint32_t>((size + 3) / 4 + 1);
    s.read_pos = 1;
    return i;
}

DropObserver vset_drop_observer(DropObserver observer) {
    const DropObserver old = g_drop_observer;
    g_drop_observer = observer;
    return old;
}

void vclose(int slot, int keep) {
    if (slot < 0 || slot >= kSlotCount || !g_slots[slot].used)
        internal_abort(kSrc, __LINE__, "vclose: not open");
    Slot& s = g_slots[slot];
    if (!keep && g_drop_observer != nullptr) g_drop_observer(slot, s.name.c_str());
    if (keep) {
        if (s.resident_id != 0 && s.fd < 0) return; // stays in memory for the next pass
        if (s.fd < 0) create_disk(s, 0);
        std::uint32_t mem_words = std::min(s.end_pos, s.capacity);
        mem_words = mem_words > 0 ? mem_words - 1 : 0;
        if (s.buf != nullptr) {
            for (std::uint32_t w = 0; w < mem_words; w += kGrowWords) {
                std::uint32_t n = std::min(kGrowWords, mem_words - w);
                disk_io(s, w + 1, s.buf + static_cast<std::size_t>(w) * 4,
                        static_cast<std::size_t>(n) * 4, true);
            }
        }
        {
            FileOp op;
            // Words given back with vrelease must not come back when the file is reopened.
            if (::ftruncate(s.fd, static_cast<off_t>(s.end_pos - 1) * 4) != 0)
                vferror(5, s.path.c_str());
            ::close(s.fd);
        }
        s.fd = -1;
        set_entry(s, kTmpKept, -1);
    } else if (s.fd >= 0) {
        {
            FileOp op;
            ::close(s.fd);
        }
        s.fd = -1;
        remove_path(s.path);
        set_entry(s, kTmpNone, -1);
    }
    release_slot(s);
}

std::uint32_t v_alloc(int slot, std::uint32_t bytes) {
    Slot& s = checked(slot, 1, __LINE__);
    std::uint32_t words = words_of(bytes);
    std::uint64_t need = static_cast<std::uint64_t>(s.end_pos) + words;
    if (need >= std::numeric_limits<std::uint32_t>::max())
        internal_abort(kSrc, __LINE__, "v_alloc: file too large");
    if (s.capacity < need) {
        // Growing is only sound while nothing lives on disk beyond the buffer.
        bool may_grow = !s.disk_only && s.capacity >= s.end_pos;
        while (may_grow && s.capacity < need) {
            if (!mem_grow(s, static_cast<std::size_t>(s.capacity) * 4 + kGrowBytes)) {
                s.capacity = s.end_pos; // frozen: the rest goes to disk
                may_grow = false;
                break;
            }
            s.capacity += kGrowWords;
        }
        if (s.capacity < need && s.fd < 0) create_disk(s, 1);
    }
    std::uint32_t pos = s.end_pos;
    s.end_pos += words;
    return pos;
}

void vput(int slot, std::uint32_t pos, const void* data, std::uint32_t bytes) {
    Slot& s = checked(slot, pos, __LINE__);
    access(s, pos, const_cast<void*>(data), bytes, true);
}

void vget(int slot, std::uint32_t pos, void* buf, std::uint32_t bytes) {
    Slot& s = checked(slot, pos, __LINE__);
    access(s, pos, buf, bytes, false);
}

std::uint32_t vwrite(int slot, const void* data, std::uint32_t bytes) {
    std::uint32_t pos = v_alloc(slot, bytes);
    vput(slot, pos, data, bytes);
    return pos;
}

std::uint32_t vread(int slot, void* buf, std::uint32_t bytes) {
    Slot& s = checked(slot, 1, __LINE__);
    if (s.read_pos >= s.end_pos) return 0;
    std::uint32_t pos = s.read_pos;
    access(s, pos, buf, bytes, false);
    s.read_pos += words_of(bytes);
    return pos;
}

std::uint32_t vgetpos(int slot) {
    return checked(slot, 1, __LINE__).end_pos;
}
void vsetpos(int slot, std::uint32_t pos) {
    checked(slot, 1, __LINE__).read_pos = pos;
}
void vrelease(int slot, std::uint32_t pos) {
    checked(slot, pos, __LINE__).end_pos = pos;
}
void vrewind(int slot) {
    checked(slot, 1, __LINE__).read_pos = 1;
}

void vferror(int kind, const char* name) {
    int e = errno;
    int number;
    switch (kind) {
    case 0:
        number = e == EACCES || e == EPERM ? 906 : e == EMFILE || e == ENFILE ? 908 : 901;
        break;
    case 1:
        number = 904;
        break;
    case 2:
    case 3:
    case 4:
        number = 901;
        break;
    case 5:
        number = e == ENOSPC || e == EDQUOT ? 907 : 912;
        break;
    default:
        internal_abort(kSrc, __LINE__, "vferror: unknown error kind");
    }
    error(number, 0, 0, name != nullptr ? name : "");
    ccabort();
}

void settmpfmode(int number, std::uint32_t state, std::FILE* stream) {
    if (number < 0 || number >= kTmpTableSize) internal_abort(kSrc, __LINE__, "settmpfmode: index");
    tmpfiletbl[number].state = state;
    tmpfiletbl[number].stream = stream;
    tmpfiletbl[number].handle = -1;
    if (state != kTmpNone) {
        char nn[4] = {'$', static_cast<char>('0' + number / 10),
                      static_cast<char>('0' + number % 10), '\0'};
        detail::remember_tmp_path(number, detail::temp_path(nn));
    }
}

int comfclose(std::FILE* stream) {
    if (stream == nullptr) return EOF;
    FileOp op;
    return std::fclose(stream);
}

std::size_t vsetmemlimit(std::size_t bytes) {
    std::size_t old = g_mem_limit;
    g_mem_limit = bytes;
    return old;
}

bool vslot_open(int slot) {
    return slot >= 0 && slot < kSlotCount && g_slots[slot].used;
}

bool vslot_on_disk(int slot) {
    return vslot_open(slot) && g_slots[slot].fd >= 0;
}

void tmpfile_cleanup(const CommData& block, CloserForOwner closer) {
    for (Slot& s : g_slots) {
        if (s.fd >= 0) {
            FileOp op;
            ::close(s.fd);
            if (s.number < 0)
                ::unlink(s.path.c_str());
            else
                tmpfiletbl[s.number].handle = -1;
        }
        release_slot(s);
    }
    std::string base(field_text(block.tmp_dir));
    base += field_text(block.tmp_base);
    for (int i = 10; i < kTmpTableSize; ++i) {
        TmpFileEntry& e = tmpfiletbl[i];
        if (e.state == kTmpNone) continue;
        std::uint32_t st = e.state & kTmpStateMask;
        if (e.handle >= 0) {
            FileOp op;
            ::close(e.handle);
        }
        if (st == kTmpStreamOpen && e.stream != nullptr) {
            StreamCloser c = closer != nullptr ? closer(e.state & kOwnerMask) : nullptr;
            c != nullptr ? c(e.stream) : comfclose(e.stream);
        }
        char nn[8];
        std::snprintf(nn, sizeof nn, ".$%02d", i);
        remove_path(base + nn);
        e = {kTmpNone, -1, nullptr};
        g_tmp_paths[i].clear();
    }
}

} // namespace q3v::core
