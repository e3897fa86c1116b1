// The compiler driver's option table, texts and command-line error table.
#include "compiler/driver/driver_options.h"

namespace q3v::cmdline {

// The first number is the key of a row, not the number printed: key 16 gives F0018 here, while
// index 16 of the driver's own table gives F0016. The text is split where the argument belongs, so
// key 3 with a.c reads "F0006: File not found 'a.c'"; rows without an argument have only the line
// end as their second part. The row with key -1 and null texts closes the table and must stay
// last.
const ErrorEntry cl_etable[] = {
    {0, 2, "F0001: Missing input file", "\n"},
    {1, 2, "F0004: Illegal file name '", "'\n"},
    {2, 2, "F0002: Too many input files", "\n"},
    {3, 2, "F0006: File not found '", "'\n"},
    {4, 2, "F0005: Illegal file specification '", "'\n"},
    {5, 2, "F0008: File specification conflicted '", "'\n"},
    {6, 2, "F0009: Unable to make file '", "'\n"},
    {7, 2, "F0010: Directory not found '", "'\n"},
    {8, 2, "F0019: Parameter file nested", "\n"},
    {9, 2, "F0021: Memory allocation failed", "\n"},
    {12, 2, "F0012: Missing parameter '", "'\n"},
    {13, 2, "F0013: Parameter not needed '", "'\n"},
    {14, 2, "F0011: Illegal path '", "'\n"},
    {16, 2, "F0018: Option is not recognized '", "'\n"},
    {17, 2, "F0014: Out of range '", "'\n"},
    {18, 2, "F0017: Too many parameters '", "'\n"},
    {19, 2, "F0016: Illegal parameter '", "'\n"},
    {20, 2, "F0015: Parameter is too long '", "'\n"},
    {24, 2, "F0020: Parameter file read error '", "'\n"},
    {-1, 0, nullptr, nullptr},
};

// The same word that init_block copies into prog_word for the driver's own messages; keep the two
// alike.
const ToolTexts driver_texts = {"CCQ3V0", "CCQ3V0", "[option[...]] input-file [option[...]]"};

namespace {

// The conversion is modulo 2^32, so kind(-1) is 0xffffffff. Written bare inside braces, -1 would
// be a narrowing conversion to an unsigned field and would not compile.
constexpr uint32_t kind(int k) {
    return static_cast<uint32_t>(k);
}

} // namespace

// Rows refer to each other by position, counted from 0. A negative fourth field is the negated row
// number of the option that the row belongs to: NO has -2 and O is row 2, NLF has -32 and LF is
// row 32. Inserting or removing a row shifts the later numbers, and these fields must follow.
std::vector<Option> driver_table() {
    // Shared by D and NU, whose rows differ in the name alone; a change here alters both.
    const char* D = "*@,%s257.={=%s257.1._}_^";
    // Shared by U and ND, which both carry -14 and so belong to D, row 14, not to NU in row 15.
    const char* U = "*@,%nm257.=_^";
    // The last four rows have no name and hold row numbers as text, closed by 0: "19.21.0." lists
    // A and SA, "10.12.0." lists P and K. They need the same renumbering when rows move.
    return {
        {"F", "pcc", 0x2d, 1, 0, -1, -1, nullptr},
        {"C", "%p0._", 0x2005, 1, 0, -1, -1, nullptr},
        {"O", "{%f.rel._}", 0xe9, 1, 0, -1, -1, nullptr},
        {"NO", "%nf", 0, -2, 0, -1, -1, nullptr},
        {"R", "%p0._", 0x5, 1, 0, -1, -1, nullptr},
        {"NR", "%nb", 0, -4, 0, -1, -1, nullptr},
        {"Q", "{%p6.cjlvw._}", 0x1, 1, 0, -1, -1, nullptr},
        {"NQ", "%np", 0, -6, 0, -1, -1, nullptr},
        {"G", "{%d1.2.2._}", 0x1, 1, 0, -1, -1, nullptr},
        {"NG", "%nb", 0, -8, 0, -1, -1, nullptr},
        {"P", "{%f.ppl._}", 0x6d, 1, 0, -1, -1, nullptr},
        {"NP", "%nf", 0, -10, 0, -1, -1, nullptr},
        {"K", "{%p4.fln._}", 0x1, 1, 0, -1, -1, nullptr},
        {"NK", "%np", 0, -12, 0, -1, -1, nullptr},
        {"D", D, 0x406, 30, 0, -1, -1, nullptr},
        {"NU", D, 0x406, 30, 0, -1, -1, nullptr},
        {"U", U, 0, -14, 0, -1, -1, nullptr},
        {"ND", U, 0, -14, 0, -1, -1, nullptr},
        {"I", "*@,%f.__^", 0x1e, 64, 0, -1, -1, nullptr},
        {"A", "{%f.asm._}", 0x6d, 1, 0, -1, -1, nullptr},
        {"NA", "%nf", 0, -19, 0, -1, -1, nullptr},
        {"SA", "{%f.asm._}", 0x6d, 1, 0, -1, -1, nullptr},
        {"NSA", "%nf", 0, -21, 0, -1, -1, nullptr},
        {"E", "{%f.ecc._}", 0x6d, 1, 0, -1, -1, nullptr},
        {"NE", "%nf", 0, -23, 0, -1, -1, nullptr},
        {"SE", "{%f.cer._}", 0x6d, 1, 0, -1, -1, nullptr},
        {"NSE", "%nf", 0, -25, 0, -1, -1, nullptr},
        {"X", "{%f.xrf._}", 0x6d, 1, 0, -1, -1, nullptr},
        {"NX", "%nf", 0, -27, 0, -1, -1, nullptr},
        {"LW", "{%d72.132.132._}", 0x1, 1, 0, -1, -1, nullptr},
        {"LL", "{%l20.65535.66._}", 0x101, 1, 0, -1, -1, nullptr},
        {"LT", "{%d0.8.8._}", 0x1, 1, 0, -1, -1, nullptr},
        {"LF", "%b", 0x2, 1, 0, -1, -1, nullptr},
        {"NLF", "%nb", 0, -32, 0, -1, -1, nullptr},
        {"W", "{%d0.2.1._}", 0x1, 1, 0, -1, -1, nullptr},
        {"V", "%b", 0x2, 1, 0, -1, -1, nullptr},
        {"NV", "%nb", 0, -35, 0, -1, -1, nullptr},
        {"T", "%f._", 0xcd, 1, 0, -1, -1, nullptr},
        {"-", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
        {"Z", "%p0._", 0x5, 1, 0, -1, -1, nullptr},
        {"NZ", "%np", 0, -39, 0, -1, -1, nullptr},
        {"Y", "%f._", 0xcd, 1, 0, -1, -1, nullptr},
        {"?", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
        {"H", "hlp", 0x4000, 1, 0, -1, -1, nullptr},
        {"LI", "%b", 0x2, 1, 0, -1, -1, nullptr},
        {"NLI", "%nb", 0, -44, 0, -1, -1, nullptr},
        {"SM", "{%d0.16.0._}", 0, 1, 0, -1, -1, nullptr},
        {"MF", "{%f.fin._}", 0x806d, 1, 0, -1, -1, nullptr},
        {"", "c", 0x2d, 1, 0, -1, -1, nullptr},
        {"", "19.21.0.", kind(-1), 1, 0, -1, -1, nullptr},
        {"", "2.19.21.8.6.0.", kind(3), 1, 0, -1, -1, nullptr},
        {"", "10.12.0.", kind(1), 1, 0, -1, -1, nullptr},
        {"", "10.27.29.30.31.32.0.", kind(2), 0, 0, -1, -1, nullptr},
    };
}

} // namespace q3v::cmdline
