#pragma once
// A core template in a language chosen by the caller, whichever language the
// program speaks: the editor numbers new objects past default names made in
// the other language.

#include "translations/Language.h"

std::string TranslateTemplateInto(TLanguage Language, const TTemplate &Template);
