/*
 * Writes pretty-printed JSON to a stream through chained calls. Open and Close nest objects and
 * arrays, Key writes a name and marks that the next value follows on its line, and every value
 * passes through Next, which places commas and indentation. FEmpty holds one flag per open
 * bracket, true until that container gets its first member; its depth gives the indent. A newline
 * follows the outermost closing bracket. Each Key must be followed by exactly one value.
 */
#include "JsonWriter.h"

#include "Utf8.h"

#include <cstdio>

TJsonWriter &TJsonWriter::Key(std::string_view Name)
{
    Next();
    Quote(Name);
    FOut << ": ";
    FAfterKey = true;
    return *this;
}

TJsonWriter &TJsonWriter::String(std::string_view Text)
{
    Next();
    Quote(Text);
    return *this;
}

TJsonWriter &TJsonWriter::FileName(std::string_view KeyName, std::string_view Name)
{
    // The name is first written as it stands. Only when it is not valid UTF-8 is a second key
    // "<KeyName>_bytes" added with an escaped exact form.
    Key(KeyName).String(Name);
    if (IsValidUtf8(Name))
        return *this;
    std::string Exact;
    while (!Name.empty()) {
        const size_t Length = Utf8CharacterLength(Name);
        // Valid characters are copied. Each '%' and each invalid byte becomes %XX, so the bytes
        // can be recovered: byte 0xFF gives "%FF" and "%" gives "%25".
        if (Length > 0 && Name[0] != '%') {
            Exact.append(Name.substr(0, Length));
            Name.remove_prefix(Length);
            continue;
        }
        // Room for '%', two hex digits and the terminator.
        char Escape[4];
        std::snprintf(Escape, sizeof Escape, "%%%02X", static_cast<unsigned char>(Name[0]));
        Exact += Escape;
        Name.remove_prefix(1);
    }
    return Key(std::string(KeyName) + "_bytes").String(Exact);
}

TJsonWriter &TJsonWriter::Number(long long Value)
{
    Next();
    FOut << Value;
    return *this;
}

TJsonWriter &TJsonWriter::Bool(bool Value)
{
    Next();
    FOut << (Value ? "true" : "false");
    return *this;
}

TJsonWriter &TJsonWriter::Null()
{
    Next();
    FOut << "null";
    return *this;
}

TJsonWriter &TJsonWriter::Open(char Bracket)
{
    Next();
    FOut << Bracket;
    FEmpty.push_back(true);
    return *this;
}

TJsonWriter &TJsonWriter::Close(char Bracket)
{
    // A container that got no members closes on its own line, giving "{}" or "[]".
    const bool Empty = FEmpty.back();
    FEmpty.pop_back();
    if (!Empty)
        Indent();
    FOut << Bracket;
    if (FEmpty.empty())
        FOut << '\n';
    return *this;
}

void TJsonWriter::Next()
{
    // A value right after its key stays on the key's line with no comma.
    if (FAfterKey) {
        FAfterKey = false;
        return;
    }
    // A top-level value needs no comma or indent.
    if (FEmpty.empty())
        return;
    if (!FEmpty.back())
        FOut << ',';
    FEmpty.back() = false;
    Indent();
}

void TJsonWriter::Indent()
{
    // Two spaces per open container: inside two levels, members are indented four spaces.
    FOut << '\n' << std::string(2 * FEmpty.size(), ' ');
}

void TJsonWriter::Quote(std::string_view Text)
{
    FOut << '"';
    while (!Text.empty()) {
        const char C = Text.front();
        if (static_cast<unsigned char>(C) >= 0x80) {
            const size_t Length = Utf8CharacterLength(Text);
            if (Length == 0)
                FOut << "\\uFFFD";
            else
                FOut << Text.substr(0, Length);
            Text.remove_prefix(Length == 0 ? 1 : Length);
            continue;
        }
        Text.remove_prefix(1);
        switch (C) {
        case '"':
            FOut << "\\\"";
            break;
        case '\\':
            FOut << "\\\\";
            break;
        case '\n':
            FOut << "\\n";
            break;
        case '\t':
            FOut << "\\t";
            break;
        default:
            if (static_cast<unsigned char>(C) < 0x20) {
                char Escape[8];
                std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned char>(C));
                FOut << Escape;
            } else {
                FOut << C;
            }
        }
    }
    FOut << '"';
}
