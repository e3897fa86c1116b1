/*
 * Hands the command line to the converter and returns its exit code.
 */
#include "asm/utilities/listconv/listconv.h"

int main(int argc, char** argv) {
    return q3v::listconv::run(argc, argv);
}
