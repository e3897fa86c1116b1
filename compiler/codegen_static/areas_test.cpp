// The variable areas as tables: each row a sequence of requests on a fresh function.
#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/core/pass_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::cgs {
namespace {

using namespace q3v::core;

const Shape kByte{kTyChar, 1}, kWord{kTyInt, 2}, kLong{kTyLong, 4};
const Shape kTemp{kTyChar, 1, true};

void fresh(std::uint32_t sm, std::uint32_t zm, bool commonuse) {
    area_options = AreaOptions{sm, zm, commonuse};
    area_reset(sm);
}

TEST(RegisterVariable, WordsTakeDeBytesSplitIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<Shape, bool>> asks; // shape, parameter
        std::vector<std::int32_t> want;
    } cases[] = {
        {"word then nothing", {{kWord, false}, {kWord, false}, {kByte, false}}, {kDE, 0, 0}},
        {"parameters D first", {{kByte, true}, {kByte, true}, {kByte, true}}, {kD, kE, 0}},
        {"locals E first", {{kByte, false}, {kByte, false}}, {kE, kD}},
        {"a split DE refuses a word", {{kByte, true}, {kWord, false}}, {kD, 0}},
        {"long and structure get nothing", {{kLong, false}, {{kTyStruct, 2}, false}}, {0, 0}},
        {"an array is a word", {{{kTyArray, 10}, false}}, {kDE}},
    };
    for (const Case& c : cases) {
        fresh(0, 0, false);
        for (std::size_t i = 0; i < c.asks.size(); ++i)
            EXPECT_EQ(regvar(c.asks[i].first, c.asks[i].second), c.want[i]) << c.name << i;
    }
}

TEST(CommonArea, TopBytesOfTheSmSizeDownward) {
    struct Case {
        const char* name;
        std::uint32_t sm, zm, code;
        bool commonuse;
        std::vector<Shape> asks;
        std::vector<std::int32_t> want;
    } cases[] = {
        {"off without use or -ZM2", 16, 1, 0, false, {kByte}, {0}},
        {"-ZM2 alone opens it", 4, 2, 0, false, {kByte}, {47}},
        {"bytes from 15", 3, 0, 0, true, {kByte, kByte, kByte, kByte}, {47, 46, 45, 0}},
        {"words from 14 by 2", 4, 0, 0, true, {kWord, kWord, kWord}, {46, 44, 0}},
        {"step 2 under 182", 4, 0, 182, true, {kByte, kByte, kByte}, {47, 45, 0}},
        {"a structure needs -ZM", 8, 0, 0, true, {{kTyStruct, 3}}, {0}},
        {"a 3-byte block rounds to 4", 8, 1, 0, true, {{kTyStruct, 3}, {kTyStruct, 3}}, {44, 40}},
        {"bigger than -SM", 4, 1, 0, true, {{kTyStruct, 5}}, {0}},
        {"a size-1 structure is a byte", 2, 1, 0, true, {{kTyStruct, 1}, {kTyUnion, 1}}, {47, 46}},
        {"long is no byte, word or aggregate", 16, 1, 0, true, {kLong}, {0}},
    };
    for (const Case& c : cases) {
        fresh(c.sm, c.zm, c.commonuse);
        for (std::size_t i = 0; i < c.asks.size(); ++i)
            EXPECT_EQ(commonalloc(c.asks[i], false, c.code), c.want[i]) << c.name << i;
    }
    fresh(4, 0, true);
    EXPECT_EQ(commonalloc({kTyArray, 10}, true, 0), 46) << "an array parameter is a word";
    EXPECT_EQ(commonalloc({kTyArray, 2}, false, 0), 0) << "a local array needs -ZM";
}

TEST(WorkArea, StartsAndLimitsByCodeAndKind) {
    struct Case {
        const char* name;
        std::uint32_t zm, kinds, code;
        bool commonuse;
        std::vector<Shape> asks;
        std::vector<std::int32_t> want;
    } cases[] = {
        {"no work area without -ZM", 0, 20, 0, true, {kByte}, {0}},
        {"locals need the common use or 0x400", 1, 20, 0, false, {kByte, kTemp}, {0, 80}},
        {"fourth and later: six bytes",
         1,
         9,
         0,
         false,
         {kWord, kWord, kWord, kByte},
         {80, 82, 84, 0}},
        {"locals: eight", 1, 20, 0, true, {kWord, kWord, kWord, kWord, kByte}, {80, 82, 84, 86, 0}},
        {"175 bytes from 5", 1, 18, 175, true, {kByte, kByte, kByte, kByte}, {85, 86, 87, 0}},
        {"176 odd bytes", 1, 18, 176, true, {kByte, kByte}, {81, 83}},
        {"177 words from 2", 1, 18, 177, true, {kWord, kWord, kWord}, {82, 84, 86}},
        {"232 from 6 (holes below kept)", 1, 18, 232, true, {kByte, kByte, kByte}, {86, 87, 0}},
        {"234 byte at 7", 1, 18, 234, true, {kByte, kByte}, {87, 0}},
        {"blocks from 0",
         1,
         20,
         0,
         true,
         {{kTyStruct, 3}, {kTyStruct, 3}, {kTyStruct, 3}},
         {80, 84, 0}},
        {"parameter arrays are words", 1, 18, 0, true, {{kTyArray, 20}}, {80}},
    };
    for (const Case& c : cases) {
        fresh(0, c.zm, c.commonuse);
        for (std::size_t i = 0; i < c.asks.size(); ++i)
            EXPECT_EQ(workalloc(c.asks[i], c.kinds, c.code), c.want[i]) << c.name << i;
    }
}

TEST(WorkArea, ResetKeepsTheParametersAndFreeSizeCountsFromTheTop) {
    fresh(0, 1, true);
    const std::int32_t p = workalloc(kWord, 9, 0);
    const std::int32_t l = workalloc(kByte, 20, 0);
    EXPECT_EQ(p, 80);
    EXPECT_EQ(l, 82);
    EXPECT_EQ(getfreeworksize(), 5u);
    mark_realwork(p, 2);
    workreset();
    EXPECT_EQ(workalloc(kByte, 20, 0), 82) << "the local's byte is free again";
    EXPECT_EQ(getfreeworksize(), 5u);
    areas.work[7] = 1;
    EXPECT_EQ(getfreeworksize(), 0u);
}

TEST(FlashArea, ArgumentsAtTheTopLocalsDownward) {
    fresh(0, 0, false);
    EXPECT_EQ(fargalloc(kWord), 46);
    EXPECT_EQ(fargalloc(kByte), 0) << "bytes 4 and 5 taken";
    EXPECT_EQ(fargalloc(kLong), -1);
    EXPECT_EQ(fregalloc(kByte), 45);
    EXPECT_EQ(fregalloc(kWord), 42);
    EXPECT_EQ(fregalloc(kByte), 44);
    EXPECT_EQ(fregalloc(kByte), 0);
    EXPECT_EQ(fregalloc({kTyArray, 2}), -1);
    fresh(0, 0, false);
    EXPECT_EQ(fargalloc(kByte), 47);
    EXPECT_EQ(fargalloc(kWord), 0);
}

TEST(SaveCodes, FirstMatchingRuleWins) {
    struct Case {
        std::uint32_t b, w, f, s;
        bool common;
        std::uint32_t want;
    } work[] = {
        {3, 0, 3, 0, false, 175}, {0, 3, 6, 0, false, 177}, {2, 0, 8, 0, false, 174},
        {1, 1, 8, 0, false, 176}, {2, 1, 6, 0, false, 177}, {3, 0, 2, 1, true, 232},
        {3, 0, 2, 1, false, 0},   {0, 3, 4, 2, true, 233},  {0, 3, 3, 4, true, 234},
        {1, 2, 5, 2, true, 233},  {2, 1, 2, 4, true, 234},  {1, 1, 7, 16, true, 0},
    };
    for (const Case& c : work)
        EXPECT_EQ(save_code_work(c.b, c.w, c.f, c.s, c.common), c.want)
            << c.b << c.w << " F" << c.f << " s" << c.s;
    struct Common {
        std::uint32_t b, w, s, want;
    } common[] = {{3, 0, 3, 181}, {0, 3, 6, 183}, {2, 0, 2, 180}, {0, 2, 4, 182},
                  {1, 1, 4, 182}, {2, 1, 6, 183}, {2, 1, 5, 0},   {1, 0, 16, 0}};
    for (const Common& c : common)
        EXPECT_EQ(save_code_common(c.b, c.w, c.s), c.want) << c.b << c.w << " s" << c.s;
}

} // namespace
} // namespace q3v::cgs
