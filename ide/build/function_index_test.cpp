// The function index's scanner: which texts give a definition, at which line, and how
// lines are taken from source bytes.
#include "ide/build/function_index.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

// Gives the finds in scan order as "name@line", parted by blanks, so one string comparison checks
// names, lines, order and the absence of others.
std::string Found(std::string_view text) {
    std::string out;
    for (const auto& f : ScanSourceText(text))
        out += (out.empty() ? "" : " ") + f.name + "@" + std::to_string(f.line);
    return out;
}

struct Case {
    const char* what;
    const char* text;
    const char* found;
};

TEST(FunctionIndexScanner, DefinitionsAndNonDefinitions) {
    // In the prototype row a ';' stands nearest the brace instead of ')', so nothing is taken; in
    // the nested-parentheses row a second ')' is met before any '('. In the double-byte row the
    // trail byte 0x5C has the code of a backslash and would escape the closing quote if it were
    // read alone.
    const Case cases[] = {
        {"brace on the next line", "int main(void)\n{\n}\n", "main@1"},
        {"brace lines below", "\n\nstatic int\nadd(int a,\n    int b)\n\n{ return a + b; }\n",
         "add@4"},
        {"qualified name keeps its last part", "void CFoo::Bar(int x) {\n}\n", "Bar@1"},
        {"pointer-returning", "char *f(void) {}\n", "f@1"},
        {"pointer glued to the name", "char\t*g(void){}", "g@1"},
        {"statement words",
         "void h(void) {\n if (x) {\n} while (x) {\n} switch (x) {\n"
         "} for (;;) {\n} return (x) {\n}}\n",
         "h@1"},
        {"struct and initialiser", "struct S {\n int a;\n};\nint t[] = {\n1 };\n", ""},
        {"prototype", "int p(void);\n{\n}\n", ""},
        {"parentheses in the parameter list", "void q(void (*cb)(int)) {\n}\n", ""},
        {"block comment", "/* f() { */ int r(void) {}\n", "r@1"},
        {"comment over lines", "/*\n f() {\n*/\nint s(void)\n{\n}\n", "s@4"},
        {"line comment", "// f() {\nint u(void) {}\n", "u@2"},
        {"string literal", "char *x = \"f() {\";\nint v(void) {}\n", "v@2"},
        {"char literals", "int c = '{'; int d = '\\''; int w(void) {}\n", "w@1"},
        {"escaped backslash ends the string", "char *e = \"\\\\\"; int y(void) {}\n", "y@1"},
        {"open literal ends at the line end", "char *o = \"abc\nint z(void) {}\n", "z@2"},
        {"backslash continues the literal", "char *o = \"abc\\\nf() {\";\nint k(void) {}\n", "k@3"},
        {"several in a row", "int a(void){}\nint b(int x){ if (x) { } }\nvoid c(){}\n",
         "a@1 b@2 c@3"},
        {"a name that is not an identifier", "x = a.b(c) {\n", ""},
        {"nothing before the list", "(void) {\n", ""},
        {"destructor", "Foo::~Foo() {\n}\n", "~Foo@1"},
        {"CR LF and LF CR line ends", "int m1(void)\r\n{\r\n}\n\rint m2(void)\n\r{}", "m1@1 m2@4"},
        {"double-byte text in a comment and a string",
         "/* \x95\x5C */ char *s = \"\x95\x5C\"; int n(void) {}\n", "n@1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Found(c.text), c.found) << c.what;
}

TEST(FunctionIndexScanner, TrailByteOfADoubleByteCharacterIsNoBrace) {
    // 0x83 0x7B is one katakana; its second byte is the code of '{'.
    EXPECT_EQ(Found("int f(void) \x83\x7B\nint g(void) {}\n"), "g@2");
}

TEST(FunctionIndexScanner, TextBeyondTheRingBetweenTwoBracesIsUndecided) {
    // The name's start has left the ring: nothing is taken, and the scan goes on.
    std::string text = "int " + std::string(2100, 'a') + "(void) {}\nint after(void) {}\n";
    // Of the first line the ring holds its newest 1,999 characters: the 7 of "(void) " and 1,992
    // letters. The brace then clears the loss mark, so the second function is found as usual.
    EXPECT_EQ(Found(text), "after@2");
    // A long parameter list whose '(' has left the ring.
    std::string params = "int lp(" + std::string(2100, ' ') + ") {}\n";
    // Here the walk back ends among the blanks without meeting a '('.
    EXPECT_EQ(Found(params), "");
}

TEST(FunctionIndexScanner, LinesAreCutAtTheLimitAndCounted) {
    std::vector<size_t> lengths;
    std::string longLine(kSrcLineMax + 10, 'x');
    // The length is given because the text holds a zero byte, which would otherwise end the string
    // early.
    std::string bytes = longLine + "\n" + std::string("a\0b\nlast", 8);
    ForEachSourceLine(bytes, [&](std::string_view l) { lengths.push_back(l.size()); });
    // The 5,129 letters split into 5,119 and 10; the zero byte ends "a" just as the line feed ends
    // "b", and "last" counts without an end.
    EXPECT_EQ(lengths, (std::vector<size_t>{kSrcLineMax, 10, 1, 1, 4}));
    // A double-byte character standing across the limit goes to the next piece whole.
    std::string dbcs = std::string(kSrcLineMax - 1, 'x') + "\x95\x5C";
    lengths.clear();
    ForEachSourceLine(dbcs, [&](std::string_view l) { lengths.push_back(l.size()); });
    // The character would fill bytes 5,119 and 5,120 of the line, one past the limit, so the cut
    // falls before it.
    EXPECT_EQ(lengths, (std::vector<size_t>{kSrcLineMax - 1, 2}));
}

TEST(FunctionIndexScanner, FileOnDiskAndAMissingFile) {
    char path[] = "/tmp/fnidxXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the scan opens the file.
    std::ofstream(path, std::ios::binary) << "int one(void)\r\n{\r\n}\r\nvoid two(int a) { }\r\n";
    std::vector<FoundFunction> out;
    ASSERT_TRUE(ScanSourceFile(path, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].name, "two");
    // CR LF counts as one end; counted as two, the line would be 7.
    EXPECT_EQ(out[1].line, 4);
    std::remove(path);
    EXPECT_FALSE(ScanSourceFile(path, out));
}

} // namespace
} // namespace q3v::ide
