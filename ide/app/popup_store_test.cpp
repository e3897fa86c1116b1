// The user-menu page's store read back as the application reads it at the next start.
#include "ide/app/key_takeover.h"
#include "ide/macro/custom_lists.h"
#include "ide/util/registry_keys.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using platform::RootKey;
using V = std::vector<uint32_t>;

// Writes with SavePopupMenus and reads with LoadContextMenuLists, so both must agree on the stored
// layout. List 0 is the right-button menu, and list k + 1 is user menu k.
TEST(PopupStore, WhatThePageWritesIsWhatTheNextStartReads) {
    // Cleared before and after, so entries left by another test cannot pass for what was saved
    // here.
    platform::registry_delete_key(RootKey::current_user, "SOFTWARE");
    CRegistry reg("Orvex");
    V full;
    for (uint32_t i = 0; i < 64; ++i)
        full.push_back(i % 2 ? kContextMenuSeparator : 30108);
    struct Case {
        const char* name;
        macro::PopupMenuLists lists;
    } cases[] = {
        {"an empty right-button menu stays empty", {V{}, V{57635, 1, 57637}, V{}, V{30111}}},
        {"64 entries in every menu",
         {full, full, full, full, full, full, full, full, full, full, full}},
    };
    for (const Case& c : cases) {
        macro::SavePopupMenus(reg, c.lists);
        ContextMenuLists read;
        // No case saves a 99, so the empty menu passes only if the load really empties the list.
        read.right_button = {99};
        LoadContextMenuLists(reg, read);
        EXPECT_EQ(read.right_button, c.lists[0]) << c.name;
        for (int k = 0; k < kUserMenuCount; ++k)
            EXPECT_EQ(read.user[static_cast<size_t>(k)], c.lists[static_cast<size_t>(k + 1)])
                << c.name << " " << k;
    }
    platform::registry_delete_key(RootKey::current_user, "SOFTWARE");
}

} // namespace
} // namespace q3v::ide::app
