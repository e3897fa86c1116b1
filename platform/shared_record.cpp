#include "platform/shared_record.h"

#include "platform/binary_io.h"
#include "platform/bus.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace q3v::platform {

namespace {

std::string record_path(const std::string& runtime_dir, std::string_view name) {
    return runtime_dir + "/" + std::string(name);
}

void* map_file(int fd, std::size_t size, bool writable) {
    if (size == 0) return nullptr;
    void* p = ::mmap(nullptr, size, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, fd, 0);
    return p == MAP_FAILED ? nullptr : p;
}

} // namespace

std::optional<SharedRecord> SharedRecord::create(const std::string& runtime_dir, std::string_view name,
                                                 std::size_t size) {
    std::string path = record_path(runtime_dir, name);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::nullopt;
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    void* map = map_file(fd, size, true);
    if (size != 0 && !map) {
        ::close(fd);
        return std::nullopt;
    }
    // Rewritten at every start: a record left by a crash must not show its old contents. It
    // is cleared in place, never cut to nothing first, as a reader may have it mapped.
    if (map) std::memset(map, 0, size);
    return SharedRecord(fd, map, size, path, true);
}

std::optional<SharedRecord> SharedRecord::open(const std::string& runtime_dir, std::string_view name,
                                               bool writable) {
    std::string path = record_path(runtime_dir, name);
    int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return std::nullopt;
    }
    auto size = static_cast<std::size_t>(st.st_size);
    void* map = map_file(fd, size, writable);
    if (!map) {
        ::close(fd);
        return std::nullopt;
    }
    return SharedRecord(fd, map, size, path, writable);
}

SharedRecord::SharedRecord(SharedRecord&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), map_(std::exchange(other.map_, nullptr)),
      size_(std::exchange(other.size_, 0)), path_(std::move(other.path_)), writable_(other.writable_) {}

SharedRecord& SharedRecord::operator=(SharedRecord&& other) noexcept {
    if (this != &other) {
        unmap();
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        map_ = std::exchange(other.map_, nullptr);
        size_ = std::exchange(other.size_, 0);
        path_ = std::move(other.path_);
        writable_ = other.writable_;
    }
    return *this;
}

SharedRecord::~SharedRecord() {
    unmap();
    if (fd_ >= 0) ::close(fd_);
}

void SharedRecord::unmap() {
    if (map_) ::munmap(map_, size_);
    map_ = nullptr;
}

std::string SharedRecord::bytes() const {
    return map_ ? std::string(static_cast<const char*>(map_), size_) : std::string();
}

bool SharedRecord::remap(std::size_t size) {
    if (!writable_ || fd_ < 0) return false;
    unmap();
    size_ = 0;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return false;
    map_ = map_file(fd_, size, true);
    if (size != 0 && !map_) return false;
    size_ = size;
    return true;
}

bool SharedRecord::write_text(std::string_view text) {
    if (!writable_) return false;
    // Grown when the text needs it, never shrunk: a reader that mapped the longer record
    // would fault on the pages cut away. The zero ends the text; the rest is cleared.
    if (text.size() + 1 > size_ && !remap(text.size() + 1)) return false;
    std::memcpy(map_, text.data(), text.size());
    std::memset(data() + text.size(), 0, size_ - text.size());
    return true;
}

std::string SharedRecord::read_text() const {
    if (!map_) return {};
    const char* p = static_cast<const char*>(map_);
    return std::string(p, ::strnlen(p, size_));
}

void SharedRecord::remove() {
    unmap();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

std::optional<std::string> encode_window_record(const WindowRecord& record) {
    if (record.path.size() >= kWindowRecordPathSize || record.path.find('\0') != std::string::npos)
        return std::nullopt;
    std::string out(kWindowRecordSize, '\0');
    std::memcpy(out.data(), record.path.data(), record.path.size());
    store_u32(reinterpret_cast<std::uint8_t*>(out.data()) + kWindowRecordPathSize, record.pid);
    return out;
}

std::optional<WindowRecord> decode_window_record(std::string_view bytes) {
    if (bytes.size() < kWindowRecordSize) return std::nullopt;
    ByteReader in({reinterpret_cast<const std::uint8_t*>(bytes.data()), kWindowRecordSize});
    WindowRecord r;
    r.path = in.fixed_text(kWindowRecordPathSize);
    r.pid = in.u32();
    return r;
}

std::optional<SharedRecord> publish_window_record(const std::string& runtime_dir, std::string_view name,
                                                  std::string_view path) {
    auto bytes = encode_window_record({std::string(path), static_cast<std::uint32_t>(::getpid())});
    if (!bytes) return std::nullopt;
    auto record = SharedRecord::create(runtime_dir, name, kWindowRecordSize);
    if (!record) return std::nullopt;
    std::memcpy(record->data(), bytes->data(), bytes->size());
    return record;
}

std::optional<WindowRecord> read_window_record(const std::string& runtime_dir, std::string_view name) {
    auto record = SharedRecord::open(runtime_dir, name);
    if (!record) return std::nullopt;
    return decode_window_record(record->bytes());
}

bool window_record_alive(const std::string& runtime_dir, const WindowRecord& record) {
    if (record.pid == 0 || record.pid > static_cast<std::uint32_t>(INT32_MAX)) return false;
    auto pid = static_cast<pid_t>(record.pid);
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    return bus_endpoint_accepts(bus_endpoint_path(runtime_dir, pid));
}

} // namespace q3v::platform
