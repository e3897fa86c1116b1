/*
 * Checks the base path and root that each constructor picks, then the reading, writing and
 * deleting of values below them. Two assertions go round the classes to the platform's
 * registry_get with the full path spelled out, so a wrongly joined key cannot hide behind a write
 * and a read that share the mistake. The second test is one long sequence: its counts and
 * deletions rely on the writes before them, so a step moved or added changes later results.
 */
#include "ide/util/registry_keys.h"

#include <gtest/gtest.h>

namespace {

using q3v::platform::RootKey;

// Each test runs with a fresh, empty store (the test launcher's Q3V_REGISTRY).
TEST(RegistryKeys, BasePathsAndRoots) {
    EXPECT_EQ(CRegistry().base_path(), "SOFTWARE\\KAV Tools\\KavDev\\");
    EXPECT_EQ(CRegistry("").base_path(), "SOFTWARE\\KAV Tools\\KavDev\\");
    EXPECT_EQ(CRegistry("Orvex").base_path(), "SOFTWARE\\KAV Tools\\Orvex\\");
    EXPECT_EQ(CRegistry("Orvex").root(), RootKey::current_user);
    EXPECT_EQ(CRegistryMachine().root(), RootKey::local_machine);
    EXPECT_EQ(CRegistryMachine().base_path(), "SOFTWARE\\KAV Tools\\KavDev\\");
    EXPECT_EQ(CRegistryMicrosoft().base_path(), "SOFTWARE\\Microsoft\\");
    EXPECT_EQ(CRegistryMicrosoft().root(), RootKey::local_machine);
}

TEST(RegistryKeys, ReadsWritesAndTypes) {
    CRegistry app("Orvex");
    EXPECT_EQ(app.GetString("Quillo_Env", "Font", nullptr), "");
    EXPECT_EQ(app.GetString("Quillo_Env", "Font", "IPAGothic"), "IPAGothic");
    EXPECT_EQ(app.KeyExists("Quillo_Env"), 0); // reading created nothing
    EXPECT_EQ(app.WriteString("Quillo_Env", "Font", nullptr), 0); // nothing to delete
    ASSERT_EQ(app.WriteString("Quillo_Env", "Font", "IPAGothic"), 1);
    // The sub-key is appended without a separator, and names have no case.
    EXPECT_EQ(q3v::platform::registry_get(RootKey::current_user,
                                          "software\\kav tools\\orvex\\quillo_env", "font"),
              "IPAGothic");
    ASSERT_EQ(app.WriteString("Quillo_Env", "Empty", ""), 1);
    // An empty text is stored as a value yet reads like a missing one, so the default comes back;
    // the count below still includes it.
    EXPECT_EQ(app.GetString("Quillo_Env", "Empty", "dflt"), "dflt");
    ASSERT_EQ(app.WriteDword("Quillo_Env", "Tab", 8), 1);
    EXPECT_EQ(app.GetDword("Quillo_Env", "Tab", 4), 8u);
    EXPECT_EQ(app.GetString("Quillo_Env", "Tab", "wrong type"), "wrong type");
    EXPECT_EQ(app.GetDword("Quillo_Env", "Font", 7), 7u); // a string reads as missing
    // Font, Empty and Tab. The reads and the null write above added nothing.
    EXPECT_EQ(app.GetValueCount("Quillo_Env"), 3u);
    EXPECT_EQ(app.GetValueCount("None"), 0u);
    EXPECT_EQ(app.DeleteValue("Quillo_Env", "Tab"), 1);
    EXPECT_EQ(app.DeleteValue("Quillo_Env", "Tab"), 0);
    // A null name addresses the key's unnamed default value, which is written and read like a
    // named one.
    ASSERT_EQ(app.WriteString("Quillo_Env", nullptr, "default"), 1);
    EXPECT_EQ(app.GetString("Quillo_Env", nullptr, ""), "default");
    CRegistryMachine machine;
    ASSERT_EQ(machine.WriteString("Q3V0.LANG", "LIB1", "/opt/q3v0/lib"), 1);
    EXPECT_EQ(q3v::platform::registry_get(RootKey::local_machine,
                                          "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.LANG", "LIB1"),
              "/opt/q3v0/lib");
    // The same sub-key and name were written under the machine root only. The two roots do not
    // fall back on each other, so the user side still answers the default.
    EXPECT_EQ(CRegistry().GetString("Q3V0.LANG", "LIB1", "user root"), "user root");
}

} // namespace
