#include "ide/build/tool_dll.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(PluginFile, NamesOfTheDeviceRegistration) {
    struct Case {
        const char* name;
        const char* programDir;
        const char* file;
    } cases[] = {
        {"q3vcc", "/opt/q3v/bin", "/opt/q3v/lib/q3vcc.so"},
        {"q3vcc.dll", "/opt/q3v/bin", "/opt/q3v/lib/q3vcc.so"},
        {"Q3VCC.DLL", "/opt/q3v/bin", "/opt/q3v/lib/Q3VCC.so"},
        {"q3vcc.so", "/opt/q3v/bin", "/opt/q3v/lib/q3vcc.so"},
        {"/plug/x.dll", "/opt/q3v/bin", "/plug/x.so"},
        {"/plug/x.so", "/opt/q3v/bin", "/plug/x.so"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluginFile(c.name, c.programDir), c.file) << c.name;
}

} // namespace
} // namespace q3v::ide
