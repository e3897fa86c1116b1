#include "ide/build/device_file_reader.h"

#include "platform/process.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

class FakeRegistry : public DeviceRegistry {
  public:
    std::map<std::string, std::vector<Value>> keys;
    std::string GetValue(std::string_view key, std::string_view value) override {
        auto it = keys.find(std::string(key));
        if (it == keys.end()) return {};
        for (const Value& v : it->second)
            if (v.name == value) return v.text;
        return {};
    }
    std::vector<Value> GetValues(std::string_view key) override {
        auto it = keys.find(std::string(key));
        return it == keys.end() ? std::vector<Value>{} : it->second;
    }
};

class RecordingSink : public MessageSink {
  public:
    std::vector<std::pair<int, int>> shown;
    int ShowMessageBox(int id, int detail, const std::vector<std::string>&, int) override {
        shown.emplace_back(id, detail);
        return 1;
    }
};

struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() /
               ("devreader-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path p = path / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

void Put16(std::string& b, size_t at, uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
void Put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

struct Entry {
    const char* tag;
    std::vector<std::string> names;
    size_t recordSize;
};

// A header, a directory and records: each entry's records follow the directory in order.
std::string MakeDeviceFile(uint16_t format, uint8_t major, uint8_t minor, uint8_t letter,
                           uint16_t core, const std::vector<Entry>& entries) {
    std::string b(80, '\0');
    b[0] = 0x1A;
    Put16(b, 0x26, format);
    b[0x28] = char(minor);
    b[0x29] = char(major);
    b[0x2A] = char(letter);
    Put16(b, 0x30, core);
    std::memcpy(&b[0x34], "Q3V0X99", 7);
    std::memcpy(&b[0x44], "q3v0x99", 7);
    Put16(b, 0x4C, uint16_t(entries.size()));
    size_t offset = 80 + 12 * entries.size();
    std::string records;
    for (const Entry& e : entries) {
        std::string d(12, '\0');
        d[0] = e.tag[0];
        d[1] = e.tag[1];
        Put16(d, 2, uint16_t(e.names.size()));
        Put32(d, 4, uint32_t(offset + records.size()));
        b += d;
        for (const std::string& n : e.names) {
            std::string r(e.recordSize, '\x7F');
            std::memcpy(&r[0], n.c_str(), n.size() + 1);
            records += r;
        }
    }
    return b + records;
}

TEST(DeviceFileReader, StagedSamplesGiveTheDumpsRegisterNamesAndVersion) {
    int samples = 0;
    for (const fs::directory_entry& f : fs::directory_iterator(Q3V_STAGE_DEV)) {
        if (f.path().extension() != ".q3v") continue;
        ++samples;
        platform::ProcessOptions o;
        o.argv = {Q3VDUMP_PATH, f.path().string()};
        o.capture_output = true;
        const platform::RunResult run = platform::run_process(o);
        ASSERT_EQ(run.exit_code, 0) << f.path();
        std::istringstream dump(run.output);
        std::vector<std::string> dumped;
        std::string line, version;
        bool inSfr = false;
        while (std::getline(dump, line)) {
            if (line.rfind("  file version", 0) == 0)
                version = line.substr(line.find('(') + 1, line.find(')') - line.find('(') - 1);
            if (line.rfind("SN special function registers", 0) == 0) {
                inSfr = true;
                continue;
            }
            if (inSfr && line.rfind("  ", 0) != 0) inSfr = false;
            if (inSfr) dumped.push_back(line.substr(2, line.find(' ', 2) - 2));
        }
        FakeRegistry reg;
        CDeviceFile reader(reg);
        ASSERT_TRUE(reader.OpenFile(f.path().string())) << f.path();
        EXPECT_FALSE(dumped.empty()) << f.path();
        EXPECT_EQ(reader.ReadAllSfrNames(), dumped) << f.path();
        EXPECT_EQ(reader.GetVersionText(), version) << f.path();
        EXPECT_EQ(reader.FilePath(), f.path().string());
    }
    EXPECT_GT(samples, 0) << "no staged device files in " << Q3V_STAGE_DEV;
}

TEST(DeviceFileReader, RecordSizesByFormatAndEntry) {
    TempDir dir;
    struct Case {
        const char* name;
        uint16_t format;
        std::vector<Entry> entries;
        std::vector<std::string> expected;
    } cases[] = {
        {"531: 44-byte SN, then 60-byte S3",
         531,
         {{"MI", {"m0"}, 16}, {"SN", {"P0", "P1", "PM0"}, 44}, {"S3", {"TMC00", "TMC01"}, 60}},
         {"P0", "P1", "PM0", "TMC00", "TMC01"}},
        {"other formats: 40-byte SN", 0x200, {{"SN", {"A", "BB", "CCC"}, 40}}, {"A", "BB", "CCC"}},
        {"S3 alone", 0x200, {{"S3", {"X1", "X2"}, 60}}, {"X1", "X2"}},
        {"neither entry", 0x200, {{"MI", {"m"}, 16}}, {}},
    };
    for (const Case& c : cases) {
        const std::string path =
            dir.Write("d.q3v", MakeDeviceFile(c.format, 1, 0, 0, 0x70FF, c.entries));
        FakeRegistry reg;
        RecordingSink sink;
        CDeviceFile reader(reg, &sink);
        ASSERT_TRUE(reader.OpenFile(path)) << c.name;
        EXPECT_EQ(reader.ReadAllSfrNames(), c.expected) << c.name;
        EXPECT_TRUE(sink.shown.empty()) << c.name;
        EXPECT_EQ(reader.DeviceName(), "Q3V0X99");
        EXPECT_EQ(reader.SecondName(), "q3v0x99");
    }
}

TEST(DeviceFileReader, VersionTextsAndCoreCodes) {
    TempDir dir;
    struct Case {
        uint8_t major, minor, letter;
        uint16_t core;
        const char* version;
        bool is70FF, is70FCOr71EA;
    } cases[] = {
        {1, 2, 0, 0x70FF, "V1.02", true, false},
        {1, 2, 'B', 0x70FC, "E1.02B", false, true},
        {0x1A, 0x0F, 0, 0x71EA, "V1a.0f", false, true},
        {2, 1, 0, 0x1234, "V2.01", false, false},
    };
    for (const Case& c : cases) {
        FakeRegistry reg;
        CDeviceFile reader(reg);
        ASSERT_TRUE(reader.OpenFile(
            dir.Write("v.q3v", MakeDeviceFile(0x200, c.major, c.minor, c.letter, c.core, {}))));
        EXPECT_EQ(reader.GetVersionText(), c.version);
        EXPECT_EQ(reader.IsCoreCode70FF(), c.is70FF) << c.version;
        EXPECT_EQ(reader.IsCoreCode70FCOr71EA(), c.is70FCOr71EA) << c.version;
    }
}

TEST(DeviceFileReader, DamagedFilesFailAndSayF0107) {
    TempDir dir;
    const std::string good = MakeDeviceFile(0x200, 1, 0, 0, 0, {{"SN", {"P0", "P1"}, 40}});
    std::string notDevice = good;
    notDevice[0] = 0x1B;
    std::string moreEntries = good.substr(0, 80 + 12);
    Put16(moreEntries, 0x4C, 3);
    std::string recordBeyondEnd = good.substr(0, good.size() - 20);
    struct Case {
        const char* name;
        std::string bytes;
        bool opens;
        std::vector<std::string> names;
        bool f0107;
    } cases[] = {
        {"byte 0 not 0x1A: no names, no message", notDevice, false, {}, false},
        {"shorter than the header", good.substr(0, 40), false, {}, true},
        {"fewer entries than the header says", moreEntries, false, {}, true},
        {"a record beyond the end", recordBeyondEnd, true, {"P0"}, true},
        {"empty file", "", false, {}, true},
    };
    for (const Case& c : cases) {
        FakeRegistry reg;
        RecordingSink sink;
        CDeviceFile reader(reg, &sink);
        EXPECT_EQ(reader.OpenFile(dir.Write("bad.q3v", c.bytes)), c.opens) << c.name;
        EXPECT_EQ(reader.ReadAllSfrNames(), c.names) << c.name;
        const std::vector<std::pair<int, int>> expected =
            c.f0107 ? std::vector<std::pair<int, int>>{{kMsgDeviceFileDamagedF0107,
                                                        kDetailDeviceFileDamaged}}
                    : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(sink.shown, expected) << c.name;
    }
    // A file that does not open empties the path, quietly.
    FakeRegistry reg;
    RecordingSink sink;
    CDeviceFile reader(reg, &sink);
    EXPECT_FALSE(reader.OpenFile((dir.path / "missing.q3v").string()));
    EXPECT_EQ(reader.FilePath(), "");
    EXPECT_TRUE(sink.shown.empty());
}

TEST(DeviceFileReader, LocatesTheProjectsDeviceFileThroughTheRegistration) {
    TempDir dir;
    const std::string devPath =
        dir.Write("dq3v0x99.q3v", MakeDeviceFile(0x200, 1, 0, 0, 0, {{"SN", {"P0"}, 40}}));
    FakeRegistry reg;
    reg.keys["Q3V0"] = {{"Dev", "Q3V0.DEV"}};
    reg.keys["Q3V0.DEV"] = {
        {"Dir", dir.path.string()}, {"Q3V0X99", "dq3v0x99.q3v"}, {"Q3V0Y", "/abs/dy.q3v"}};
    struct Case {
        const char* name;
        std::string project;
        bool located;
        int state;
        std::string path;
        bool opens;
    } cases[] = {
        {"folder + file", "[VorazorOvazeri]\r\nSeries=Q3V0\r\nDevice=Q3V0X99\r\n", true, 0, devPath,
         true},
        {"a value with a folder stands as it is",
         "[VorazorOvazeri]\r\nSeries=Q3V0\r\nDevice=Q3V0Y\r\n", true, 0, "/abs/dy.q3v", false},
        {"no series", "[VorazorOvazeri]\r\nDevice=Q3V0X99\r\n", false, 1, "", false},
        {"no device", "[VorazorOvazeri]\r\nSeries=Q3V0\r\n", false, 2, "", false},
        {"series without a Dev value", "[VorazorOvazeri]\r\nSeries=OTHER\r\nDevice=D\r\n", true, 0,
         "", false},
    };
    for (const Case& c : cases) {
        const std::string prj = dir.Write("a.prj", c.project);
        CDeviceFile reader(reg, nullptr, prj);
        EXPECT_EQ(reader.LocateState(), c.state) << c.name;
        EXPECT_EQ(reader.FilePath(), c.path) << c.name;
        CDeviceFile opener(reg);
        EXPECT_EQ(opener.OpenDevice(prj), c.opens) << c.name;
        if (c.opens) {
            EXPECT_EQ(opener.ReadAllSfrNames(), std::vector<std::string>{"P0"});
        }
        (void)c.located;
    }
}

TEST(DebuggerRecords, ValueNamesAndTheirData) {
    struct Name {
        const char* name;
        bool debugger;
    } names[] = {{"Debugger", false},  {"Debugger12", true}, {"Debugger1a", false},
                 {"debugger1", false}, {"Debugger0", true},  {"XDebugger1", false}};
    for (const Name& n : names)
        EXPECT_EQ(IsDebuggerValueName(n.name), n.debugger) << n.name;

    FakeRegistry reg;
    reg.keys["Q3V0"] = {{"Dev", "Q3V0.DEV"},
                        {"Debugger", "/opt/no"},
                        {"Debugger12", "/opt/q3v/quib | 実機ﾃﾞﾊﾞｯｶﾞ "},
                        {"Debugger1a", "/opt/no2"},
                        {"Debugger2", "  /opt/q3v/dorn  "},
                        // 104 bytes in UTF-8, 80 in the registry's CP932: it fits.
                        {"Debugger5", "/opt/" + std::string(60, 'a') + " | ﾃﾞﾊﾞｯｶﾞ･ｽﾀﾝﾄﾞｲﾝ"},
                        {"Debugger3", std::string(100, 'x')},
                        {"Debugger4", "/opt/after/the/long/one"}};
    std::vector<DebuggerRecord> records{{"/kept", "kept", ""}};
    EnumDeviceRegistryValues(reg, records, "Q3V0");
    EXPECT_EQ(records, (std::vector<DebuggerRecord>{{"/kept", "kept", ""},
                                                    {"/opt/q3v/quib", "実機ﾃﾞﾊﾞｯｶﾞ", ""},
                                                    {"/opt/q3v/dorn", "/opt/q3v/dorn", ""},
                                                    {"/opt/" + std::string(60, 'a'),
                                                     "ﾃﾞﾊﾞｯｶﾞ･ｽﾀﾝﾄﾞｲﾝ", ""}}));
    records.clear();
    EnumDeviceRegistryValues(reg, records, "MISSING");
    EXPECT_TRUE(records.empty());
}

} // namespace
} // namespace q3v::ide
