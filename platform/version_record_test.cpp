/*
 * Checks the record reader from two sides. The running test program's own image, cut short or with
 * one byte changed in memory, must give none, and the ELF files found in a staged install must
 * give a record with the expected keys. The second test needs the environment variable Q3V_STAGE
 * to name a folder that holds "bin" and "lib", and it compares the reader that takes a path with
 * the parser that takes a whole image.
 */
#include "platform/open_file.h"
#include "platform/version_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <elf.h>
#include <filesystem>

namespace q3v::platform {
namespace {

std::string self_image() {
    auto d = read_file("/proc/self/exe");
    return d ? std::string(d->begin(), d->end()) : std::string();
}

// Looks at the four magic bytes alone, so scripts and text files are passed over, while a 32-bit
// or damaged ELF file still counts and then fails for want of a record.
bool is_elf(const std::filesystem::path& p) {
    auto d = read_file(p.string());
    return d && d->size() >= 4 && std::equal(d->begin(), d->begin() + 4, ELFMAG);
}

TEST(VersionRecord, NoneForForeignDamagedAndSectionlessFiles) {
    const std::string image = self_image();
    ASSERT_GT(image.size(), sizeof(Elf64_Ehdr));
    // This test program is built without a record: a valid ELF file without the section.
    EXPECT_EQ(parse_version_record(image), std::nullopt);
    EXPECT_EQ(parse_version_record(""), std::nullopt);
    EXPECT_EQ(parse_version_record("#!/bin/sh\n"), std::nullopt);
    EXPECT_EQ(parse_version_record(image.substr(0, 40)), std::nullopt);           // truncated
    EXPECT_EQ(parse_version_record(image.substr(0, image.size() / 2)), std::nullopt); // no headers
    // Each changed header starts from a fresh copy, so one wrong identification byte must be
    // enough for a refusal.
    std::string foreign = image;
    foreign[EI_CLASS] = ELFCLASS32;
    EXPECT_EQ(parse_version_record(foreign), std::nullopt);
    std::string big = image;
    big[EI_DATA] = ELFDATA2MSB;
    EXPECT_EQ(parse_version_record(big), std::nullopt);
    EXPECT_EQ(read_version_record("/nonexistent"), std::nullopt);
}

TEST(VersionRecord, EveryStagedProgramAndLibraryHasOne) {
    const char* stage = std::getenv("Q3V_STAGE");
    ASSERT_TRUE(stage);
    int checked = 0;
    for (const char* sub : {"bin", "lib"}) {
        for (const auto& e : std::filesystem::directory_iterator(std::string(stage) + "/" + sub)) {
            if (!e.is_regular_file() || !is_elf(e.path())) continue;
            const auto record = read_version_record(e.path().string());
            ASSERT_TRUE(record) << e.path();
            // Read piece by piece, the record is the one of the whole image.
            const auto whole = read_file(e.path().string());
            ASSERT_TRUE(whole);
            EXPECT_EQ(record, parse_version_record(std::string_view(
                                  reinterpret_cast<const char*>(whole->data()), whole->size())))
                << e.path();
            EXPECT_EQ(record->at("ProductName"), "Q3V0 tool chain") << e.path();
            EXPECT_FALSE(record->at("FileVersion").empty()) << e.path();
            EXPECT_TRUE(record->count("Comments")) << e.path();
            ++checked;
        }
    }
    // Without this an empty or wrong stage would pass, since the loop would find nothing to check.
    EXPECT_GT(checked, 10);
}

} // namespace
} // namespace q3v::platform
