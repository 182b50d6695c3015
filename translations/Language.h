#pragma once
// The language the programs speak: Russian (the source language) or English.
// Plain C++ so that the companion's code stays free of Qt headers; the Qt side
// lives in Language.cpp.

#include "model/Translatable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class TLanguage { Russian, English };

// Reads one environment variable; nullptr or "" when it is not set.
using TEnvironment = std::function<const char *(const char *Name)>;

// The language the desktop asks for, as gettext programs read it: the first
// entry of LANGUAGE that names a language we speak, else the locale of LC_ALL,
// LC_MESSAGES or LANG (the first that is set). English only when that names
// English; anything else, C and POSIX included, and nothing set, is Russian.
TLanguage LanguageFromEnvironment(const TEnvironment &Environment);

// "ru" or "en" (as given to --lang); nothing for any other word.
std::optional<TLanguage> LanguageFromName(std::string_view Name);

// Takes "--lang ru|en" (or "--lang=ru|en") out of the command line, so that the
// rest of the program never sees it, and says which language to speak: the
// option's, else the environment's. Error gets the reason when the option is
// wrong (then the environment's language is returned).
TLanguage TakeLanguageOption(int &Argc, char **Argv, const TEnvironment &Environment,
                             std::string &Error);

// The process environment.
const char *ProcessEnvironment(const char *Name);

// Loads the program's own translation for Language into this process (the
// companion's messages); Russian needs none.
void LoadTranslation(TLanguage Language);

// Source (Russian, UTF-8) in the loaded language, UTF-8. Also the marker by
// which lupdate finds the companion's texts.
std::string TranslateText(const char *Context, const char *Source);

// A core text in the loaded language, UTF-8.
std::string Translated(const TText &Text);
// One template of the core in the loaded language, as TText::Render takes it.
std::string TranslateTemplate(const TTemplate &Template);
