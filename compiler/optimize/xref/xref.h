// The cross-reference pass: it reads the front end's reference files (symbols of "$11",
// macros of "$13"), deletes them, keeps each name with its definition and its uses, and
// writes the cross-reference list when it is wanted.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace q3v::xo {

struct Place {
    std::uint32_t line = 0;
    std::uint32_t file = 0; // file number, 0 the source file
};

// One symbol or macro: its definition (when the reference at its declaration was read) and
// its other references in reading order.
struct Entry {
    std::uint32_t pos = 0; // record position in "$11" or "$13"
    bool defined = false;
    Place def; // line 0: none (an external declaration)
    std::vector<Place> uses;
};

class Chains {
  public:
    // The entry of a record position, appended at the end when it is new.
    Entry& entry(std::vector<Entry>& list, std::uint32_t pos);
    // The number of a file by its name position; the source file is 0, the others 1, 2, ...
    // in the order of their first reference.
    std::uint32_t file_number(std::uint32_t name_pos, const std::string& name,
                              const std::string& source);
    // A reference: the definition when it is the first one at the declared place, else a use.
    static void reference(Entry& e, Place at, bool at_declaration, bool external);

    std::vector<Entry> symbols, macros;
    struct File {
        std::uint32_t name_pos;
        std::uint32_t number;
        std::string name;
    };
    std::vector<File> files;

  private:
    std::unordered_map<std::uint32_t, std::size_t> sym_at_, mac_at_;
    std::unordered_map<std::uint32_t, std::uint32_t> file_at_;
    std::uint32_t fnumber_ = 1;
};

// The pass body on the pass's own block; comw is the driver's block.
void xomain(core::CommData& block, core::CommData* comw, volatile std::uint32_t& file_flag);
void xref(core::CommData& block, Chains& chains);
void readsym(std::FILE* refs, Chains& chains, const std::string& source);
void readmac(std::FILE* refs, Chains& chains, const std::string& source, int vmmac);

// The run's driver block and in-file-operation flag, for the list writer.
core::CommData* pass_comw();
volatile std::uint32_t& pass_file_flag();
// Text at a record position (up to its NUL or max bytes).
std::string record_text(int slot, std::uint32_t pos, std::size_t max);

// The list writer.
void xref_list(core::CommData& block, const Chains& chains, int vmmac);

// Lines of one entry of the list at width w (what the list writer prints, without paging).
struct EntryText {
    std::string attrib[2], modify[2], type, name;
};
std::vector<std::string> entry_lines(const EntryText& t, const Entry& e, int width);

} // namespace q3v::xo
