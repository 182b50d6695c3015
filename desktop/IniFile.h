#pragma once
// A small INI file of our own: sections and keys stay in file order, values are
// read exactly as written (no escapes, no lists), section and key names match
// whatever their letter case (as INI readers do; a name keeps the spelling it
// has in the file), and comments and lines we do not change are written back
// as they were.
// QSettings would sort the keys and interpret backslashes and commas.
// Written in UTF-8; a file in the Windows Cyrillic code page is read as such.

#include <QString>
#include <QStringList>

#include <vector>

#include "model/Errors.h"

// Raised when the INI file cannot be written, or a text cannot be stored in it.
class EIniFileError : public Exception {
public:
    using Exception::Exception;
};

class TIniFile {
public:
    // Reads the file; a missing file reads as empty.
    explicit TIniFile(const QString &FileName);

    QString FileName() const { return FFileName; }

    QStringList Sections() const;
    bool SectionExists(const QString &Section) const;
    // Key names of the section in file order; a repeated key is listed once.
    QStringList Keys(const QString &Section) const;
    bool KeyExists(const QString &Section, const QString &Key) const;

    QString ReadString(const QString &Section, const QString &Key,
                       const QString &Default = QString()) const;
    // Default when the key is missing or its value is not a decimal integer.
    int ReadInteger(const QString &Section, const QString &Key, int Default) const;

    // Changes the first occurrence of the key, or appends it to the section
    // (creating the section at the end of the file). Raises EIniFileError for a
    // line break or a name that would read back as something else.
    void WriteString(const QString &Section, const QString &Key, const QString &Value);
    void WriteInteger(const QString &Section, const QString &Key, int Value);
    void EraseSection(const QString &Section);
    void DeleteKey(const QString &Section, const QString &Key);

    // Writes the whole file through a temporary file and a rename, so a failure
    // leaves the old file intact. Raises EIniFileError "Unable to write to %s".
    void UpdateFile();

private:
    struct TLine {
        QString Key;   // empty for a comment or blank line
        QString Value;
        QString Raw;   // the line as read, reused while the entry is unchanged
    };
    struct TSection {
        QString Name;
        QString Header;  // the header line as read
        std::vector<TLine> Lines;
    };

    const TSection *FindSection(const QString &Section) const;
    TSection *FindSection(const QString &Section);
    const TLine *FindLine(const QString &Section, const QString &Key) const;
    void Parse(const QString &Text);
    QByteArray Compose() const;

    QString FFileName;
    bool FReadFailed = false;  // an existing file that could not be read is never overwritten
    std::vector<TLine> FPreamble;  // lines before the first section
    std::vector<TSection> FSections;
};

// Where the program keeps its settings: the user's configuration folder
// (XDG_CONFIG_HOME, or ~/.config) for a program installed under InstallPrefix
// (the prefix it was built for, by default), so an installed program never
// writes into its installation; otherwise, run from a build folder, the
// executable's path with ".ini" when that folder is writable. ExePath defaults
// to the running executable.
QString IniFilePath(const QString &ExePath = QString(), const QString &InstallPrefix = QString());
