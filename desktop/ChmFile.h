#pragma once
// Read-only access to a compiled HTML Help archive through chmlib: the objects
// it holds, its default topic and the topics its context numbers map to.

#include <QByteArray>
#include <QString>

#include <optional>

struct chmFile;

class TChmFile {
public:
    TChmFile() = default;
    explicit TChmFile(const QString &FileName);
    ~TChmFile();
    TChmFile(const TChmFile &) = delete;
    TChmFile &operator=(const TChmFile &) = delete;

    // Closes any open archive first; false when chmlib cannot open the file.
    bool Open(const QString &FileName);
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }
    QString FileName() const { return FFileName; }

    // Path inside the archive, with or without the leading "/" (lookups are
    // case-insensitive); nothing when the object is missing or unreadable.
    std::optional<QByteArray> Object(const QString &Path) const;

    // "/page.htm" style paths; empty when the archive does not say.
    QString DefaultTopic() const;
    QString Title() const;
    QString TopicForContext(quint32 Context) const;

private:
    std::optional<QByteArray> SystemRecord(quint16 Code) const;
    QString ArchivePathFor(const QString &BuildPath) const;

    chmFile *FHandle = nullptr;
    QString FFileName;
};
