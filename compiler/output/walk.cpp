/*
 * Places the labels of one function by sizing its records over and over until a round moves no
 * label or the round limit is reached. A round counts walk.ladrs up from 0, stores it in the
 * labels it passes and adds the sizes of code and data records, which the encoder may rewrite
 * through *cpos.
 */
#include "compiler/output/walk.h"

namespace q3v::lo {

std::uint32_t code_data_size(const cg::OpRec& r) {
    switch (r.mode) {
    case 0:
        return r.op1 & 0xFFFF;
    case 1:
    case 9:
        return 1;
    case 2:
    case 6:
    case 7:
    case 12:
        return 2;
    case 3:
    case 4:
        return 4;
    case 5:
        return 8;
    case 8:
        return r.op3;
    default:
        return 0;
    }
}

int fix_labels(std::vector<cg::OpRec>& records, std::size_t first, Encoder& enc, WalkState& walk,
               LabelTable& labels, std::size_t* cpos) {
    int round = 0;
    for (bool changed = true; changed && round < kMaxSizingRounds; ++round) {
        changed = false;
        walk.round = round;
        walk.ladrs = 0;
        for (std::size_t i = first; i < records.size(); ++i) {
            if (cpos) *cpos = i;
            // A copy, not a reference: the encoder's rewrite may replace records[i] while gen_op
            // is still working on r.
            const cg::OpRec r = records[i];
            if (r.op == kOpFuncEnd) break;
            if (r.op == kOpLabel) {
                LabelEntry* l = labels.at(r.op1);
                if (l && l->offset != walk.ladrs) {
                    l->offset = walk.ladrs;
                    // Branches already sized in this round used the old offset, so another round
                    // must follow.
                    changed = true;
                }
                continue;
            }
            if (r.op == kOpCodeData) {
                walk.ladrs += code_data_size(r);
                continue;
            }
            if (r.op == 209 || r.op == 217) {
                walk.ladrs += 128;
                continue;
            }
            if (r.op > 200 && r.op != 0) continue;
            enc.gen_op(r, 0);
            walk.ladrs += std::uint32_t(enc.oplen());
        }
    }
    walk.ladrs = 0;
    return round;
}

} // namespace q3v::lo
