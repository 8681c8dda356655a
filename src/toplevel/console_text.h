// The console's text as the line editor holds it. The editor works in the
// characters of a UTF-8 locale, the reader in bytes: valid UTF-8 goes
// through as it is, and any other byte above 127 travels through the editor
// as a private character, U+10FE00 plus the byte, and comes back as that
// byte (private characters are printable, so the history file keeps them). So every byte typed reaches the reader exactly as a pipe gives it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int EDITOR_BYTE_BASE = 0x10FE00;  // + a byte of 0x80..0xFF

// How many bytes a UTF-8 sequence with this first byte has (1-4); 0 for a
// byte that cannot begin one.
size_t utf8_length(unsigned char lead);
// The one character the bytes at s stand for: its length (1-4) with cp set,
// or 0 when they are not a character the editor can hold as such (cut
// short, overlong, a surrogate, beyond U+10FFFF, or a byte-keeping one).
size_t utf8_char(const unsigned char *s, size_t n, int &cp);
void utf8_append(std::string &out, int cp);

// Bytes as the editor holds them (for history and completion), and back.
std::string editor_text(std::string_view bytes);
std::string typed_bytes(std::string_view text);
// The longest common beginning of a and b that ends on a character boundary.
size_t common_prefix(std::string_view a, std::string_view b);
