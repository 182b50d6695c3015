#pragma once
// JSON for the companion's --json: written to a stream as it is built, with the
// commas, the indentation and the escapes in place. Texts are UTF-8; a byte that
// is not part of a valid UTF-8 character (a file name from an older system) is
// written as \uFFFD, so that the output always parses.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class TJsonWriter {
public:
    explicit TJsonWriter(std::ostream &Out) : FOut(Out) {}

    TJsonWriter &BeginObject() { return Open('{'); }
    TJsonWriter &EndObject() { return Close('}'); }
    TJsonWriter &BeginArray() { return Open('['); }
    TJsonWriter &EndArray() { return Close(']'); }
    // The name of the next member of the object being written.
    TJsonWriter &Key(std::string_view Name);
    TJsonWriter &String(std::string_view Text);
    // A file name as Key, and when it is not valid UTF-8 its exact bytes as well,
    // as Key + "_bytes": percent-escaped, each byte that is not part of a valid
    // UTF-8 character and each "%" as %XX, everything else as it is.
    TJsonWriter &FileName(std::string_view Key, std::string_view Name);
    TJsonWriter &Number(long long Value);
    TJsonWriter &Bool(bool Value);
    TJsonWriter &Null();

private:
    TJsonWriter &Open(char Bracket);
    TJsonWriter &Close(char Bracket);
    // Before a value: the comma and new line it needs, unless a key stands before it.
    void Next();
    void Indent();
    void Quote(std::string_view Text);

    std::ostream &FOut;
    std::vector<bool> FEmpty; // per open bracket: nothing written in it yet
    bool FAfterKey = false;
};
