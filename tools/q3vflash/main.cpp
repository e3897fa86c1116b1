// q3vflash: the host of the flash libraries on the command line.
//
//   q3vflash [--lib LIBRARY] script FILE
//   q3vflash [--lib LIBRARY] /C<n> [/W<n>] /P FILE.prm HEXFILE
//
// The second form is the flash writer: it checks the parameter file, reads the hex file,
// connects through COM n (/W: connect attempts, 1 to 5, default 2) and runs erase,
// programming, verify and the checksum; exit 0 on success, else 1 with the failing record's
// text on standard error.
//
// Loads the library (libflashbridge3.so from ../lib beside the program unless --lib names
// one: a path, or a bare name such as flashbridge2 for the installation's library) with dlopen and runs the script's calls, one a line ('#' starts a comment):
//
//   version                          the interface version
//   prm P FILE | free P              PRRReadPRM into the name P, PRRFreePRM
//   checksum FILE [P] | support P    PRRChecksumPRM (against P, else the last parse),
//                                    PRRSupportCheckPRM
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
    std::string lib = q3v::platform::program_dir() + "/../lib/libflashbridge3.so";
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
        std::fputs("usage: q3vflash [--lib LIBRARY] script FILE\n", stderr);
        return 2;
    }
    return q3v::flashtool::run_script(lib, argv[i + 1]);
}
