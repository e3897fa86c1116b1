// Object modules and load modules: the reader, the dumper, and writing back what was read.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "formats/dump.h"
#include "formats/object_module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> file(data, size);
    q3v::formats::ObjectModule m;
    if (!q3v::formats::read_object(file, m)) {
        std::vector<uint8_t> out;
        (void)q3v::formats::write_object(m, out);
    }
    std::ostringstream text;
    std::string err;
    (void)q3v::formats::dump_object(file, text, err);
    return 0;
}
