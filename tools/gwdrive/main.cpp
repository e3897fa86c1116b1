// gwdrive SCRIPT: drives option plug-ins through their Gateway entry, a line at a time, and
// prints what they answer (README.md beside this file lists the lines).
#include "tools/gwdrive/driver.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gwdrive SCRIPT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "gwdrive: cannot read " << argv[1] << "\n";
        return 2;
    }
    int status = 0;
    {
        q3v::gwdrive::Driver driver(std::cout);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::string error;
            if (!driver.Run(line, n, error)) {
                std::cout.flush();
                std::cerr << "gwdrive: " << argv[1] << ":" << n << ": " << error << "\n";
                return 2;
            }
        }
        if (!driver.Clean()) {
            std::cout << "prompts and answers did not match\n";
            status = 1;
        }
    }
    std::cout.flush();
    return status;
}
