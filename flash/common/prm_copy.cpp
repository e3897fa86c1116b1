#include "flash/common/prm_copy.h"

namespace q3v::flash {

std::shared_ptr<PrmCopy> copy_prm(const PrmRecord* r) {
    if (!r) return nullptr;
    auto c = std::make_shared<PrmCopy>();
    c->record = *r;
    if (r->blocks) c->blocks.assign(r->blocks, r->blocks + r->block_count);
    if (r->areas) c->areas.assign(r->areas, r->areas + r->area_count);
    c->record.block_count = uint32_t(c->blocks.size());
    c->record.area_count = uint32_t(c->areas.size());
    c->record.blocks = c->blocks.empty() ? nullptr : c->blocks.data();
    c->record.areas = c->areas.empty() ? nullptr : c->areas.data();
    if (c->record.prc_count > PRR_PRC_ENTRIES) c->record.prc_count = PRR_PRC_ENTRIES;
    return c;
}

} // namespace q3v::flash
