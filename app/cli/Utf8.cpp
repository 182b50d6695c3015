/*
 * Tells a lead byte's sequence length from its high bits. DecodeUtf8 checks the continuation bytes
 * and turns away overlong and surrogate results. Utf8CharacterLength joins the two, so IsValidUtf8
 * can walk a text one character at a time.
 */
#include "Utf8.h"

size_t Utf8SequenceLength(unsigned char Lead)
{
    return Lead < 0x80          ? 1
           : (Lead >> 5) == 6   ? 2
           : (Lead >> 4) == 14  ? 3
           : (Lead >> 3) == 30  ? 4
                                : 0;
}

char32_t DecodeUtf8(const char *Text, size_t Length)
{
    const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    // The lead byte keeps its low 7 - Length bits: for Length 3, 0x7F >> 3 is 0x0F, so lead 0xE2
    // starts Code at 0x2.
    char32_t Code = Length == 1 ? Byte(0) : Byte(0) & (0x7F >> Length);
    for (size_t I = 1; I < Length; ++I) {
        if ((Byte(I) & 0xC0) != 0x80)
            return 0x110000;
        Code = (Code << 6) | (Byte(I) & 0x3F);
    }
    // Indexed by Length. Two bytes decoding below 0x80 are overlong: C0 80 gives 0, so it is
    // refused.
    static const char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool Surrogate = Code >= 0xD800 && Code <= 0xDFFF;
    return Code < Least[Length] || Surrogate ? 0x110000 : Code;
}

size_t Utf8CharacterLength(std::string_view Text)
{
    if (Text.empty())
        return 0;
    const size_t Length = Utf8SequenceLength(static_cast<unsigned char>(Text[0]));
    if (Length == 0 || Length > Text.size() || DecodeUtf8(Text.data(), Length) > 0x10FFFF)
        return 0;
    return Length;
}

bool IsValidUtf8(std::string_view Text)
{
    while (!Text.empty()) {
        const size_t Length = Utf8CharacterLength(Text);
        if (Length == 0)
            return false;
        Text.remove_prefix(Length);
    }
    return true;
}
