// The hex context: the file, its image, the reader thread and its progress ring.
#pragma once

#include "flash/common/hex_reader.h"
#include "flash/common/progress_ring.h"
#include "flash/include/flashbridge.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct HexContext {
    std::string path, second_path;
    void* window = nullptr;
    unsigned message = 0;
    std::vector<uint8_t> file;
    std::unique_ptr<uint8_t[]> image;
    std::atomic<int> state{0}; // 0 reading, 1 image ready, 2 error
    q3v::flash::HexImageResult result;
    std::atomic<bool> quit{false};
    std::thread reader;
    q3v::flash::ProgressRing<HexProgress> ring;
};

namespace q3v::flash {

// Null when the file cannot be opened or does not begin with "S" or ":".
HexContext* hex_open(const char* path, void* window, unsigned message, const char* second_path);
void hex_close(HexContext* hex);
HexProgress* hex_get_prog(HexContext* hex);

// What the programming sequences take from a finished image.
struct HexImage {
    const uint8_t* image;
    uint32_t start, size;
    uint32_t highest; // the last address the file gives data for (below start + size)
};
// Nullopt unless the context exists and its image is ready (the sequences' error 1).
std::optional<HexImage> hex_ready_image(const HexContext* hex);

} // namespace q3v::flash
