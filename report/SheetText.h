#pragma once
// The sheet's own texts: Russian sources translated in the context
// "TimingSheet", so that an English interface prints an English sheet.

#include <QCoreApplication>
#include <QString>

#include <string>

class TimingSheet {
    Q_DECLARE_TR_FUNCTIONS(TimingSheet)
};

// «Name», as the sheet quotes the names of cycles and plans.
inline QString QuotedName(const std::string &Name)
{
    return QStringLiteral("«%1»").arg(QString::fromStdString(Name));
}
