/*
 * Passes the command line on and returns the converter's exit status.
 */
#include "asm/utilities/objconv/converter.h"

int main(int argc, char** argv) {
    return q3v::objconv::run(argc, argv);
}
