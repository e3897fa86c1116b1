// The support library's string functions: the usual results, but NULL is accepted, and
// strchr/strrchr step over double-byte characters by the lead-byte table (isq3vkanji).
#pragma once

#include "compiler/core/export.h"

#include <cstddef>

namespace q3v::core {

Q3V_CORE_API char* strcat(char* dst, const char* src);
Q3V_CORE_API char* strncat(char* dst, const char* src, std::size_t n);
Q3V_CORE_API int strcmp(const char* a, const char* b);
Q3V_CORE_API int strncmp(const char* a, const char* b, std::size_t n);
Q3V_CORE_API char* strdup(const char* s);
Q3V_CORE_API char* strcpy(char* dst, const char* src);
Q3V_CORE_API char* strncpy(char* dst, const char* src, std::size_t n);
Q3V_CORE_API std::size_t strlen(const char* s);
Q3V_CORE_API char* strchr(const char* s, int c);
Q3V_CORE_API char* strrchr(const char* s, int c);
Q3V_CORE_API char* strpbrk(const char* s, const char* accept);
Q3V_CORE_API std::size_t strspn(const char* s, const char* accept);
Q3V_CORE_API std::size_t strcspn(const char* s, const char* reject);
Q3V_CORE_API char* strstr(const char* s, const char* needle);
Q3V_CORE_API char* strtok(char* s, const char* delim);

} // namespace q3v::core
