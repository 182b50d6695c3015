#pragma once
// The exception family of the plan model and of the readers built on it.

#include "model/Translatable.h"

#include <stdexcept>
#include <string>

// Common base of every error the model and the file readers raise. The message
// is a text for the user: what() is its Russian words, Message() the text
// itself, to be put into the language of the place that shows it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const TText &Message)
        : std::runtime_error(Message.Russian()), FMessage(Message)
    {
    }
    const TText &Message() const { return FMessage; }

protected:
    // For a class that tells more than its base (a place appended); it answers
    // what() itself.
    void SetMessage(TText Message) { FMessage = std::move(Message); }

private:
    TText FMessage;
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
// EConvertError for a time of day or a date that does not exist.
[[noreturn]] void ThrowInvalidTime();
[[noreturn]] void ThrowInvalidDate();

// Throws EListError unless 0 <= Index < Count. Inline: walks over whole
// projects check every index they read.
inline void CheckListIndex(long long Index, long long Count)
{
    if (Index < 0 || Index >= Count) [[unlikely]]
        ThrowListIndex(Index);
}
