/*
 * Raises the model's errors with texts for the user. EListError puts the offending index into its
 * message as %1 and also keeps it for Index(); the other two report a time of day or a date that
 * cannot exist.
 */
#include "model/Errors.h"

EListError::EListError(long long Index)
    : Exception(TText(LUMIVAR_TEXT("Errors", "Позиция %1 вне списка"), {std::to_string(Index)})),
      FIndex(Index)
{
}

void ThrowListIndex(long long Index)
{
    throw EListError(Index);
}

void ThrowInvalidTime()
{
    throw EConvertError(LUMIVAR_TEXT("Errors", "Такого времени суток нет: часы — от 00 до 23, "
                                               "минуты — от 00 до 59"));
}

void ThrowInvalidDate()
{
    throw EConvertError(LUMIVAR_TEXT("Errors", "Такой даты нет: месяц — от 1 до 12, день — от 1 "
                                               "до числа дней месяца"));
}
