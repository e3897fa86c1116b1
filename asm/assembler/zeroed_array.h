// A fixed array of plain records that starts all zero without writing them: large blocks
// come from the system as untouched zero pages, so a table sized for big sources costs a
// small source only the pages it really uses (a filled-in table costs every page up front).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace q3v::asm_ {

template <typename T> class ZeroedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "all-zero bytes must be a valid value of T");

  public:
    ZeroedArray() = default;
    explicit ZeroedArray(size_t count) : items_(allocate(count)) {}

    T& operator[](size_t i) { return items_.get()[i]; }
    const T& operator[](size_t i) const { return items_.get()[i]; }
    T* get() const { return items_.get(); }

  private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    static T* allocate(size_t count) {
        void* p = std::calloc(count, sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    std::unique_ptr<T, Free> items_;
};

} // namespace q3v::asm_
