// The working state of the function-information database, shared by its parser, its
// entry store and its writer. Entries live in the record file; the maps here make every
// lookup a hash probe, so reading and writing large files stays linear.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace q3v::core::fin {

inline constexpr const char* kSrc = "funcfile";

struct Entry {
    std::uint32_t name_pos = 0;
    std::uint8_t kind = 0;
    std::uint8_t map = 0;
    std::uint32_t attr = 0;
    std::uint32_t line = 0;
    std::uint32_t size = 0;
    std::uint32_t seen = 0;
    std::uint32_t link = 0; // a file's first function; a function's file
    std::uint32_t next = 0; // next file, or next function of the same file
};

struct Node {
    Entry rec;
    std::string name;
    std::uint32_t last = 0; // a file's last function (not stored)
};

struct Db {
    bool open = false;
    int mode = 0;
    int slot = -1;
    std::string file_name;
    std::uint32_t first_file = 0;
    std::uint32_t last_file = 0;
    std::uint32_t name_pos = 0;
    std::uint32_t version = 0;
    std::uint32_t current = 0; // entry of the current source file
    std::unordered_map<std::uint32_t, Node> nodes;
    std::unordered_map<std::string, std::uint32_t> files;              // by file part
    std::unordered_map<std::string, std::vector<std::uint32_t>> funcs; // by name
    std::unordered_map<std::string, std::uint32_t> file_funcs;         // by file and name
    std::vector<std::uint32_t> pending;
};

Db& db();
void reset();

// Internal check: "[ funcfile<line> text] ", message 101, abort flag, abort of the pass.
[[noreturn]] void check(int line, const char* text);

Node& node(std::uint32_t entry, int line);
// Writes the record of an entry back to the record file.
void store(std::uint32_t entry, const Node& n);

// The text after the last '/' or '\'.
std::string_view file_part(std::string_view name);
std::string func_key(std::uint32_t file, std::string_view name);
// The function of that name in that file, or 0.
std::uint32_t find_in_file(std::uint32_t file, std::string_view name);
void unlink_function(std::uint32_t file, std::uint32_t prev, std::uint32_t func);

// The bucket of a name in the saved hash tables.
std::uint32_t bucket_of(std::string_view name);

void encode(const Entry& e, unsigned char* out);
Entry decode(const unsigned char* in);

// Reads the text file into the database (mode 0); a missing file gives no entries.
void parse_file(const std::string& path);
// Mode 2 on close: checks the current source's functions, writes and moves the text file.
void merge_and_write();
// The text of the file as the writer produces it (also used by the merge).
std::string render();

// Whether the parser reads the name back as one plain word.
bool plain_file_name(std::string_view name);
bool plain_func_name(std::string_view name);

} // namespace q3v::core::fin
