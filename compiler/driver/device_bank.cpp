/*
 * Finds the device file of the chip in the block, loads it and copies its bank record there for
 * cross_check_banks, which prepare_block calls next. The chip name and the option directory must
 * be in the block beforehand. Failures leave through DriverAbort.
 */
#include "compiler/driver/device_bank.h"

#include "formats/device_file.h"
#include "formats/device_search.h"
#include "compiler/driver/options.h"
#include "compiler/driver/run_files.h"

#include <cstdio>
#include <string>

namespace q3v::driver {

void read_device_bank(DriverState& d) {
    core::CommData& b = d.block;
    std::string chip(core::field_text(b.chip_name));
    if (chip.empty()) return;
    std::string name = formats::device_file_name(chip);
    store_field(d, b.device_file, name, "-C");

    formats::SearchInput in;
    in.name = name;
    if (b.device_dir[0] != '\0') in.option_dirs.emplace_back(core::field_text(b.device_dir));
    formats::SearchResult found =
        formats::find_device_file(formats::device_search_order(formats::DeviceTool::Driver), in);
    // F0902 has no row in kMessages, so c_abort would throw without printing it; the line is
    // written and counted here instead.
    if (!found.found) {
        std::printf("%s error F0902: Cannot open '%s'\n", b.prog_word, name.c_str());
        ++b.error_count;
        b.abort_flag = 1;
        throw DriverAbort{2};
    }
    check_read_file(d, found.path);
    formats::DeviceFile dev;
    formats::DeviceReadResult r = formats::load_device_file(
        found.path, formats::device_read_spec(formats::DeviceTool::Driver), dev, chip);
    // An F0018 fault prints its own line first, then message 923 as well. c_abort throws for 923,
    // so the bank fields are never taken from a failed load.
    if (!r.ok()) {
        if (formats::device_fault_code(formats::DeviceTool::Driver, r) == "F0018")
            std::printf("%s error F0018: Option is not recognized '-C%s'\n", b.prog_word,
                        chip.c_str());
        c_abort(d, 923);
    }
    if (const formats::BankRecord* bank = dev.bank()) {
        // 255 banks and the one more would not fit the block's count byte.
        if (bank->bank_count() > 0xff) c_abort(d, 923);
        b.bank_word0 = bank->window_start;
        b.bank_word1 = bank->window_end;
        b.bank_count = static_cast<std::uint8_t>(bank->bank_count());
        b.bank_word3 = bank->last_end;
    }
}

} // namespace q3v::driver
