#pragma once
// The program's own help window: shows the topics of a compiled HTML Help file,
// with every page, picture and stylesheet read from the archive itself.

#include "desktop/ChmFile.h"

#include <QTextBrowser>
#include <QWidget>

class QAction;

// A browser whose resources come from one CHM archive ("chm:/path" URLs).
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget *Parent = nullptr);

    TChmFile &Archive() { return FArchive; }
    QVariant loadResource(int Type, const QUrl &Name) override;

    static QUrl TopicUrl(const QString &Path);

private:
    void FollowLink(const QUrl &Link);

    TChmFile FArchive;
};

class THelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit THelpViewer(QWidget *Parent = nullptr);

    // False when the archive cannot be opened; the window then shows why.
    bool OpenFile(const QString &FileName);
    // Shows Path ("/page.htm#anchor") of the open archive, or a short note
    // when the archive lacks it; raises the window.
    void ShowTopic(const QString &Path);
    void ShowMissingTopic(const QString &What);
    void ShowHome();

    THelpBrowser *Browser() const { return FBrowser; }
    QString CurrentTopic() const;

private:
    void UpdateCaption();
    void Present();

    THelpBrowser *FBrowser;
    QAction *FBack;
    QAction *FForward;
    QAction *FHome;
    QAction *FClose;
    bool FShowingNote = false;
};
