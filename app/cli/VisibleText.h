#pragma once
// The companion's output as a terminal should show it: characters that print as
// nothing, or that turn the text around them (U+202E), are written as escapes.

#include <streambuf>
#include <string>

// Passes text on to Target, writing each invisible or control character as
// "\u202E" ("\uD834\uDD73" for U+1D173, beyond U+FFFF); line breaks and tabs pass as
// they are, and so do bytes that are not UTF-8.
class TVisibleText : public std::streambuf {
public:
    explicit TVisibleText(std::streambuf *Target) : FTarget(Target) {}
    ~TVisibleText() override;

protected:
    int overflow(int Char) override;
    std::streamsize xsputn(const char *Text, std::streamsize Count) override;
    int sync() override;

private:
    bool Put(const char *Text, size_t Count);
    bool Flush(const char *Text, size_t Count);

    std::streambuf *FTarget;
    std::string FPending; // the first bytes of a character not yet complete
};

// Whether the character at Code shows as nothing or changes how text around it
// shows: controls, format characters (bidirectional marks and overrides, zero
// widths, the byte order mark...) and the line and paragraph separators.
bool IsInvisible(char32_t Code);
