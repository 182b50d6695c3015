// How a command with --json reports a file it could not read.
#include "Command.h"

#include "JsonWriter.h"
#include "files/FileErrors.h"

#include <iostream>
#include <new>

namespace {

// The tests run in order, so an error matching more than one type takes the first kind listed.
// Anything unmatched is "internal".
const char *KindOf(const std::exception &Error)
{
    if (dynamic_cast<const EFileAccessError *>(&Error))
        return "unreadable";
    if (dynamic_cast<const Exception *>(&Error))
        return "invalid";
    if (dynamic_cast<const std::bad_alloc *>(&Error))
        return "out-of-memory";
    return "internal";
}

} // namespace

void ReportReadError(const std::exception &Error, const std::string &FileName, bool Json)
{
    // The plain message goes to stderr in either mode. With --json the same error is also written
    // to stdout as a JSON object.
    ReportException(Error);
    if (!Json)
        return;
    TJsonWriter J(std::cout);
    J.BeginObject().Key("error").BeginObject();
    J.Key("kind").String(KindOf(Error)).Key("message").String(ErrorText(Error));
    J.FileName("file", FileName).EndObject().EndObject();
}
