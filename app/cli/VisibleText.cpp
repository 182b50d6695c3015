#include "VisibleText.h"

#include "Utf8.h"

#include <cstdio>

namespace {

struct TRange {
    char32_t First, Last;
};

// The characters of category Cf (format), with C0 and C1 controls and the two
// separators that break lines where no line break is seen.
const TRange Invisible[] = {
    {0x00, 0x08},       {0x0B, 0x1F},       {0x7F, 0x9F},       {0xAD, 0xAD},
    {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},
    {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
};

} // namespace

bool IsInvisible(char32_t Code)
{
    for (const TRange &Range : Invisible)
        if (Code >= Range.First && Code <= Range.Last)
            return true;
    return false;
}

TVisibleText::~TVisibleText()
{
    // A sequence still incomplete at destruction is written out as raw bytes rather than dropped.
    Flush(FPending.data(), FPending.size());
}

bool TVisibleText::Flush(const char *Text, size_t Count)
{
    return FTarget->sputn(Text, static_cast<std::streamsize>(Count)) ==
           static_cast<std::streamsize>(Count);
}

bool TVisibleText::Put(const char *Text, size_t Count)
{
    size_t Clean = 0; // start of the bytes that pass unchanged
    for (size_t I = 0; I < Count; ++I) {
        const unsigned char Byte = static_cast<unsigned char>(Text[I]);
        // A plain byte is skipped over only while nothing is pending. A pending sequence must see
        // the next byte to learn whether it continues.
        if (FPending.empty() && ((Byte >= 0x20 && Byte < 0x7F) || Byte == '\n' || Byte == '\t'))
            continue;
        // The run of plain bytes before this one goes out first, so output keeps its order.
        if (!Flush(Text + Clean, I - Clean))
            return false;
        Clean = I + 1;
        // A sequence broken off passes as it came.
        if (!FPending.empty() && (Byte & 0xC0) != 0x80) {
            if (!Flush(FPending.data(), FPending.size()))
                return false;
            FPending.clear();
        }
        FPending += static_cast<char>(Byte);
        // A lead byte that begins no sequence (Length 0) gets Code 0x110000, which is never
        // escaped, so such a byte passes raw.
        const size_t Length = Utf8SequenceLength(static_cast<unsigned char>(FPending[0]));
        if (Length > FPending.size())
            continue;
        const char32_t Code = Length == 0 ? 0x110000 : DecodeUtf8(FPending.data(), Length);
        bool Ok;
        if (Code <= 0x10FFFF && IsInvisible(Code)) {
            // Beyond U+FFFF as a surrogate pair, as JSON and JavaScript write it:
            // --json output stays valid and means the same character.
            char Escape[16];
            const unsigned Value = static_cast<unsigned>(Code);
            // For U+1D173: 0xD173 >> 10 is 0x34, giving 0xD834, and 0xD173 & 0x3FF is 0x173,
            // giving 0xDD73. The twelve characters fit the 16-byte buffer.
            const int N = Value > 0xFFFF
                              ? std::snprintf(Escape, sizeof Escape, "\\u%04X\\u%04X",
                                              0xD800 + ((Value - 0x10000) >> 10),
                                              0xDC00 + ((Value - 0x10000) & 0x3FF))
                              : std::snprintf(Escape, sizeof Escape, "\\u%04X", Value);
            Ok = Flush(Escape, static_cast<size_t>(N));
        } else {
            Ok = Flush(FPending.data(), FPending.size());
        }
        FPending.clear();
        if (!Ok)
            return false;
    }
    // Bytes of a sequence still open stay in FPending for the next call.
    return Flush(Text + Clean, Count - Clean);
}

int TVisibleText::overflow(int Char)
{
    // No put area is set, so every single character arrives here. eof on its own only asks for a
    // flush, and it succeeds.
    if (Char == traits_type::eof())
        return traits_type::not_eof(Char);
    const char Byte = traits_type::to_char_type(Char);
    return Put(&Byte, 1) ? Char : traits_type::eof();
}

std::streamsize TVisibleText::xsputn(const char *Text, std::streamsize Count)
{
    // On any failure nothing is reported written, so the ostream sets badbit; main checks for
    // that.
    return Put(Text, static_cast<size_t>(Count)) ? Count : 0;
}

int TVisibleText::sync()
{
    return FTarget->pubsync();
}
