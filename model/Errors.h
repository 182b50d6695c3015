#pragma once
// The exception family of the plan model and of the readers built on it.

#include <stdexcept>
#include <string>

// Common base of every error the model and the file readers raise; carries the
// message that the editor shows to the user unchanged.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &Message) : std::runtime_error(Message) {}
};

// A position outside a list: "List index out of bounds (%d)".
class EListError : public Exception {
public:
    explicit EListError(long long Index);
    long long Index() const { return FIndex; }

private:
    long long FIndex;
};

// A text or a number that cannot be turned into a value (times, dates, integers).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void ThrowListIndex(long long Index);

// Throws EListError unless 0 <= Index < Count. Inline: walks over whole
// projects check every index they read.
inline void CheckListIndex(long long Index, long long Count)
{
    if (Index < 0 || Index >= Count) [[unlikely]]
        ThrowListIndex(Index);
}
