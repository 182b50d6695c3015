/*
 * Doubles every "&" in user text so menu captions show it literally, and marks an access key
 * before the first matching letter of a caption.
 */
#include "ui/MenuCaption.h"

QString MenuCaption(const QString &Text)
{
    return QString(Text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString MenuCaption(const std::string &Name)
{
    return MenuCaption(QString::fromStdString(Name));
}

QString WithAccessKey(const QString &Caption, QChar Key)
{
    const qsizetype At = Caption.indexOf(Key, 0, Qt::CaseInsensitive);
    if (At < 0)
        return Caption;
    // For "Цикл" and 'ц', At is 0 and the result is "&Цикл".
    return Caption.left(At) + QLatin1Char('&') + Caption.mid(At);
}
