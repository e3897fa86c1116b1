// q3vflash: the host of the flash libraries on the command line.
//
//   q3vflash [--lib LIBRARY] script FILE
//   q3vflash [--lib LIBRARY] /C<n> [/W<n>] [/G2|/G3] [/CUT] /P FILE.prm HEXFILE
//
// The second form is the flash writer: it checks the parameter file, reads the hex file,
// checks that its data lie inside the device (else it refuses before anything is erased,
// unless /CUT asks to write the part that fits), connects through COM n (/W: connect
// attempts, 1 to 5, default 2) with the library of generation 2 or 3 (/G, else the parameter
// file's PRGGEN line, else 3) and runs erase, programming, verify and the checksum; exit 0 on
// success, else 1 with the failing record's text on standard error.
//
// Loads the library (libflashbridge3.so from ../lib beside the program unless --lib names
// one: a path, or a bare name such as flashbridge2 for the installation's library) with
// dlopen and runs the script's calls, one a line ('#' starts a comment):
//
//   version                          the interface version
//   prm P FILE | free P              PRRReadPRM into the name P, PRRFreePRM
//   checksum FILE [P] | support P    PRRChecksumPRM (against P, else the last parse; a
//                                    FILE that names an open context is the device's
//                                    checksum below), PRRSupportCheckPRM
//   hex H FILE [nowindow] | hexwait H N | hexclose H
//   open C [NAME] | close C [within MS]
//   reset C P F K COM [OPTION SECURITY]   (the second generation: the 24-byte setting)
//   seqflg C FLAGS                   PRRFlshSeqFlg (the second generation)
//   sigread|getsecurity|abort|blank|erase|security|checksum C P, prog|verify|epv C P [H]
//   blank|erase C P FIRST LAST        a block range; checksum C P H  with the hex image
//   wait C N [SECONDS] | waitend C [SECONDS] | until C TEXT... | getprog C
//   securityflag C | sleep MS | log FILE TEXT... | mtime FILE SECONDS
//
// Every record taken is printed with all its fields. Exit code 0 when the script ran, 1 when
// a call failed to load or a wait ran out, 2 for wrong usage.
#include "platform/paths.h"
#include "tools/q3vflash/script.h"
#include "tools/q3vflash/writer.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string lib; // "" until --lib names one
    int i = 1;
    if (i + 1 < argc && std::string(argv[i]) == "--lib") {
        // A bare name is a library of the installation: flashbridge2, flashbridge3.
        lib = argv[i + 1];
        if (lib.find('/') == std::string::npos) lib = q3v::platform::program_dir() + "/../lib/lib" + lib + ".so";
        i += 2;
    }
    if (i < argc && argv[i][0] == '/')
        return q3v::flashtool::run_writer(lib, std::vector<std::string>(argv + i, argv + argc));
    if (i + 2 != argc || std::string(argv[i]) != "script") {
        std::fputs("usage: q3vflash [--lib LIBRARY] script FILE\n"
                   "       q3vflash [--lib LIBRARY] /C<n> [/W<n>] [/G2|/G3] [/CUT] /P FILE.prm HEXFILE\n",
                   stderr);
        return 2;
    }
    return q3v::flashtool::run_script(lib.empty() ? q3v::flashtool::generation_library(3) : lib, argv[i + 1]);
}
