#include "model/Errors.h"

EListError::EListError(long long Index)
    : Exception(TText(LUMIVAR_TEXT("Errors", "List index out of bounds (%1)"),
                      {std::to_string(Index)})),
      FIndex(Index)
{
}

void ThrowListIndex(long long Index)
{
    throw EListError(Index);
}

void ThrowInvalidTime()
{
    throw EConvertError(LUMIVAR_TEXT("Errors", "Invalid argument to time encode"));
}

void ThrowInvalidDate()
{
    throw EConvertError(LUMIVAR_TEXT("Errors", "Invalid argument to date encode"));
}
