// Device files as each tool reads them, and the dumper.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "formats/device_file.h"
#include "formats/dump.h"

namespace fm = q3v::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> file(data, size);
    using T = fm::DeviceTool;
    for (T tool : {T::Driver, T::Assembler, T::Linker, T::Preprocessor, T::Librarian, T::Converter,
                   T::Dump, T::FrontEnd}) {
        // A fresh object for each tool, so nothing from the previous read can leak into this one.
        fm::DeviceFile dev;
        fm::DeviceReadResult r =
            fm::parse_device_file(file, fm::device_read_spec(tool), dev, "Q3V0A12");
        (void)fm::describe(r);
        (void)fm::device_fault_code(tool, r);
        // Only an accepted read is rebuilt, while the description and fault code above are also
        // taken for refused ones.
        if (r.ok()) (void)fm::build_device_file(dev);
    }
    // The dumper gets the raw bytes, even when every read above refused them.
    std::ostringstream text;
    std::string err;
    (void)fm::dump_device(file, text, err);
    return 0;
}
