#pragma once
// The core speaks Russian and has no Qt: LUMIVAR_TEXT(Context, Text) is just
// Text, and marks it for lupdate (as QT_TRANSLATE_NOOP) so that the English
// translation can hold it. The window and the companion translate it where
// they show it.

#define LUMIVAR_TEXT(Context, Text) Text
