// q3vflashsim --image files: any bytes as an Intel-HEX or Motorola-S image either refuse to
// load or fill a 64 KiB array that, saved and loaded again, comes back the same.
#include "fuzz/scratch_folder.h"
#include "tools/q3vflashsim/image_file.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace q3v::flashsim;
    const std::string in = q3v::fuzz::ScratchFolder() + "/in.hex",
                      out = q3v::fuzz::ScratchFolder() + "/out.hex";
    std::ofstream(in, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::vector<uint8_t> array(0x10000, 0xFF);
    std::string error;
    if (load_image(in, array, error)) {
        if (array.size() != 0x10000) std::abort();
        if (!save_image(out, array)) std::abort();
        std::vector<uint8_t> again(0x10000, 0x00);
        if (!load_image(out, again, error) || again != array) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
