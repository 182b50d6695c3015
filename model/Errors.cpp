#include "model/Errors.h"

EListError::EListError(long long Index)
    : Exception("List index out of bounds (" + std::to_string(Index) + ")"), FIndex(Index)
{
}

void CheckListIndex(long long Index, long long Count)
{
    if (Index < 0 || Index >= Count)
        throw EListError(Index);
}
