/*
 * Picks the interface language from a --lang option or the environment and translates Russian
 * source texts into English. The chosen language is kept in GCurrent, and the English texts come
 * from a translator that lives as long as the process. LoadOwn is the only code that changes
 * GCurrent, so TranslateText and InterfaceLocale follow whichever of LoadTranslation or
 * InstallTranslations ran last. InstallTranslations also swaps the translators registered with Qt
 * and sets the default QLocale.
 */
#include "translations/Language.h"
#include "translations/QtLanguage.h"
#include "translations/TranslateInto.h"

#include "model/Errors.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The language of a locale or LANGUAGE entry ("en_US.UTF-8", "ru", "C").
std::string_view LanguageCode(std::string_view Locale)
{
    // When none of "_.@" occurs, find_first_of gives npos and the whole text is kept, so
    // "en_US.UTF-8" gives "en" while "C" stays "C".
    return Locale.substr(0, Locale.find_first_of("_.@"));
}

// Returns nothing for any language not spoken here, so the LANGUAGE scan moves on to its next
// entry.
std::optional<TLanguage> SpokenLanguage(std::string_view Locale)
{
    const std::string_view Code = LanguageCode(Locale);
    if (Code == "en")
        return TLanguage::English;
    if (Code == "ru")
        return TLanguage::Russian;
    return std::nullopt;
}

TLanguage GCurrent = TLanguage::Russian;

QTranslator &OwnTranslator()
{
    static QTranslator Translator;
    return Translator;
}

// GCurrent changes even if the load fails. Russian never loads anything, and an English table
// loaded earlier stays loaded, which is why TranslateText checks GCurrent first.
bool LoadOwn(TLanguage Language)
{
    GCurrent = Language;
    if (Language == TLanguage::Russian)
        return true;
    return OwnTranslator().load(QStringLiteral(":/translations/lumivar_en.qm"));
}

} // namespace

TLanguage LanguageFromEnvironment(const TEnvironment &Environment)
{
    // An unset variable reads as an empty view, so unset and empty count the same.
    const auto Value = [&](const char *Name) {
        const char *Text = Environment(Name);
        return std::string_view(Text ? Text : "");
    };
    std::string_view List = Value("LANGUAGE");
    // With LANGUAGE "fr:en:ru", "fr" is skipped and English is returned; empty entries such as
    // those in "::en" are skipped the same way.
    while (!List.empty()) {
        const size_t Colon = List.find(':');
        if (const auto Found = SpokenLanguage(List.substr(0, Colon)))
            return *Found;
        List = Colon == std::string_view::npos ? std::string_view() : List.substr(Colon + 1);
    }
    // The first variable that is set decides, even when it names an unspoken language:
    // LC_ALL=fr_FR with LANG=en_US gives Russian.
    for (const char *Name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view Locale = Value(Name);
        if (!Locale.empty())
            return SpokenLanguage(Locale).value_or(TLanguage::Russian);
    }
    return TLanguage::Russian;
}

std::optional<TLanguage> LanguageFromName(std::string_view Name)
{
    if (Name == "ru")
        return TLanguage::Russian;
    if (Name == "en")
        return TLanguage::English;
    return std::nullopt;
}

TLanguage TakeLanguageOption(int &Argc, char **Argv, const TEnvironment &Environment,
                             std::string &Error)
{
    std::optional<TLanguage> Chosen;
    // Starts at 1 so that the program name in Argv[0] stays in place.
    int Kept = 1;
    for (int Index = 1; Index < Argc; ++Index) {
        const std::string_view Word = Argv[Index];
        std::optional<std::string_view> Name;
        if (Word == "--lang") {
            // When "--lang" is the last word, the name is empty, which LanguageFromName rejects,
            // so Error is set.
            Name = Index + 1 < Argc ? std::string_view(Argv[++Index]) : std::string_view();
        } else if (Word.rfind("--lang=", 0) == 0) {
            // 7 is the length of "--lang=".
            Name = Word.substr(7);
        } else {
            Argv[Kept++] = Argv[Index];
            continue;
        }
        // A later option replaces an earlier one, but Error is never cleared. So "--lang xx --lang
        // en" still returns the environment's language.
        Chosen = LanguageFromName(*Name);
        if (!Chosen)
            Error = "--lang " + std::string(*Name) + " (ru | en)";
    }
    Argc = Kept;
    // Kept never exceeds the original Argc, so this writes into the slot that already held argv's
    // terminating null.
    Argv[Argc] = nullptr;
    return Chosen && Error.empty() ? *Chosen : LanguageFromEnvironment(Environment);
}

const char *ProcessEnvironment(const char *Name)
{
    return std::getenv(Name);
}

void LoadTranslation(TLanguage Language)
{
    LoadOwn(Language);
}

std::string TranslateText(const char *Context, const char *Source)
{
    if (GCurrent == TLanguage::Russian || OwnTranslator().isEmpty())
        return Source;
    const QString Text = OwnTranslator().translate(Context, Source);
    // An empty translation means the text has none, so the source is returned.
    return Text.isEmpty() ? std::string(Source) : Text.toStdString();
}

std::string TranslateTemplate(const TTemplate &Template)
{
    return TranslateText(Template.Context, Template.Text);
}

std::string TranslateTemplateInto(TLanguage Language, const TTemplate &Template)
{
    if (Language == TLanguage::Russian)
        return Template.Text;
    // This translator is separate from the loaded one, so it can translate into English whatever
    // the current language is. While it stays empty, each call retries the load.
    static QTranslator English;
    if (English.isEmpty() && !English.load(QStringLiteral(":/translations/lumivar_en.qm")))
        return Template.Text;
    const QString Text = English.translate(Template.Context, Template.Text);
    return Text.isEmpty() ? std::string(Template.Text) : Text.toStdString();
}

std::string Translated(const TText &Text)
{
    return Text.Render(TranslateTemplate);
}

QString CoreText(const TText &Text)
{
    return QString::fromStdString(Translated(Text));
}

QString ErrorMessage(std::exception_ptr Error)
{
    // Rethrowing lets the catch clauses sort the error by type. bad_alloc must come before
    // std::exception, from which it derives, or it would lose its translated text.
    try {
        std::rethrow_exception(Error);
    } catch (const Exception &E) {
        return CoreText(E.Message());
    } catch (const std::bad_alloc &) {
        return QCoreApplication::translate("ErrorReport", "Недостаточно памяти");
    } catch (const std::exception &E) {
        return QString::fromStdString(E.what());
    } catch (...) {
        return QCoreApplication::translate("ErrorReport", "Неизвестная ошибка");
    }
}

bool InstallTranslations(QCoreApplication *, TLanguage Language)
{
    // Both translators live as long as the process, so that a language can be
    // put in place again (the tests walk the window in both).
    static QTranslator QtRussian;
    // Both translators are removed first, so switching languages never leaves two installed at
    // once.
    QCoreApplication::removeTranslator(&OwnTranslator());
    QCoreApplication::removeTranslator(&QtRussian);
    const bool Loaded = LoadOwn(Language);
    if (Language == TLanguage::English) {
        // An English system locale such as en_GB is kept; any other system locale is replaced by
        // en_US.
        QLocale::setDefault(QLocale::system().language() == QLocale::English
                                ? QLocale::system()
                                : QLocale(QLocale::English, QLocale::UnitedStates));
        return Loaded && QCoreApplication::installTranslator(&OwnTranslator());
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // qtbase_ru is loaded only while the translator is empty, so installing Russian a second time
    // reuses the table.
    return (!QtRussian.isEmpty() ||
            QtRussian.load(QStringLiteral("qtbase_ru"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) &&
           QCoreApplication::installTranslator(&QtRussian);
}

TLanguage CurrentLanguage()
{
    return GCurrent;
}

QLocale InterfaceLocale()
{
    // For English this is the default locale that InstallTranslations set.
    return GCurrent == TLanguage::Russian ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale();
}
