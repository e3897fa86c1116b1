// mkrel: writes relocatable object modules from a readable description, for tests.
//
//   mkrel DESCRIPTION
//
// One statement a line, '#' starts a comment:
//   module FILE        starts a module, written to FILE
//   chip CODE          chip code of the optional header (default 0x2A12)
//   device NAME        device-file name field (default dq3v0a12.q3v)
//   time SECONDS       time stamp of the file header (default 1767225600)
//   code N             N bytes of code in section CSEG (default 4)
//   public NAME        public symbol (storage class 32)
//   label NAME         public label (storage class 38)
//   extern NAME        external symbol
//   local NAME         local label
//   nofile             no ".file" entry first (an illegal module for the librarian)
//   linked             mark the module as a linked load module
//   raw FILE TEXT...   writes the text and a line feed to FILE (not a module)
//   link FILE NAME     makes NAME a hard link of FILE
//   symlink FILE NAME  makes NAME a symbolic link to FILE
// Exit code 0, or 1 with a message on a bad description.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "asm/formats/object_module.h"

namespace fm = q3v::formats;

namespace {

struct Module {
    std::string file;
    fm::ObjectModule m;
    uint32_t code = 4;
    bool file_entry = true;
    std::vector<fm::SymbolEntry> symbols;
};

Module start(const std::string& file) {
    Module d;
    d.file = file;
    d.m.time_stamp = 1767225600;
    d.m.optional.chip_code = 0x2A12;
    d.m.optional.tool.device_file = "dq3v0a12.q3v";
    d.m.optional.tool.assembler_version = fm::kToolVersion;
    d.m.optional.tool.flash_option = 0xFFFF;
    return d;
}

bool write(Module& d) {
    fm::Section code;
    code.name = "CSEG";
    code.flags = fm::kSectionCode;
    code.memory_size = d.code;
    if (d.code) code.blocks = {{0, 0, d.code}};
    for (uint32_t i = 0; i < d.code; ++i)
        code.data.push_back(static_cast<uint8_t>(i * 7 + 1));
    d.m.sections = {code};
    d.m.symbols.clear();
    if (d.file_entry) {
        d.m.symbols.push_back(
            fm::SymbolEntry::symbol(".file", 0, fm::kSectionDebug, 0, fm::kClassFile, 1));
        d.m.symbols.push_back(fm::SymbolEntry::file_name_aux(d.file));
    }
    d.m.symbols.insert(d.m.symbols.end(), d.symbols.begin(), d.symbols.end());
    std::vector<uint8_t> bytes;
    if (auto e = fm::write_object(d.m, bytes)) {
        std::cerr << "mkrel: " << d.file << ": " << e.message << "\n";
        return false;
    }
    std::filesystem::path dir = std::filesystem::path(d.file).parent_path();
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    std::ofstream out(d.file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) std::cerr << "mkrel: cannot write " << d.file << "\n";
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mkrel DESCRIPTION\n";
        return 1;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "mkrel: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::vector<Module> mods;
    std::string line;
    int no = 0;
    while (std::getline(in, line)) {
        ++no;
        if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
        std::istringstream s(line);
        std::string key, arg;
        if (!(s >> key)) continue;
        s >> arg;
        auto bad = [&] {
            std::cerr << argv[1] << "(" << no << ") : bad line\n";
            return 1;
        };
        if (key == "raw") {
            std::string rest;
            std::getline(s, rest);
            std::ofstream(arg, std::ios::binary) << (rest.empty() ? rest : rest.substr(1)) << "\n";
            continue;
        }
        if (key == "link" || key == "symlink") {
            std::string name;
            s >> name;
            if (name.empty() || (key == "link" ? ::link(arg.c_str(), name.c_str())
                                               : ::symlink(arg.c_str(), name.c_str())) != 0)
                return bad();
            continue;
        }
        if (key == "module") {
            if (arg.empty()) return bad();
            mods.push_back(start(arg));
            continue;
        }
        if (mods.empty()) return bad();
        Module& d = mods.back();
        auto num = [&] { return std::strtoul(arg.c_str(), nullptr, 0); };
        if (key == "chip")
            d.m.optional.chip_code = static_cast<uint16_t>(num());
        else if (key == "device")
            d.m.optional.tool.device_file = arg;
        else if (key == "time")
            d.m.time_stamp = static_cast<uint32_t>(num());
        else if (key == "code")
            d.code = static_cast<uint32_t>(num());
        else if (key == "public")
            d.symbols.push_back(fm::SymbolEntry::symbol(arg, 0, 1, 0, fm::kClassPublic));
        else if (key == "label")
            d.symbols.push_back(fm::SymbolEntry::symbol(arg, 0, 1, 0, fm::kClassPublicLabel));
        else if (key == "extern")
            d.symbols.push_back(fm::SymbolEntry::symbol(arg, 0, 0, 0, fm::kClassExternal));
        else if (key == "local")
            d.symbols.push_back(fm::SymbolEntry::symbol(arg, 0, 1, 0, fm::kClassLocalLabel));
        else if (key == "nofile")
            d.file_entry = false;
        else if (key == "linked")
            d.m.flags |= fm::kFlagLinked;
        else
            return bad();
    }
    for (Module& d : mods)
        if (!write(d)) return 1;
    return 0;
}
