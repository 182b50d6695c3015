#pragma once
// Menu captions. Every menu item made from the user's own text (a file name,
// the name of a cycle, day plan or week plan) goes through MenuCaption: a "&"
// in it would otherwise mark an access key and vanish from the caption.

#include <QString>

#include <string>

QString MenuCaption(const QString &Text);
QString MenuCaption(const std::string &Name);

// Caption with an access key marked on the first Key in it (either case);
// unchanged when it has none.
QString WithAccessKey(const QString &Caption, QChar Key);
