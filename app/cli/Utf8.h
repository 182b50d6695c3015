#pragma once
// UTF-8 as the companion reads its own output: what is a character and what is
// only a byte. File names come from the system as bytes and need not be UTF-8.

#include <cstddef>
#include <string_view>

// Length of the UTF-8 sequence a byte begins; 0 for a byte that begins none.
size_t Utf8SequenceLength(unsigned char Lead);

// The character of a complete sequence of Length bytes; a value above U+10FFFF
// when it is not one (a broken, overlong or surrogate sequence).
char32_t DecodeUtf8(const char *Text, size_t Length);

// Length of the valid character at the start of Text; 0 when Text does not
// begin with one.
size_t Utf8CharacterLength(std::string_view Text);

bool IsValidUtf8(std::string_view Text);
