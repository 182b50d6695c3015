// The controller's own names (Ф1…Ф12, and the built-in cycles ЛУ, ЖМ and ОС)
// stay as they are in both languages; where the user meets them in the window
// a tooltip says what they stand for, in the window's language.

#include "PageWindowFixture.h"

#include "files/ProjectFile.h"
#include "translations/QtLanguage.h"
#include "ui/pages/CyclesPage.h"
#include "ui/pages/DayPlansPage.h"


class ControllerNamesHintTest : public QObject {
    Q_OBJECT

private:
    TPageWindowFixture F;

    TVirtualTree *Tree(int Page) const
    {
        return Page == 0 ? F.Form->CyclesPage().View() : F.Form->DayPlansPage().View();
    }

private slots:
    // «Утро» runs Ф1 and Ф12; «Будни» switches to ЛУ, ЖМ, ОС and «Утро».
    void initTestCase()
    {
        F.Start(0);
        TSemaphoreObject Saved;
        TCycle *Morning = Saved.NewCycle();
        Morning->SetName("Утро");
        Morning->AddPhase(1)->SetDuration(20);
        Morning->AddPhase(12)->SetDuration(30);
        TDayPlan *Plan = Saved.NewDayPlan();
        Plan->SetName("Будни");
        Plan->AddItem(Saved.GetCycle(0), TTimeOfDay::Encode(0, 0));
        Plan->AddItem(Saved.GetCycle(1), TTimeOfDay::Encode(1, 0));
        Plan->AddItem(Saved.GetCycle(2), TTimeOfDay::Encode(2, 0));
        Plan->AddItem(Morning, TTimeOfDay::Encode(6, 0));
        const QString FileName = F.Dir.filePath(QStringLiteral("names.ypp"));
        SaveProject(Saved, QFile::encodeName(FileName).toStdString());
        F.Form->LoadProject(FileName);
    }

    void cleanupTestCase()
    {
        InstallTranslations(qApp, TLanguage::Russian);
        F.Stop();
    }

    void hint_data()
    {
        QTest::addColumn<bool>("English");
        QTest::addColumn<int>("Page");
        QTest::addColumn<int>("Row");
        QTest::addColumn<QString>("Hint");
        const auto Rows = [](bool English, const char *Language) {
            const auto Row = [&](const char *Name, int Page, int Index, const char *Russian,
                                 const char *InEnglish) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QString::fromLatin1(Language), QString::fromUtf8(Name))))
                    << English << Page << Index
                    << QString::fromUtf8(English ? InEnglish : Russian);
            };
            Row("Ф1", 0, 0, "Ф1 — фаза 1 контроллера", "Ф1 — controller phase 1");
            Row("Ф12", 0, 1, "Ф12 — фаза 12 контроллера", "Ф12 — controller phase 12");
            Row("ЛУ", 1, 0, "ЛУ — встроенный цикл: локальное управление",
                "ЛУ — built-in cycle: local control");
            Row("ЖМ", 1, 1, "ЖМ — встроенный цикл: жёлтое мигание",
                "ЖМ — built-in cycle: yellow blinking");
            Row("ОС", 1, 2, "ОС — встроенный цикл: отключение светофора, все сигналы выключены",
                "ОС — built-in cycle: all signals off");
            // A user's cycle is named by the user: nothing to explain.
            Row("user cycle", 1, 3, "", "");
        };
        Rows(false, "Russian");
        Rows(true, "English");
    }

    // The name's own cell of a phase or a switch point, hovered.
    void hint()
    {
        QFETCH(bool, English);
        QFETCH(int, Page);
        QFETCH(int, Row);
        QFETCH(QString, Hint);
        InstallTranslations(qApp, English ? TLanguage::English : TLanguage::Russian);
        F.Form->findChild<QTabWidget *>(QStringLiteral("pgcPages"))->setCurrentIndex(Page);
        TVirtualTree *View = Tree(Page);
        View->expandAll();
        TVirtualNode *Node = View->Child(View->Child(nullptr, 0), Row);
        QVERIFY(Node);

        QCOMPARE(F.HoverTip(View, Node, 1), Hint);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Choosing a switch point's cycle, the built-in ones say what they are.
    void cyclePickList()
    {
        InstallTranslations(qApp, TLanguage::English);
        auto *Menu = F.Form->findChild<QMenu *>(QStringLiteral("popupPickCycle"));
        QVERIFY(Menu);
        emit Menu->aboutToShow();
        QVERIFY(Menu->toolTipsVisible());
        QStringList Tips;
        for (QAction *Item : Menu->actions())
            Tips << Item->toolTip();
        QCOMPARE(Tips, (QStringList{"ЛУ — built-in cycle: local control",
                                    "ЖМ — built-in cycle: yellow blinking",
                                    "ОС — built-in cycle: all signals off", "Утро"}));
    }
};

QTEST_MAIN(ControllerNamesHintTest)
#include "ControllerNamesHintTest.moc"
