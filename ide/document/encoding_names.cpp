// Codes, status-bar texts and macro keywords of the encodings and line ends.
#include "ide/document/encoding.h"

namespace q3v::ide {

namespace {
struct Name {
    // A code or a keyword occurs once in its table, so the first match is the answer.
    int code;
    std::string_view status;
    std::string_view keyword;
};
// kEncDetect has a keyword but an empty status text: it can be asked for, yet shows nothing.
constexpr Name kEncodings[] = {
    {kEncSjis, "SJIS", "sjis"},       {kEncEuc, "EUC", "euc"},
    {kEncJis, "JIS", "jis"},          {kEncUnicode, "UNIC", "unicode"},
    {kEncDetect, "", "autoselect"},   {kEncUtf8, "UTF8", "utf8"},
};
// kEolUnknown has no row, so its status text and keyword come back empty.
constexpr Name kLineEnds[] = {
    {kEolCrLf, "CRLF", "crlf"},
    {kEolLf, "LF", "lf"},
    {kEolCr, "CR", "cr"},
};

// The pointer stays valid for the whole run because the tables are static.
template <size_t N> const Name* byCode(const Name (&t)[N], int code) {
    for (const auto& n : t)
        if (n.code == code) return &n;
    return nullptr;
}
// The match is exact and minds case: "utf8" gives kEncUtf8, "UTF8" gives -1.
template <size_t N> int byKeyword(const Name (&t)[N], std::string_view w) {
    for (const auto& n : t)
        if (n.keyword == w) return n.code;
    return -1;
}
} // namespace

std::string_view EncodingStatusText(int e) {
    const Name* n = byCode(kEncodings, e);
    return n ? n->status : "";
}
std::string_view EncodingKeyword(int e) {
    const Name* n = byCode(kEncodings, e);
    return n ? n->keyword : "";
}
std::string_view LineEndStatusText(int l) {
    const Name* n = byCode(kLineEnds, l);
    return n ? n->status : "";
}
std::string_view LineEndKeyword(int l) {
    const Name* n = byCode(kLineEnds, l);
    return n ? n->keyword : "";
}
int EncodingFromKeyword(std::string_view w) { return byKeyword(kEncodings, w); }
int LineEndFromKeyword(std::string_view w) { return byKeyword(kLineEnds, w); }

} // namespace q3v::ide
