#pragma once
// Text of a comparison of two programmes, each kind of text built in one
// function here, for the companion and the window alike, to be put into the
// reader's language where it is shown.

#include "model/Effect.h"
#include "model/Structure.h"
#include "model/Translatable.h"

#include <string>

// "«a.ypp» (проект) → «b.yp1» (прошивка)"
TText ComparisonTitle(const std::string &FileA, bool ImageA, const std::string &FileB, bool ImageB);

// "изменений в работе нет"
TText NoEffectText();
// The line above the effect's runs: "На перекрёстке меняется:" and the like, or
// "На перекрёстке: изменений в работе нет".
TText EffectTitle(const TEffect &Effect);
// The line above the common year's own runs, when it has any.
TText CommonYearTitle();

// "06:30", "24:00" for a minute of the day, 0 to 1440.
std::string MinuteText(int Minute);
// "Пн–Пт, Вс", "все дни"
TText WeekDaysText(TWeekDays Days);
// "весь год, Сб", "01–14 июня, Пн–Пт", "29 февраля, Вт"
TText RunDaysText(const TEffectRun &Run);
// What a cycle's text shows besides its name and length.
struct TCycleDetail {
    bool Phases = false;
    bool Offset = false;
};
// A cycle as a window shows it: "«Утро» (65 с)", with details "«Утро» (65 с:
// Ф1 30 с, Ф2 35 с; смещение 5 с)", a cycle without a name (an image's) always
// with its phases and offset; "не определено (...)" when nothing is.
TText EffectCycleText(const TEffectCycle &Cycle, TCycleDetail Detail = {});
// "06:30–10:00: «Утро» (65 с) → «День» (50 с)"; where the two would read the
// same, each shows the phases or the offset that tell them apart.
TText EffectWindowText(const TEffectWindow &Window);

// "изменений нет"
TText NoStructureChangesText();
// Why there is no structure to compare when a side is an image.
TText StructureNotComparedText();
// The line above the structure's changes: "Структура:", or with the two texts above.
TText StructureTitle(bool Compared, bool Empty);
// "цикл «Утро»", "добавлен суточный план «Праздник»", "годовой план"
TText ChangeTitle(const TStructureChange &Change);
// "смещение: 5 с → 10 с", "переключение 06:30 → 06:45: «Утро»"
TText FieldText(const TFieldChange &Field);
// "цикл", "суточный план", ...
TText ObjectKindText(TObjectKind Kind);
