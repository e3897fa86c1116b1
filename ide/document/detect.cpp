// Guessing a file's encoding from its first piece.
#include "ide/document/encoding.h"

namespace q3v::ide {

namespace {
constexpr size_t kScanLimit = 10240;
}

int ScoreSjis(const uint8_t* data, const uint8_t* end, size_t length) {
    int score = 100;
    const uint8_t* stop = data + (length < kScanLimit - 1 ? length : kScanLimit - 1);
    if (end && end < stop) stop = end;
    for (const uint8_t* p = data; p < stop && *p && score > 0; ++p) {
        const uint8_t b = *p;
        if ((b >= 0x81 && b <= 0x9F) || b >= 0xE0) {
            if (b >= 0xEB) score -= 50;
            if (p + 1 >= stop) break;
            const uint8_t t = *++p;
            if (t < 0x40 || t > 0xFC || t == 0x7F) score = 0;
        }
    }
    return score;
}

int ScoreEuc(const uint8_t* data, const uint8_t* end, size_t length) {
    const uint8_t* stop = data + (length < kScanLimit - 1 ? length : kScanLimit - 1);
    if (end && end < stop) stop = end;
    for (const uint8_t* p = data; p < stop && *p; ++p) {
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
            ++i;
            continue;
        }
        size_t n;
        uint32_t cp;
        if (b >= 0xC2 && b <= 0xDF) n = 2, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) n = 3, cp = b & 0x0F;
        else if (b >= 0xF0 && b <= 0xF4) n = 4, cp = b & 0x07;
        else return false;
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
    return multi;
}

int DetectEncoding(const uint8_t* data, size_t length, int lineEndHint, bool pieceIsFull) {
    for (size_t i = 0; i < length && i < kScanLimit && data[i]; ++i) {
        JisState s;
        if (data[i] == 0x1B && JisEscapeAt(data + i, length - i, &s)) return kEncJis;
    }
    if (length >= 2 && data[0] == 0xFF && data[1] == 0xFE) return kEncUnicode;
    if (LooksLikeUtf8(data, length, pieceIsFull)) return kEncUtf8;
    const int sjis = ScoreSjis(data, nullptr, length);
    const int euc = ScoreEuc(data, nullptr, length);
    if (euc > sjis) return kEncEuc;
    if (euc < sjis) return kEncSjis;
    return lineEndHint == kEolLf ? kEncEuc : kEncSjis;
}

} // namespace q3v::ide
