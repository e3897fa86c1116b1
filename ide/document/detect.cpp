// Guessing a file's encoding from its first piece.
#include "ide/document/encoding.h"

#include <cstring>

namespace q3v::ide {

namespace {
constexpr size_t kScanLimit = 10240;

// The first byte at or after p (before stop) that is zero or has its top bit set: the
// scans below act on no other byte, so runs of ASCII text are passed over eight at a time.
const uint8_t* SkipAscii(const uint8_t* p, const uint8_t* stop) {
    // The subtraction leaves a top bit set if the word holds a zero byte, and the second mask
    // finds bytes from 0x80 up. The test only tells that some byte in the word matters. The byte
    // loop then finds which one, and also handles a tail shorter than eight bytes. memcpy allows p
    // to be unaligned.
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    while (stop - p >= 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        if (((v - kOnes) & ~v & kHigh) | (v & kHigh)) break;
        p += 8;
    }
    while (p < stop && *p && *p < 0x80) ++p;
    return p;
}
}

// Starts at 100 and loses points. A bad trail byte ends it at 0, and a lead from 0xEB up costs 50,
// so two of them do the same. Single-byte kana cost nothing. The scan ends at a zero byte, at the
// limit, or at end when that is not null.
int ScoreSjis(const uint8_t* data, const uint8_t* end, size_t length) {
    int score = 100;
    const uint8_t* stop = data + (length < kScanLimit - 1 ? length : kScanLimit - 1);
    if (end && end < stop) stop = end;
    for (const uint8_t* p = data; p < stop && score > 0; ++p) {
        p = SkipAscii(p, stop);
        if (p >= stop || !*p) break;
        const uint8_t b = *p;
        if ((b >= 0x81 && b <= 0x9F) || b >= 0xE0) {
            if (b >= 0xEB) score -= 50;
            // A pair cut off by the end of the scan is no evidence against the encoding.
            if (p + 1 >= stop) break;
            const uint8_t t = *++p;
            if (t < 0x40 || t > 0xFC || t == 0x7F) score = 0;
        }
    }
    return score;
}

// Gives 0 or 100 and nothing between. High bytes that cannot start an EUC character are passed
// over without a penalty.
int ScoreEuc(const uint8_t* data, const uint8_t* end, size_t length) {
    const uint8_t* stop = data + (length < kScanLimit - 1 ? length : kScanLimit - 1);
    if (end && end < stop) stop = end;
    for (const uint8_t* p = data; p < stop; ++p) {
        p = SkipAscii(p, stop);
        if (p >= stop || !*p) break;
        const uint8_t b = *p;
        if (b == 0x8E) {
            if (p + 1 >= stop) break;
            const uint8_t k = *++p;
            if (k < 0xA0 || k > 0xDF) return 0;
        } else if (b >= 0xA1 && b <= 0xFE) {
            if (p + 1 >= stop) break;
            const uint8_t t = *++p;
            if (t < 0xA1 || t > 0xFE) return 0;
        }
    }
    return 100;
}

bool LooksLikeUtf8(const uint8_t* data, size_t length, bool pieceIsFull) {
    if (length >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) return true;
    bool multi = false;
    for (size_t i = 0; i < length;) {
        const uint8_t b = data[i];
        if (b < 0x80) {
            // Zero bytes are ASCII here too.
            const uint8_t* p = SkipAscii(data + i, data + length);
            while (p < data + length && *p == 0) p = SkipAscii(p + 1, data + length);
            i = size_t(p - data);
            continue;
        }
        size_t n;
        uint32_t cp;
        if (b >= 0xC2 && b <= 0xDF) n = 2, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) n = 3, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) n = 4, cp = b & 0x07;
        else return false;
        // Only a full piece may end inside a character, and even then one complete character must
        // have been seen before.
        if (i + n > length) return pieceIsFull && multi; // cut by the end of the piece
        for (size_t k = 1; k < n; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (data[i + k] & 0x3F);
        }
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        multi = true;
        i += n;
    }
    // Pure ASCII gives false here, which leaves the choice to the scores in DetectEncoding.
    return multi;
}

int DetectEncoding(const uint8_t* data, size_t length, int lineEndHint, bool pieceIsFull) {
    // Escapes before the first zero byte of the first 10,240.
    size_t scan = length < kScanLimit ? length : kScanLimit;
    // Only the search for escapes stops at the zero byte. The checks after it get the full length.
    if (const void* z = std::memchr(data, 0, scan)) scan = size_t(static_cast<const uint8_t*>(z) - data);
    for (const uint8_t* p = data; (p = static_cast<const uint8_t*>(std::memchr(p, 0x1B, scan - size_t(p - data))));
         ++p) {
        JisState s;
        // The match may run past the scanned part, up to the end of the data.
        if (JisEscapeAt(p, length - size_t(p - data), &s)) return kEncJis;
    }
    if (length >= 2 && data[0] == 0xFF && data[1] == 0xFE) return kEncUnicode;
    if (LooksLikeUtf8(data, length, pieceIsFull)) return kEncUtf8;
    const int sjis = ScoreSjis(data, nullptr, length);
    const int euc = ScoreEuc(data, nullptr, length);
    if (euc > sjis) return kEncEuc;
    if (euc < sjis) return kEncSjis;
    // Ties are common: 0xA4 0xA2 is one EUC character or two kana in CP932 and scores 100 both
    // ways. The line ends then decide, also for plain ASCII.
    return lineEndHint == kEolLf ? kEncEuc : kEncSjis;
}

} // namespace q3v::ide
