#include "install/devreg/setup_info.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scratch_dir_for_tests.h"

namespace q3v::install {
namespace {

std::string numbered(const char* key, int count, const std::string& value) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += key + std::to_string(i) + "=" + value + "\r\n";
    return out;
}

constexpr const char* kToolInfo = "[ToolInfo]\r\nName=Q3V0,Q3V0 Device Files\r\nGroup=Q3V0 Tools\r\n";

TEST(SetupFields, GetListField) {
    struct Case {
        const char* value;
        int n;
        const char* field;
    };
    const Case cases[] = {
        {"a,b,c", 0, "a"},        {"a,b,c", 2, "c"},       {"a,b,c", 3, ""},
        {" \tx y\t ,z", 0, "x y"}, {"a,@,c", 1, ""},        {"a, @ ,c", 1, ""},
        {"a,@@,c", 1, "@@"},      {"", 0, ""},             {"\x83\x2C,b", 0, "\x83\x2C"}, // trail byte ','
        {"\x83\x2C,b", 1, "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetListField(c.value, c.n), c.field) << c.value << " " << c.n;
    std::string long_value(300, 'x');
    EXPECT_EQ(GetListField(long_value + ",end", 1), "end"); // any length
    EXPECT_EQ(FieldNumber("12"), 12);
    EXPECT_EQ(FieldNumber("no"), 0);
}

TEST(SetupFields, Names) {
    struct Case {
        const char* name;
        bool plain;
        bool below;
    };
    const Case cases[] = {
        {"DEV", true, true},       {"", false, false},          {"..", false, false},
        {".", false, false},       {"a/b", false, true},        {"a\\b", false, true},
        {"/abs", false, false},    {"\\abs", false, false},     {"a/../b", false, false},
        {"C:x", false, false},     {"a//b", false, false},      {"..x", true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
        EXPECT_EQ(IsRelativeBelow(c.name), c.below) << c.name;
    }
}

class SetupIni : public ::testing::Test {
  protected:
    bool read(const std::string& text) { return info.ReadSetupIni(dir.write("KAVSETUP.INI", text)); }
    platform::testing::ScratchDir dir;
    CSetupInfo info;
};

TEST_F(SetupIni, Limits) {
    struct Limit {
        const char* section;
        const char* key;
        unsigned limit;
        std::string value;
        const char* message;
        std::function<size_t(const CSetupInfo&)> count;
        std::string before;
    };
    const Limit limits[] = {
        {"Product", "Product", 8, "P,,,1", "Too Many Product in KAVSETUP.INI!",
         [](const CSetupInfo& i) { return i.parts.size(); }, ""},
        {"DirName", "Dir", 9, "d,DEV", "Too Many Dir in KAVSETUP.INI!",
         [](const CSetupInfo& i) { return i.dirs.size(); }, "[Product]\r\nProduct0=P\r\n"},
        {"InfSect", "InfSect", 30, "0,S,,0,", "Too Many InfSect in KAVSETUP.INI!",
         [](const CSetupInfo& i) { return i.sections.size(); }, "[Product]\r\nProduct0=P\r\n"},
        {"ICON", "Icon", 10, "0,Name,0,A.EXE", "Too Many Icon in KAVSETUP.INI!",
         [](const CSetupInfo& i) { return i.icons.size(); },
         "[Product]\r\nProduct0=P\r\n[InfSect]\r\nInfSect0=0,S,,0,\r\n"},
    };
    for (const auto& l : limits) {
        for (unsigned count : {l.limit, l.limit + 1}) {
            SCOPED_TRACE(std::string(l.section) + " " + std::to_string(count));
            EXPECT_TRUE(read(kToolInfo + l.before + "[" + l.section + "]\r\n" + numbered(l.key, count, l.value)));
            EXPECT_EQ(l.count(info), l.limit);
            if (count > l.limit) {
                ASSERT_EQ(info.problems().size(), 1u);
                EXPECT_EQ(info.problems()[0], l.message);
            } else {
                EXPECT_TRUE(info.problems().empty());
            }
        }
    }
    std::string regist;
    for (int i = 0; i < 11; ++i)
        regist += "[Regist" + std::to_string(i) + "]\r\nRegist=0,Q3V0.DEV\r\n";
    EXPECT_TRUE(read(kToolInfo + std::string("[Product]\r\nProduct0=P\r\n") + regist));
    EXPECT_EQ(info.regist.size(), 10u);
    ASSERT_EQ(info.problems().size(), 1u);
    EXPECT_EQ(info.problems()[0], "Too Many Regist in KAVSETUP.INI!");
}

TEST_F(SetupIni, FieldsOfEachSection) {
    ASSERT_TRUE(read(std::string(kToolInfo) + "UnInst=bin\\uninst\r\n"
                     "[Product]\r\nProduct0=Devices,x,y,2\r\nProduct1=Tools, , ,3,,,0,1\r\n"
                     "[DirName]\r\nDir0=root,@\r\nDir1=dev,DEV\r\n"
                     "[InfSect]\r\nInfSect0=0,Files,z,0,Sub\r\n"
                     "[ICON]\r\nIcon0=1,Viewer,0,sub/VIEW.EXE\r\n"
                     "[Regist0]\r\nRegist=0,Q3V0.DEV\r\nKey0=dir,(%1)/dev\r\nKey1=Q3V0E60,D60.DEV\r\n"
                     "[Regist1]\r\nRegist=1,Q3V0.OX\r\nKey0=Name,Q3V0\r\n"));
    EXPECT_EQ(info.series, "Q3V0");
    EXPECT_EQ(info.product_name, "Q3V0 Device Files");
    EXPECT_EQ(info.group, "Q3V0 Tools");
    EXPECT_EQ(info.uninstaller, "bin\\uninst");
    ASSERT_EQ(info.parts.size(), 2u);
    EXPECT_EQ(info.parts[0].kind, 2); // four fields
    EXPECT_EQ(info.parts[0].selected, 1);
    EXPECT_EQ(info.parts[0].exclusive, 0);
    EXPECT_EQ(info.parts[1].kind, 3);
    EXPECT_EQ(info.parts[1].selected, 0);
    EXPECT_EQ(info.parts[1].exclusive, 1);
    EXPECT_EQ(info.dirs[0].folder, "");
    EXPECT_EQ(info.sections[0].subfolder, "Sub");
    EXPECT_EQ(info.sections[0].folder, 0);
    EXPECT_EQ(info.icons[0].file, "sub/VIEW.EXE");
    ASSERT_EQ(info.regist.size(), 2u);
    EXPECT_EQ(info.regist[0].dir, "(%1)/dev"); // "dir" in any case
    ASSERT_EQ(info.regist[0].values.size(), 1u);
    EXPECT_EQ(info.regist[0].values[0].name, "Q3V0E60");
    EXPECT_EQ(info.regist[1].values.size(), 1u);

    // A value keeps 199 characters.
    ASSERT_TRUE(read(kToolInfo + std::string("[Product]\r\nProduct0=") + std::string(250, 'n') + "\r\n"));
    EXPECT_EQ(info.parts[0].name.size(), 199u);
}

TEST_F(SetupIni, RegistChainAndRefusals) {
    EXPECT_TRUE(read(std::string(kToolInfo) + "[Product]\r\nProduct0=P\r\n[Regist1]\r\nRegist=0,Q3V0.DEV\r\n"));
    EXPECT_TRUE(info.regist.empty()); // Regist0 missing ends the chain

    // A description cut short after [ToolInfo] has nothing to install, and says so.
    EXPECT_FALSE(read(std::string(kToolInfo) + "[Prod"));
    ASSERT_EQ(info.problems().size(), 1u);
    EXPECT_EQ(info.problems()[0], "[Product]: no Product0, nothing to install");

    struct Case {
        const char* what;
        std::string text;
    };
    const Case refused[] = {
        {"no Name", "[ToolInfo]\r\nGroup=G\r\n"},
        {"no Group", "[ToolInfo]\r\nName=Q3V0,P\r\n"},
        {"product with a separator", "[ToolInfo]\r\nName=Q3V0,../P\r\nGroup=G\r\n"},
        {"series with a separator", "[ToolInfo]\r\nName=Q3V0\\X,P\r\nGroup=G\r\n"},
        {"uninstaller outside", std::string(kToolInfo) + "UnInst=..\\..\\rm\r\n"},
        {"folder ..", std::string(kToolInfo) + "[DirName]\r\nDir0=r,..\r\n"},
        {"rooted folder", std::string(kToolInfo) + "[DirName]\r\nDir0=r,/etc\r\n"},
        {"subfolder with separator", std::string(kToolInfo) +
                                         "[Product]\r\nProduct0=P\r\n[InfSect]\r\nInfSect0=0,S,,0,a/b\r\n"},
        {"part index outside", std::string(kToolInfo) + "[Product]\r\nProduct0=P\r\n[InfSect]\r\nInfSect0=4,S,,0,\r\n"},
        {"folder index outside", std::string(kToolInfo) + "[Product]\r\nProduct0=P\r\n[InfSect]\r\nInfSect0=0,S,,5,\r\n"},
        {"icon name with separator", std::string(kToolInfo) + "[Product]\r\nProduct0=P\r\n[InfSect]\r\n"
                                                               "InfSect0=0,S,,0,\r\n[ICON]\r\nIcon0=0,../x,0,A\r\n"},
        {"icon file outside", std::string(kToolInfo) + "[Product]\r\nProduct0=P\r\n[InfSect]\r\n"
                                                        "InfSect0=0,S,,0,\r\n[ICON]\r\nIcon0=0,x,0,/bin/sh\r\n"},
        {"icon section outside", std::string(kToolInfo) + "[ICON]\r\nIcon0=0,x,3,A\r\n"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(read(c.text)) << c.what;
        EXPECT_FALSE(info.problems().empty()) << c.what;
    }
}

class SetupInf : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(info.ReadSetupIni(dir.write(
            "KAVSETUP.INI",
            std::string(kToolInfo) +
                "[Product]\r\nProduct0=Devices,,,3\r\nProduct1=Samples,,,1\r\nProduct2=Off,,,1,,,0\r\n"
                "[DirName]\r\nDir0=root,root\r\nDir1=dev,DEV\r\nDir2=smp,Sample\r\n"
                "[InfSect]\r\nInfSect0=0,Devs,,1,\r\nInfSect1=1,Smp,,2,Src\r\nInfSect2=1,Smp2,,0,\r\n"
                "InfSect3=0,Devs2,,2,\r\nInfSect4=2,Off,,2,\r\n")));
        info.device_root = "/opt/Root";
    }
    int64_t read(const std::string& body) {
        return info.ReadSetupInf(dir.write("SETUP.INF", body), "/home/u/Devices");
    }
    platform::testing::ScratchDir dir;
    CSetupInfo info;
};

constexpr const char* kMedia = "[Source Media Descriptions]\r\n"
                               "\"1\",\"Disk 1\",\"_mstest.exe\",\"\"\r\n"
                               "\"2\",\"Disk 2\",\"disk2.tag\",\"disk2\"\r\n";

TEST_F(SetupInf, FilesAndDestinations) {
    int64_t total = read(std::string(kMedia) + "[Default File Settings]\r\n\"STF_BACKUP\" = \"\"\r\n\r\n"
                         "[Devs]\r\n1,D60.DE_,,,,,,,,,,D60.DEV,,,,100\r\n2,sub\\D61.DEV,,,,,,,,,,D61.DEV,,,,40000\r\n"
                         "[Smp]\r\n1,main.c,,,,,,,,,,main.c,,,,10\r\n"
                         "[Smp2]\r\n1,readme.txt,,,,,,,,,,,,,,5\r\n"
                         "[Devs2]\r\n1,x.dev,,,,,,,,,,,,,,5\r\n"
                         "[Off]\r\n1,off.txt,,,,,,,,,,,,,,5\r\n"
                         "[Unlisted]\r\n1,u.txt,,,,,,,,,,,,,,5\r\n");
    EXPECT_EQ(total, 32768 + 65536 + 32768 * 3); // each size rounded up to 32768
    EXPECT_EQ(info.disk_count, 2u);
    EXPECT_EQ(info.disks[0].tag_file, "_mstest.ex_");
    EXPECT_EQ(info.disks[1].folder, "disk2");
    struct Want {
        int disk;
        const char* section;
        const char* source;
        const char* install;
        const char* destination;
    };
    const Want want[] = {
        {0, "Devs", "D60.DE_", "D60.DEV", "/home/u/Devices"},
        {1, "Devs", "sub\\D61.DEV", "", "/home/u/Devices"}, // equal to the last component
        {0, "Smp", "main.c", "", "/opt/Root/Sample/Src"},
        {0, "Smp2", "readme.txt", "", "/opt/Root"},
        {0, "Devs2", "x.dev", "", "/opt/Root/Sample"},
    };
    ASSERT_EQ(info.files.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(info.files[i].disk, want[i].disk);
        EXPECT_EQ(info.files[i].section, want[i].section);
        EXPECT_EQ(info.files[i].source, want[i].source);
        EXPECT_EQ(info.files[i].install_name, want[i].install);
        EXPECT_EQ(info.files[i].destination, want[i].destination);
    }
    // The "dev" entry of a kind-3 part sets the wizard's folder; the part's first folder stays.
    EXPECT_EQ(info.parts[0].destination, "/home/u/Devices");
    EXPECT_EQ(info.parts[1].destination, "/opt/Root/Sample/Src");
    EXPECT_EQ(info.parts[2].destination, "");
}

TEST_F(SetupInf, Refusals) {
    struct Case {
        const char* what;
        std::string body;
    };
    const Case cases[] = {
        {"disk 0", "[Source Media Descriptions]\r\n\"0\",\"D\",\"t\",\"\"\r\n"},
        {"disk 11", "[Source Media Descriptions]\r\n\"11\",\"D\",\"t\",\"\"\r\n"},
        {"disk folder outside", "[Source Media Descriptions]\r\n\"1\",\"D\",\"t\",\"../x\"\r\n"},
        {"tag file rooted", "[Source Media Descriptions]\r\n\"1\",\"D\",\"/etc/passwd\",\"\"\r\n"},
        {"size 0", std::string(kMedia) + "[Devs]\r\n1,a.dev,,,,,,,,,,,,,,0\r\n"},
        {"no size", std::string(kMedia) + "[Devs]\r\n1,a.dev\r\n"},
        {"source ..", std::string(kMedia) + "[Devs]\r\n1,..\\..\\a.dev,,,,,,,,,,,,,,1\r\n"},
        {"source rooted", std::string(kMedia) + "[Devs]\r\n1,/etc/passwd,,,,,,,,,,,,,,1\r\n"},
        {"install name with a separator", std::string(kMedia) + "[Devs]\r\n1,a.dev,,,,,,,,,,../a.dev,,,,1\r\n"},
        {"file on disk 0", std::string(kMedia) + "[Devs]\r\n0,a.dev,,,,,,,,,,,,,,1\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.body), -1) << c.what;
        EXPECT_TRUE(info.files.empty()) << c.what;
        EXPECT_FALSE(info.problems().empty()) << c.what;
    }
    EXPECT_EQ(info.ReadSetupInf(dir / "missing.inf", "/x"), -1);
}

TEST_F(SetupInf, ReadingAgainForgetsTheEarlierFile) {
    ASSERT_GT(read(std::string(kMedia) + "[Devs]\r\n1,a.dev,,,,,,,,,,,,,,1\r\n"), 0);
    ASSERT_EQ(info.files.size(), 1u);
    info.SetSelected(0, false);
    EXPECT_EQ(read(std::string(kMedia) + "[Devs]\r\n1,a.dev,,,,,,,,,,,,,,1\r\n"), 0);
    EXPECT_TRUE(info.files.empty());
}

} // namespace
} // namespace q3v::install
