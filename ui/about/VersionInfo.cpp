/*
 * Parses JSON version data once into fixed numbers, translation pairs and string tables, then
 * answers resource-style path queries from them. Data that fails to parse, or is not an object,
 * leaves the instance empty. A valid object clears the empty flag even when none of its parts are
 * present. Each query checks its path first and returns nothing on a mismatch, so a wrong path and
 * absent data look the same to a caller.
 */
#include "ui/about/VersionInfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString StringFileInfo = QStringLiteral("\\StringFileInfo\\");

// Accepts only a JSON number holding a whole value in 0..4294967295, so 65536.5, -1, a string or a
// missing value all give nothing.
std::optional<quint32> Dword(const QJsonValue &Value)
{
    double Number = Value.toDouble(-1);
    if (!Value.isDouble() || Number < 0 || Number > 4294967295.0 || Number != qint64(Number))
        return std::nullopt;
    return quint32(Number);
}

} // namespace

TVersionInfo::TVersionInfo(const QByteArray &Data)
{
    QJsonParseError Error;
    QJsonDocument Document = QJsonDocument::fromJson(Data, &Error);
    if (Error.error != QJsonParseError::NoError || !Document.isObject())
        return;
    FEmpty = false;
    QJsonObject Root = Document.object();

    if (Root.value(QStringLiteral("FixedFileInfo")).isObject()) {
        QJsonObject Fixed = Root.value(QStringLiteral("FixedFileInfo")).toObject();
        auto Ms = Dword(Fixed.value(QStringLiteral("FileVersionMS")));
        auto Ls = Dword(Fixed.value(QStringLiteral("FileVersionLS")));
        // The fixed part exists only when both file version halves are valid; an invalid or
        // missing product half becomes 0.
        if (Ms && Ls) {
            auto Product = [&](const char *Key) {
                return Dword(Fixed.value(QLatin1String(Key))).value_or(0);
            };
            FFixed = TFixedFileInfo{*Ms, *Ls, Product("ProductVersionMS"),
                                    Product("ProductVersionLS")};
        }
    }

    QJsonValue Table = Root.value(QStringLiteral("VarFileInfo")).toObject()
                           .value(QStringLiteral("Translation"));
    if (Table.isArray()) {
        QList<TTranslation> Translations;
        for (const QJsonValue &Pair : Table.toArray()) {
            QJsonArray Entry = Pair.toArray();
            auto Language = Dword(Entry.at(0));
            auto CodePage = Dword(Entry.at(1));
            // A pair is kept only if it has exactly two elements and each fits 16 bits. Other
            // pairs are dropped silently, so an array of bad pairs yields an empty list rather
            // than none.
            if (Entry.size() == 2 && Language && CodePage && *Language <= 0xFFFF
                && *CodePage <= 0xFFFF)
                Translations.append({quint16(*Language), quint16(*CodePage)});
        }
        FTranslations = Translations;
    }

    QJsonObject Tables = Root.value(QStringLiteral("StringFileInfo")).toObject();
    for (auto It = Tables.begin(); It != Tables.end(); ++It) {
        QList<std::pair<QString, QString>> Values;
        QJsonObject Entries = It.value().toObject();
        for (auto Value = Entries.begin(); Value != Entries.end(); ++Value)
            if (Value.value().isString())
                Values.append({Value.key(), Value.value().toString()});
        // Table names are stored upper-cased and QueryString upper-cases the requested name, so
        // "041904e3" matches "041904E3"; keys are compared case-insensitively instead.
        FStrings.append({It.key().toUpper(), Values});
    }
}

TVersionInfo TVersionInfo::Program()
{
    QFile File(QStringLiteral(":/about/version.json"));
    if (!File.open(QIODevice::ReadOnly))
        return TVersionInfo();
    return TVersionInfo(File.readAll());
}

std::optional<QList<TTranslation>> TVersionInfo::QueryTranslations(const QString &SubBlock) const
{
    if (SubBlock.compare(QStringLiteral("\\VarFileInfo\\Translation"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return FTranslations;
}

std::optional<QString> TVersionInfo::QueryString(const QString &SubBlock) const
{
    if (!SubBlock.startsWith(StringFileInfo, Qt::CaseInsensitive))
        return std::nullopt;
    QString Rest = SubBlock.mid(StringFileInfo.size());
    qsizetype Slash = Rest.indexOf(QLatin1Char('\\'));
    if (Slash < 0)
        return std::nullopt;
    // For "\StringFileInfo\041904E3\FileVersion" this gives table 041904E3 and key FileVersion; a
    // path with no second backslash has already returned nothing.
    QString TableName = Rest.left(Slash).toUpper();
    QString Key = Rest.mid(Slash + 1);
    for (const auto &[Name, Values] : FStrings) {
        if (Name != TableName)
            continue;
        for (const auto &[ValueKey, Value] : Values)
            if (ValueKey.compare(Key, Qt::CaseInsensitive) == 0)
                return Value;
    }
    return std::nullopt;
}

std::optional<TFixedFileInfo> TVersionInfo::QueryFixed(const QString &SubBlock) const
{
    if (SubBlock != QStringLiteral("\\"))
        return std::nullopt;
    return FFixed;
}
