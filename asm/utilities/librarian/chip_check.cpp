/*
 * Compares the chip code of a target library's first module with that of an input, using the codes
 * read from each module's device file. A command starts with code 0; the library, or else the
 * first matching input, sets it, and later inputs are held against it. The code counts as settled
 * only while it is neither 0 nor equal to the common code. The checker therefore carries state
 * from one call to the next, and begin_command must run between commands.
 */
#include "asm/utilities/librarian/chip_check.h"

#include "formats/device_file.h"
#include "formats/device_search.h"
#include "formats/library_file.h"
#include "formats/object_module.h"
#include "asm/utilities/librarian/library_io.h"
#include "platform/binary_io.h"
#include "platform/open_file.h"
#include "platform/run_files.h"

namespace q3v::librarian {

namespace fm = q3v::formats;

ChipChecker::ChipChecker(std::string option_dir, std::string program_dir)
    : program_dir_(std::move(program_dir)) {
    if (!option_dir.empty()) option_dirs_.push_back(std::move(option_dir));
}

// Success also overwrites common_code_, so that member follows the device file read last, whether
// for the library or an input. On failure the outputs and the member keep their old values.
bool ChipChecker::device_codes(const std::string& device_file, uint16_t& first, uint16_t& second) {
    if (device_file.empty()) return false;
    fm::SearchInput in;
    in.name = device_file;
    in.option_dirs = option_dirs_;
    in.program_dir = program_dir_;
    fm::SearchResult found =
        fm::find_device_file(fm::device_search_order(fm::DeviceTool::Librarian), in);
    if (!found.found) return false;
    auto bytes = platform::read_file(found.path);
    if (!bytes) return false;
    platform::note_input(found.path);
    fm::DeviceFile dev;
    if (!fm::parse_device_file(*bytes, fm::device_read_spec(fm::DeviceTool::Librarian), dev).ok())
        return false;
    first = dev.header.chip_code;
    second = dev.header.common_code;
    common_code_ = second;
    return true;
}

// The module's own code is written before the device file is looked up, so `code` may be set
// although the result is false.
bool ChipChecker::module_codes(std::span<const uint8_t> module, uint16_t& code, uint16_t& first,
                               uint16_t& second) {
    fm::FileHeader fh;
    if (fm::read_file_header(module, fh) || fh.linked()) return false;
    platform::ByteReader r(module.subspan(fm::kFileHeaderSize));
    fm::OptionalHeader opt = fm::decode_optional_header(r, true);
    if (r.failed()) return false;
    code = opt.chip_code;
    return device_codes(opt.tool.device_file, first, second);
}

namespace {

// The first module of a library; false when the library has none or cannot be read
// (`read_error` tells which).
bool first_module(std::span<const uint8_t> bytes, std::span<const uint8_t>& module,
                  bool& read_error) {
    read_error = false;
    fm::Library lib;
    if (auto e = fm::read_library(bytes, lib)) {
        // Only the first member matters here: a damaged string area of the index is left
        // to the command that rewrites the library.
        fm::LibraryMember first;
        // With a damaged index, the first member is read directly at the position where the index
        // ends, without using the index contents.
        if (index_damaged(bytes) &&
            !fm::read_member_at(bytes, static_cast<uint32_t>(fm::kIndexOffset + *index_size(bytes)),
                                first)) {
            module = first.data;
            return true;
        }
        read_error = e.fault != fm::LibraryFault::NotLibrary;
        return false;
    }
    // An empty library returns false with read_error unset, which the caller reports as E5104.
    if (lib.members.empty()) return false;
    module = lib.members.front().data;
    return true;
}

} // namespace

ChipResult ChipChecker::check(CheckKind kind, const std::string& library,
                              const std::vector<uint8_t>* library_bytes,
                              const std::string* input_name, std::span<const uint8_t> input,
                              bool input_is_library, Reporter& rep) {
    // The target library.
    bool skip = kind == CheckKind::Create;
    // ADD accepts an existing but empty file as its target: there is no module to compare with, so
    // the input sets the code.
    if (kind == CheckKind::Add) {
        if (!library_bytes) {
            rep.report(Msg::E5112, library);
            return ChipResult::Reported;
        }
        if (library_bytes->empty()) skip = true;
    }
    // The library is read only while the code is unsettled. With a common code of 0xFF, a command
    // code of 0 or 0xFF leads to a read, while 0x12 skips it for the command's further inputs.
    if (!skip && !(command_code_ != 0 && command_code_ != common_code_)) {
        if (!library_bytes) {
            rep.report(Msg::E5112, library);
            return ChipResult::Reported;
        }
        std::span<const uint8_t> module;
        bool read_error = false;
        if (!fm::is_library(*library_bytes) || !first_module(*library_bytes, module, read_error)) {
            rep.report(read_error ? Msg::F5902 : Msg::E5104, library);
            return ChipResult::Reported;
        }
        uint16_t code = 0, first = 0, second = 0;
        if (!module_codes(module, code, first, second)) {
            rep.report(Msg::E5104, library);
            return ChipResult::Reported;
        }
        command_code_ = code;
        if (code != first && code != second) {
            rep.report(Msg::E5103, library);
            return ChipResult::Reported;
        }
    }
    if (!input_name) return ChipResult::Ok;

    // The input.
    bool set = command_code_ != 0 && command_code_ != common_code_;
    uint16_t code = 0, first = 0, second = 0;
    bool usable = false;
    if (input_is_library) {
        std::span<const uint8_t> module;
        bool read_error = false;
        if (!first_module(input, module, read_error)) {
            rep.report(read_error ? Msg::F5902 : Msg::E5104, *input_name);
            return ChipResult::Reported;
        }
        if (!module_codes(module, code, first, second)) {
            rep.report(Msg::E5104, *input_name);
            return ChipResult::Reported;
        }
        usable = true;
    } else {
        // An object module that cannot be used is not reported at once as a library is; it falls
        // through to Kept or E5103 at the end.
        usable = module_codes(input, code, first, second);
    }
    if (usable) {
        // The comparison uses common_code_ as the input's own device file has just set it. With
        // command code 0x12 and common code 0xFF, inputs of 0x12 or 0xFF pass and 0x34 is Kept.
        if (set && (code == command_code_ || code == common_code_)) return ChipResult::Ok;
        // Without a settled code, the input needs only to agree with its own device file. Its code
        // then becomes the command's, so a common code can still be narrowed to a specific one by
        // a later input.
        if (!set && (code == first || code == second)) {
            command_code_ = code;
            return ChipResult::Ok;
        }
    }
    if (set) return ChipResult::Kept;
    rep.report(Msg::E5103, *input_name);
    return ChipResult::Reported;
}

} // namespace q3v::librarian
