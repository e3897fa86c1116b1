// Shared records "PIP_*.mem": files in the runtime folder mapped shared, in place of named
// file mappings. The creator rewrites its records at start and removes them at exit; text
// records take the text's size and grow with it.
//
// The window record keeps its 268-byte layout {path[264], u32}; the u32 that held a window
// handle holds the owner's pid, whose endpoint is R/bus-<pid>.sock. The window is alive when
// that pid exists and its endpoint accepts.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

class SharedRecord {
public:
    // Makes or rewrites R/name as `size` zero bytes (mode 0600), mapped for writing.
    static std::optional<SharedRecord> create(const std::string& runtime_dir, std::string_view name,
                                              std::size_t size);
    // Maps an existing record whole; nullopt when it is missing or empty.
    static std::optional<SharedRecord> open(const std::string& runtime_dir, std::string_view name,
                                            bool writable = false);

    SharedRecord(SharedRecord&& other) noexcept;
    SharedRecord& operator=(SharedRecord&& other) noexcept;
    SharedRecord(const SharedRecord&) = delete;
    SharedRecord& operator=(const SharedRecord&) = delete;
    // Unmaps; the file stays until remove().
    ~SharedRecord();

    std::uint8_t* data() { return static_cast<std::uint8_t*>(map_); }
    const std::uint8_t* data() const { return static_cast<const std::uint8_t*>(map_); }
    std::size_t size() const { return size_; }
    std::string bytes() const;
    const std::string& path() const { return path_; }

    // A text record: the text and its terminating zero; the file grows when the text needs
    // more room (it is not shrunk for a shorter one, whose zero ends it).
    bool write_text(std::string_view text);
    // The text up to the first zero (or the whole record).
    std::string read_text() const;

    // Unmaps and deletes the file (the creator at exit).
    void remove();

private:
    SharedRecord(int fd, void* map, std::size_t size, std::string path, bool writable)
        : fd_(fd), map_(map), size_(size), path_(std::move(path)), writable_(writable) {}
    bool remap(std::size_t size);
    void unmap();
    int fd_ = -1;
    void* map_ = nullptr;
    std::size_t size_ = 0;
    std::string path_;
    bool writable_ = false;
};

inline constexpr std::size_t kWindowRecordSize = 268;
inline constexpr std::size_t kWindowRecordPathSize = 264;

struct WindowRecord {
    std::string path;       // at most 263 bytes
    std::uint32_t pid = 0;  // the owner, whose endpoint is R/bus-<pid>.sock
};

// The record's 268 bytes; nullopt when the path does not fit with its zero.
std::optional<std::string> encode_window_record(const WindowRecord& record);
// nullopt for fewer than 268 bytes; the path ends at its first zero.
std::optional<WindowRecord> decode_window_record(std::string_view bytes);

// Writes R/name as the window record of this process (path, getpid()).
std::optional<SharedRecord> publish_window_record(const std::string& runtime_dir, std::string_view name,
                                                  std::string_view path);
// Reads R/name; nullopt when it is missing, short or damaged.
std::optional<WindowRecord> read_window_record(const std::string& runtime_dir, std::string_view name);
// The record's owner exists and its endpoint accepts.
bool window_record_alive(const std::string& runtime_dir, const WindowRecord& record);

} // namespace q3v::platform
