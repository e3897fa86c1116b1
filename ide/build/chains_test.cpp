// Chains of plug-in blocks: every block after the caller's first is freed, also past the
// number of names taken.
#include "ide/build/chains.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(Chains, ALongChainGivesAtMostTheLimitAndIsFreedToItsEnd) {
    QvPathBlock first{};
    std::snprintf(first.text, sizeof first.text, "n0");
    QvPathBlock* at = &first;
    for (int i = 1; i < QV_MAX_SOURCES + 500; ++i) {
        at->next = static_cast<QvPathBlock*>(std::calloc(1, sizeof(QvPathBlock)));
        at = at->next;
        std::snprintf(at->text, sizeof at->text, "n%d", i);
    }
    std::vector<std::string> names = TakePathChain(first);
    ASSERT_EQ(names.size(), static_cast<size_t>(QV_MAX_SOURCES));
    EXPECT_EQ(names.back(), "n" + std::to_string(QV_MAX_SOURCES - 1));
    EXPECT_EQ(first.next, nullptr); // nothing of the chain is left to free twice
}

TEST(Chains, TextsFillingTheirFieldAndEmptyBlocks) {
    QvNameBlock first{};
    std::fill(std::begin(first.name), std::end(first.name), 'm');
    first.next = static_cast<QvNameBlock*>(std::calloc(1, sizeof(QvNameBlock)));
    first.next->next = static_cast<QvNameBlock*>(std::calloc(1, sizeof(QvNameBlock)));
    std::snprintf(first.next->next->name, sizeof first.next->next->name, "last");
    std::vector<std::string> names = TakeNameChain(first);
    ASSERT_EQ(names.size(), 2u); // the empty block is passed over
    EXPECT_EQ(names[0], std::string(sizeof first.name, 'm'));
    EXPECT_EQ(names[1], "last");

    QvFileReport report{};
    std::snprintf(report.path, sizeof report.path, "a.dir");
    report.inputType = 3;
    std::vector<FileReport> reports = TakeReportChain(report);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].inputType, 3u);
}

} // namespace
} // namespace q3v::ide
