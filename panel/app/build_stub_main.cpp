// A stand-in for the programs a build starts (panel compiler, board commands, flash writer),
// for the build's tests. Started under any name (a link to this program), it appends one line
// to $STUB_DIR/calls.log: its name, its current folder, its arguments and whether its
// standard input was at its end at once ("stdin=eof"), separated by " | ". It then plays
// $STUB_DIR/<name>.plan, one step a line:
//   print TEXT        a line on standard output      eprint TEXT   the same on standard error
//   write FILE TEXT   FILE (in the current folder) holds TEXT and a line end
//   empty FILE        FILE exists with nothing in it
//   sleep MS          waits                           hang          waits until it is ended
//   exit N            ends with N (the end of the plan ends with 0)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    const char* dir = std::getenv("STUB_DIR");
    if (!dir) return 90;
    std::string name = argv[0];
    name = name.substr(name.rfind('/') + 1);
    char cwd[4096] = {};
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    char byte = 0;
    const bool eof = read(0, &byte, 1) == 0;
    {
        std::ofstream log(std::string(dir) + "/calls.log", std::ios::app);
        log << name << " | " << cwd;
        for (int i = 1; i < argc; ++i) log << " | " << argv[i];
        log << " | stdin=" << (eof ? "eof" : "open") << "\n";
    }
    std::ifstream plan(std::string(dir) + "/" + name + ".plan");
    std::string line;
    while (std::getline(plan, line)) {
        const size_t sp = line.find(' ');
        const std::string step = line.substr(0, sp);
        const std::string rest = sp == std::string::npos ? std::string() : line.substr(sp + 1);
        if (step == "print") {
            std::cout << rest << "\n" << std::flush;
        } else if (step == "eprint") {
            std::cerr << rest << "\n" << std::flush;
        } else if (step == "write") {
            const size_t s2 = rest.find(' ');
            std::ofstream(rest.substr(0, s2), std::ios::binary)
                << (s2 == std::string::npos ? std::string() : rest.substr(s2 + 1)) << "\n";
        } else if (step == "empty") {
            std::ofstream(rest, std::ios::binary | std::ios::trunc);
        } else if (step == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(rest.c_str())));
        } else if (step == "hang") {
            for (;;) pause();
        } else if (step == "exit") {
            return std::atoi(rest.c_str());
        }
    }
    return 0;
}
