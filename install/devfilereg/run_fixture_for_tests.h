// A scratch installation for devfilereg's tests: its own runtime folder, store, Windows
// folder and applications folder, the tool root and its group in the store, a KAVDEV.INI of
// two series, a product medium, and a stand-in environment that publishes its window record
// and counts the notices it receives.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "install/devfilereg/ide_link.h"
#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/registry.h"
#include "platform/runtime_dir.h"
#include "platform/scratch_dir_for_tests.h"
#include "platform/shared_record.h"

namespace q3v::install::testing {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_DEVFILEREG_TESTDATA) + "/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, ReadText(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// The stand-in environment: its record names this process, whose endpoint collects the
// notices posted to it.
class StandInEnvironment {
  public:
    explicit StandInEnvironment(const std::string& runtime) : runtime_(runtime) {
        record_ = platform::publish_window_record(runtime, platform::kEnvironmentWindowRecord,
                                                  "/opt/q3v0/bin/orvex");
        endpoint_ = platform::BusEndpoint::listen(platform::bus_endpoint_path(runtime, getpid()));
    }
    // The notices received since the last call, as "0x9E0 w l" lines.
    std::vector<std::string> Take() {
        std::vector<std::string> got;
        if (!endpoint_)
            return got;
        endpoint_->serve_pending([&](const platform::BusMessage& m, const platform::BusPeer&) {
            std::ostringstream s;
            s << std::hex << std::uppercase << "0x" << m.msg << std::dec << " " << m.wparam << " "
              << m.lparam;
            got.push_back(s.str());
            return std::int64_t{0};
        });
        return got;
    }
    void Remove() {
        if (record_)
            record_->remove();
        record_.reset();
    }

  private:
    std::string runtime_;
    std::optional<platform::SharedRecord> record_;
    std::optional<platform::BusEndpoint> endpoint_;
};

class InstallerFixture : public ::testing::Test {
  protected:
    static constexpr auto kReplace = std::filesystem::copy_options::overwrite_existing;
    void SetUp() override {
        for (const char* v : {"XDG_RUNTIME_DIR", "Q3V_REGISTRY", "Q3V_WINDIR", "XDG_DATA_HOME", "LANG"}) {
            const char* old = std::getenv(v);
            saved_.push_back({v, old ? std::optional<std::string>(old) : std::nullopt});
        }
        // The runtime folder holds sockets: a short private folder wherever the scratch lies.
        runtime = run_dir.path();
        std::filesystem::create_directories(dir / "store");
        std::filesystem::create_directories(dir / "windir");
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        store_dir = dir / "store";
        setenv("Q3V_REGISTRY", store_dir.c_str(), 1);
        setenv("Q3V_WINDIR", (dir / "windir").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
        runtime = platform::open_runtime_dir().path;
        root_dir = dir / "Tools";
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // The tools are installed: RootDir and the program group in the store.
    void InstallTools() {
        std::filesystem::create_directories(root_dir);
        const char* key = "SOFTWARE\\KAV Tools\\Installer\\Settings";
        ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine, key, "RootDir", root_dir));
        ASSERT_TRUE(platform::registry_set(platform::RootKey::local_machine, key, "Group", "Q3V0 Tools"));
    }
    std::string StageDevice(const std::string& name) const {
        const char* stage = std::getenv("Q3V_STAGE");
        return std::string(stage ? stage : "") + "/dev/" + name;
    }
    static std::string KavdevIni() { return std::string(std::getenv("Q3V_WINDIR")) + "/kavdev.ini"; }
    // KAVDEV.INI of two series, Q3V0 with two devices and Q3V1 with one.
    void WriteKavdev() {
        std::filesystem::create_directories(dir / "old");
        std::filesystem::copy_file(StageDevice("dq3v0a12.q3v"), dir / "old/DQ3V0A12.DEV", kReplace);
        std::filesystem::copy_file(StageDevice("dq3v0b48.q3v"), dir / "old/DQ3V0B48.DEV", kReplace);
        std::filesystem::create_directories(dir / "old1");
        std::filesystem::copy_file(StageDevice("dq3v0c32.q3v"), dir / "old1/DQ3V0C32.DEV", kReplace);
        std::ofstream(KavdevIni(), std::ios::binary) << (
                  "[VorazorOvazeri]\r\nSeries1=Q3V0.SER\r\nSeries2=Q3V1.SER\r\n"
                  "[Q3V0.SER]\r\nName=Q3V0 Series\r\nDev=Q3V0.DEV\r\n"
                  "[Q3V0.DEV]\r\nDir=" + dir / "old" + "\r\nQ3V0A12=DQ3V0A12.DEV\r\nQ3V0B48=DQ3V0B48.DEV\r\n"
                  "[Q3V1.SER]\r\nName=Q3V1 Series\r\nDev=Q3V1.DEV\r\n"
                  "[Q3V1.DEV]\r\nDir=" + dir / "old1" + "\r\nQ3V0C32=DQ3V0C32.DEV\r\n");
    }
    // The one-part product on a medium in `folder` (below the scratch folder).
    std::string WriteOnePartMedium(const std::string& folder) {
        const std::string m = dir / folder;
        std::filesystem::create_directories(m);
        const std::string data = std::string(Q3V_DEVFILEREG_TESTDATA) + "/onepart/";
        std::filesystem::copy_file(data + "KAVSETUP.INI", m + "/KAVSETUP.INI");
        std::filesystem::copy_file(data + "SETUP.INF", m + "/SETUP.INF");
        std::filesystem::copy_file(StageDevice("dq3v0a12.q3v"), m + "/DQ3V0A12.DEV");
        dir.write(folder + "/disk1.tag", "");
        return m + "/KAVSETUP.INI";
    }
    // A store and Windows folder of their own for run `n`.
    void UseFreshStore(int n) {
        store_dir = dir / ("store" + std::to_string(n));
        std::filesystem::create_directories(store_dir);
        std::filesystem::create_directories(dir / ("windir" + std::to_string(n)));
        setenv("Q3V_REGISTRY", store_dir.c_str(), 1);
        setenv("Q3V_WINDIR", (dir / ("windir" + std::to_string(n))).c_str(), 1);
    }
    std::string Store() const { return ReadText(store_dir + "/HKEY_LOCAL_MACHINE.ini"); }
    // Scratch paths shown as "$TMP".
    std::string Relative(std::string text) const {
        for (size_t at = text.find(dir.path()); at != std::string::npos; at = text.find(dir.path(), at))
            text.replace(at, dir.path().size(), "$TMP");
        return text;
    }
    std::string Tree(const std::string& rel) const {
        std::vector<std::string> names;
        if (std::filesystem::exists(dir / rel))
            for (const auto& e : std::filesystem::recursive_directory_iterator(dir / rel))
                names.push_back(e.path().string().substr(dir.path().size() + 1) + (e.is_directory() ? "/" : ""));
        std::sort(names.begin(), names.end());
        std::string out;
        for (const auto& n : names)
            out += n + "\n";
        return out;
    }

    platform::testing::ScratchDir dir;
    platform::testing::ShortDir run_dir;
    std::string runtime; // the runtime folder the programs use
    std::string root_dir;
    std::string store_dir;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace q3v::install::testing
