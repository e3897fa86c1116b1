#include "compiler/core/safe_string.h"

#include "compiler/core/helpers.h"

#include <cstdlib>
#include <cstring>

namespace q3v::core {

std::size_t strlen(const char* s) {
    return s ? std::strlen(s) : 0;
}

char* strcat(char* dst, const char* src) {
    if (dst == nullptr) return nullptr;
    if (src != nullptr) std::strcat(dst, src);
    return dst;
}

char* strncat(char* dst, const char* src, std::size_t n) {
    if (dst == nullptr || src == nullptr || n == 0) return dst;
    return std::strncat(dst, src, n);
}

// NULL is smaller than any text; the result is then the first character of the other.
int strcmp(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) {
        if (a == b) return 0;
        return a == nullptr ? -static_cast<unsigned char>(*b) : static_cast<unsigned char>(*a);
    }
    return std::strcmp(a, b);
}

int strncmp(const char* a, const char* b, std::size_t n) {
    if (a == nullptr || b == nullptr) {
        if (a == b || n == 0) return 0;
        return a == nullptr ? -static_cast<unsigned char>(*b) : static_cast<unsigned char>(*a);
    }
    return std::strncmp(a, b, n);
}

char* strdup(const char* s) {
    if (s == nullptr) return nullptr;
    std::size_t n = std::strlen(s) + 1;
    auto* p = static_cast<char*>(std::malloc(n));
    if (p != nullptr) std::memcpy(p, s, n);
    return p;
}

char* strcpy(char* dst, const char* src) {
    if (dst == nullptr) return nullptr;
    if (src != nullptr) std::strcpy(dst, src);
    return dst;
}

char* strncpy(char* dst, const char* src, std::size_t n) {
    if (dst == nullptr) return nullptr;
    return std::strncpy(dst, src ? src : "", n);
}

// Steps over double-byte characters, so the second byte of one is never found.
char* strchr(const char* s, int c) {
    if (s == nullptr) return nullptr;
    char ch = static_cast<char>(c);
    for (const char* p = s;; ++p) {
        if (*p == ch) return const_cast<char*>(p);
        if (*p == '\0') return nullptr;
        if (isq3vkanji(static_cast<unsigned char>(*p)) && p[1] != '\0') ++p;
    }
}

char* strrchr(const char* s, int c) {
    if (s == nullptr) return nullptr;
    char ch = static_cast<char>(c);
    const char* found = nullptr;
    for (const char* p = s;; ++p) {
        if (*p == ch) found = p;
        if (*p == '\0') break;
        if (isq3vkanji(static_cast<unsigned char>(*p)) && p[1] != '\0') ++p;
    }
    return const_cast<char*>(found);
}

char* strpbrk(const char* s, const char* accept) {
    if (s == nullptr || accept == nullptr) return nullptr;
    return const_cast<char*>(std::strpbrk(s, accept));
}

std::size_t strspn(const char* s, const char* accept) {
    return s && accept ? std::strspn(s, accept) : 0;
}

std::size_t strcspn(const char* s, const char* reject) {
    return s && reject ? std::strcspn(s, reject) : 0;
}

char* strstr(const char* s, const char* needle) {
    if (s == nullptr || needle == nullptr) return nullptr;
    return const_cast<char*>(std::strstr(s, needle));
}

char* strtok(char* s, const char* delim) {
    static char* next = nullptr;
    if (delim == nullptr) return nullptr;
    if (s == nullptr) s = next;
    if (s == nullptr) return nullptr;
    s += std::strspn(s, delim);
    if (*s == '\0') {
        next = nullptr;
        return nullptr;
    }
    char* end = s + std::strcspn(s, delim);
    if (*end != '\0') {
        *end = '\0';
        next = end + 1;
    } else {
        next = nullptr;
    }
    return s;
}

} // namespace q3v::core
