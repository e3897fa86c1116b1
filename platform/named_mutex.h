// Named mutexes between processes: "X" is an exclusive flock on R/X.lock in the runtime folder,
// held for the holder's life. The kernel drops the lock when the holder dies, so a crashed
// instance never leaves the name taken.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

class NamedMutex {
public:
    enum class Result { acquired, held_by_other, failed };

    // Takes the mutex without waiting. `result` tells a name held by another process from a
    // folder or file that cannot be used.
    static std::optional<NamedMutex> try_acquire(const std::string& runtime_dir,
                                                 std::string_view name, Result* result = nullptr);

    // True when the mutex is held now (by another process, or by this one through another
    // NamedMutex).
    static bool is_held(const std::string& runtime_dir, std::string_view name);

    NamedMutex(NamedMutex&& other) noexcept;
    NamedMutex& operator=(NamedMutex&& other) noexcept;
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;
    ~NamedMutex();

    void release();
    bool held() const { return fd_ >= 0; }

private:
    explicit NamedMutex(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace q3v::platform
