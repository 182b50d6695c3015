#include "model/Errors.h"

EListError::EListError(long long Index)
    : Exception("List index out of bounds (" + std::to_string(Index) + ")"), FIndex(Index)
{
}

void ThrowListIndex(long long Index)
{
    throw EListError(Index);
}
