// A product medium in a scratch folder for the installer's tests: files written by path
// (folders made as needed), the control values of a start in either language, a store of its
// own, and a readable dump of the tables read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "install/toolinst/control_file.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::toolinst::testing {

// googletest builds a new fixture for each test. Its members set the environment variables during
// construction, but the folders they name exist only once SetUp has run, so a derived SetUp has to
// call this one before it uses them.
class MediumFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "medium");
        std::filesystem::create_directories(dir / "store");
        std::filesystem::create_directories(dir / "windir");
        std::filesystem::create_directories(dir / "tmp");
    }
    // Keeps the trailing '/', which MediumPath asks of its folder and which Relative needs to
    // match the whole prefix.
    std::string Medium() const { return dir / "medium/"; }
    std::string Write(const std::string& rel, const std::string& text) const {
        // `rel` uses '/' and the exact letter case wanted on disk. Binary mode keeps "\r\n" as
        // given, and the unnamed stream closes at the end of its statement, so the file is
        // complete before its path is returned.
        const std::filesystem::path p = dir / ("medium/" + rel);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    InstallerControl Control(int language) const {
        InstallerControl c;
        c.language = language;
        c.program_folder = Medium();
        UseToolinstStrings(language);
        return c;
    }
    // Scratch paths as "$M/" (the medium) and "$TMP".
    std::string Relative(std::string text) const {
        // The medium goes first because the scratch path is a prefix of it: the other way round, a
        // file on the medium would come out as "$TMP/medium/..." and "$M/" would never appear.
        for (const std::string& from : {Medium(), dir.path()}) {
            const std::string to = from == Medium() ? "$M/" : "$TMP";
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
                text.replace(at, from.size(), to);
        }
        return text;
    }
    // Turns line ends into visible two-character marks, so a text of several lines stays on its
    // one line of the dump.
    static std::string Escaped(const std::string& s) {
        std::string out;
        for (char c : s)
            out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
        return out;
    }
    // {1, 4} gives "[1,4]" and an empty list "[]".
    static std::string List(const std::vector<int>& v) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i)
            out += (i ? "," : "") + std::to_string(v[i]);
        return out + "]";
    }
    // One line per product, package and device.
    std::string Dump(const InstallerControl& c) const {
        std::ostringstream s;
        s << "base=" << c.base << " registrar=" << c.registrar << " column=" << c.product_column_size
          << " root=" << c.tool_root << " count=" << c.product_count << "\n";
        for (const ProductEntry& p : c.products) {
            s << "product " << p.package << " '" << p.name << "' size=" << p.size_text
              << " sel=" << p.selected << " parents=" << List(p.parents)
              << " children=" << List(p.children);
            // The menu is printed only together with a setup folder; a menu without one does not
            // show in the dump.
            if (!p.setup_folder.empty())
                s << " folder=" << p.setup_folder << " menu=" << p.menu;
            if (!p.explanation.empty())
                s << " explain='" << Escaped(p.explanation) << "'";
            s << "\n";
        }
        for (const DeviceFilePackage& p : c.packages)
            s << "package '" << ComboText(p) << "' file=" << p.description_file << " list='"
              << Escaped(p.device_list_text) << "'\n";
        for (const DeviceEntry& d : c.devices)
            s << "device " << d.name << " " << d.package << "\n";
        // Paths are shortened once over the finished text, so expected dumps do not depend on
        // where the scratch folder lies.
        return Relative(s.str());
    }

    // Has to stay the first member: the three below build their values from its path, and members
    // are initialised in the order of declaration.
    platform::testing::ScratchDir dir;
    platform::testing::ScopedEnv store{"Q3V_REGISTRY", (dir / "store").c_str()};
    platform::testing::ScopedEnv windir{"Q3V_WINDIR", (dir / "windir").c_str()};
    platform::testing::ScopedEnv tmp{"TMPDIR", (dir / "tmp").c_str()};
};

} // namespace q3v::toolinst::testing
