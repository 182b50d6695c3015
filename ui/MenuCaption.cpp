#include "ui/MenuCaption.h"

QString MenuCaption(const QString &Text)
{
    return QString(Text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString MenuCaption(const std::string &Name)
{
    return MenuCaption(QString::fromStdString(Name));
}
