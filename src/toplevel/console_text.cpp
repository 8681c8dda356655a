// Bytes to the line editor's characters and back; see console_text.h.
#include "toplevel/console_text.h"

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
// Only bytes from 0x80 up are ever kept, so the private range in use is U+10FE80 to U+10FEFF.
bool keeps_byte(int cp) { return cp >= EDITOR_BYTE_BASE + 0x80 && cp <= EDITOR_BYTE_BASE + 0xFF; }

// Any well-formed character, byte-keeping ones included; 0 otherwise.
size_t decode(const unsigned char *s, size_t n, int &cp) {
    size_t len = n ? utf8_length(s[0]) : 0;
    if (len == 0 || len > n) return 0;
    if (len == 1) {
        cp = s[0];
        return 1;
    }
    // Leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    int v = s[0] & (0x7F >> len);
    for (size_t i = 1; i < len; i++) {
        if (!continuation(s[i])) return 0;
        v = (v << 6) | (s[i] & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800, and F4 90 80
    // 80 to 0x110000.
    static const int least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (v < least[len] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    cp = v;
    return len;
}
}  // namespace

size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

size_t utf8_char(const unsigned char *s, size_t n, int &cp) {
    int v = 0;
    size_t len = decode(s, n, v);
    // A genuine U+10FE80 to U+10FEFF in the input is refused, so editor_text keeps its four bytes
    // one by one; passed through whole, typed_bytes would shrink it to a single byte.
    if (len == 0 || keeps_byte(v)) return 0;
    cp = v;
    return len;
}

void utf8_append(std::string &out, int cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string editor_text(std::string_view bytes) {
    std::string out;
    auto *s = reinterpret_cast<const unsigned char *>(bytes.data());
    for (size_t i = 0, n = bytes.size(); i < n;) {
        int cp = 0;
        size_t len = utf8_char(s + i, n - i, cp);
        if (len) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            // A lone E9 becomes U+10FEE9, the bytes F4 8F BB A9. Only one byte is consumed, so a
            // character starting at the next one is still found.
            utf8_append(out, EDITOR_BYTE_BASE + s[i]);
            i++;
        }
    }
    return out;
}

std::string typed_bytes(std::string_view text) {
    std::string out;
    auto *s = reinterpret_cast<const unsigned char *>(text.data());
    for (size_t i = 0, n = text.size(); i < n;) {
        int cp = 0;
        size_t len = decode(s + i, n - i, cp);
        // Uses decode, since utf8_char refuses the very characters looked for here.
        if (len && keeps_byte(cp)) {
            out += char(cp - EDITOR_BYTE_BASE);
        } else {
            if (len == 0) len = 1;  // not from the editor: kept as it is
            out.append(text.substr(i, len));
        }
        i += len;
    }
    return out;
}

size_t common_prefix(std::string_view a, std::string_view b) {
    // Bytes may agree part-way into a character: C3 A9 and C3 A8 share C3, so i goes from 1 back
    // to 0.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    while (i > 0 && i < a.size() && continuation(static_cast<unsigned char>(a[i]))) i--;
    return i;
}
