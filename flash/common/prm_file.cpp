#include "flash/common/prm_file.h"

#include "flash/common/pmt.h"
#include "flash/common/prm_parser.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace q3v::flash {

namespace {
std::optional<std::string> slurp(const char* path) {
    if (!path) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}
} // namespace

PrmRecord* read_prm_file(const char* path, PrmGeneration generation) {
    auto text = slurp(path);
    return text ? parse_prm(*text, generation) : nullptr;
}

int checksum_prm_file(const char* path, const PrmRecord* reference) {
    auto text = slurp(path);
    if (!text) return 0;
    uint32_t want = reference ? reference->checksum_ref : last_checksum_reference().value_or(0);
    return prm_checksum(*text) == want ? 1 : 0;
}

int support_check_prm(const PrmRecord* r) {
    if (!r) return 0;
    for (uint32_t e = 0; e < r->prc_count && e < PRR_PRC_ENTRIES; ++e) {
        auto id = pmt_identity(r->prc[e]);
        if (id.extension != 0x7F || id.function != 0x04 ||
            (id.device_extension != 0xFE && id.device_extension != 0x7C))
            return 0;
    }
    return 1;
}

} // namespace q3v::flash
