// The week plans page's item model over the document alone: after every
// command, its undo and its redo, and along random edits, the model passes
// Qt's model tester, shows the project row by row and cell by cell, and has
// announced every change, so that a view keeping what it was told stays true.

#include "ModelCommandRuns.h"
#include "ModelShadow.h"

#include "ui/ImageLists.h"
#include "ui/models/WeekPlansModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QTest>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

enum { ColLock = TWeekPlansModel::ColLock, ColName = TWeekPlansModel::ColName };
enum { ColDayPlan = TWeekPlansModel::ColDayPlan };

} // namespace

class WeekPlansModelTest : public QObject {
    Q_OBJECT

private:
    TImageLists FImages;
    std::unique_ptr<TProjectDocument> FDocument;
    std::unique_ptr<TWeekPlansModel> FModel;
    std::unique_ptr<QAbstractItemModelTester> FTester;
    std::unique_ptr<TShadow> FShadow;
    std::unique_ptr<QTreeView> FView;

    const TSemaphoreObject &Project() const { return FDocument->Project(); }
    TWeekPlansModel &Model() const { return *FModel; }

    // Every row and cell is the project's, and every change was announced.
    void CheckMirrorsProject() const
    {
        QCOMPARE(Model().rowCount(), Project().WeekPlanCount());
        for (int Plan = 0; Plan < Project().WeekPlanCount(); ++Plan) {
            const TWeekPlan *WeekPlan = Project().GetWeekPlan(Plan);
            const QModelIndex Row = Model().index(Plan, ColName);
            QCOMPARE(Row.data().toString(), QString::fromStdString(WeekPlan->Name()));
            QCOMPARE(Row.data(Qt::EditRole), Row.data());
            QCOMPARE(Row.siblingAtColumn(ColLock).data(Qt::DecorationRole).isValid(),
                     WeekPlan->UsageCount() > 0);
            QCOMPARE(Model().rowCount(Row.siblingAtColumn(0)), DaysInWeek);
            QCOMPARE(Model().rowCount(Row), 0);
            for (int Day = 0; Day < DaysInWeek; ++Day) {
                const QModelIndex DayRow = Model().index(Day, ColDayPlan, Row.siblingAtColumn(0));
                const TDayPlan *DayPlan = WeekPlan->GetDay(Day);
                QCOMPARE(DayRow.parent(), Row.siblingAtColumn(0));
                QCOMPARE(DayRow.data().toString(),
                         DayPlan ? QString::fromStdString(DayPlan->Name()) : QString("[Нет]"));
                const TItemPlace Place = Model().PlaceOf(DayRow);
                QCOMPARE(Place.Layer, TLayer::WeekDays);
                QCOMPARE(static_cast<const TObject *>(Place.Owner),
                         static_cast<const TObject *>(WeekPlan));
                QCOMPARE(Place.Index, Day);
                QCOMPARE(Model().IndexOf(Place, ColDayPlan), DayRow);
            }
        }
        QVERIFY(FShadow->InStep());
    }

private slots:
    void initTestCase() { FImages.Load(); }

    void init()
    {
        FDocument = std::make_unique<TProjectDocument>();
        FModel = std::make_unique<TWeekPlansModel>(
            *FDocument, FImages, QStringList{QString(), "План/день недели", "Суточный план"});
        FTester = std::make_unique<QAbstractItemModelTester>(
            FModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        FShadow = std::make_unique<TShadow>(*FModel);
        // A view that has expanded every row follows the model as well.
        FView = std::make_unique<QTreeView>();
        FView->setModel(FModel.get());
        connect(FModel.get(), &QAbstractItemModel::rowsInserted, FView.get(),
                [this] { FView->expandAll(); });
    }

    void cleanup()
    {
        FView.reset();
        FShadow.reset();
        FTester.reset();
        FModel.reset();
        FDocument.reset();
    }

    void everyCommandUndoAndRedo_data() { ModelCommandRuns::AddCommandRows(); }

    void everyCommandUndoAndRedo()
    {
        QFETCH(QString, Command);
        ModelCommandRuns::EveryStepOf(
            *FDocument, Command, [this] { FView->expandAll(); }, [this] { CheckMirrorsProject(); });
    }

    void randomEdits()
    {
        ModelCommandRuns::RandomEdits(*FDocument, 301, [this] { CheckMirrorsProject(); });
    }

    // A row inserted or removed before another leaves the other's persistent
    // index on its own week plan: rows are the document's positions.
    void persistentRowsFollowTheirPlans()
    {
        TWeekPlan *First = FDocument->NewWeekPlan();
        TWeekPlan *Second = FDocument->NewWeekPlan();
        const QPersistentModelIndex Kept = Model().index(1, ColName);
        const QPersistentModelIndex KeptDay = Model().index(3, ColDayPlan, Model().index(1, 0));
        FDocument->DeleteWeekPlan(First);
        QCOMPARE(Kept.row(), 0);
        QCOMPARE(Model().PlaceOf(Kept).Index, Project().IndexOfWeekPlan(Second));
        QCOMPARE(static_cast<const TObject *>(Model().PlaceOf(KeptDay).Owner),
                 static_cast<const TObject *>(Second));
        FDocument->Undo();
        QCOMPARE(Kept.row(), 1);
        QCOMPARE(KeptDay.parent().row(), 1);
        QCOMPARE(Model().PlaceOf(KeptDay).Index, 3);
        CheckMirrorsProject();
    }

    // Renaming through the model is one document step, stored trimmed;
    // blanks, day rows and other cells change nothing.
    void renameThroughTheModel_data()
    {
        QTest::addColumn<int>("Day"); // -1: the plan's own row
        QTest::addColumn<int>("Column");
        QTest::addColumn<QString>("Typed");
        QTest::addColumn<QString>("Name");
        QTest::newRow("trimmed") << -1 << int(ColName) << "  Будни \t" << "Будни";
        QTest::newRow("blanks only") << -1 << int(ColName) << "   " << "Недельный план 1";
        QTest::newRow("day plan cell") << -1 << int(ColDayPlan) << "Будни" << "Недельный план 1";
        QTest::newRow("day row") << 2 << int(ColName) << "Будни" << "Недельный план 1";
    }

    void renameThroughTheModel()
    {
        QFETCH(int, Day);
        QFETCH(int, Column);
        QFETCH(QString, Typed);
        QFETCH(QString, Name);
        TWeekPlan *WeekPlan = FDocument->NewWeekPlan();
        const int Steps = FDocument->UndoStack().count();
        const QModelIndex Plan = Model().index(0, 0);
        const QModelIndex Cell =
            Day < 0 ? Plan.siblingAtColumn(Column) : Model().index(Day, Column, Plan);
        QCOMPARE(bool(Model().flags(Cell) & Qt::ItemIsEditable), Day < 0 && Column == ColName);
        const bool Renames = Name != "Недельный план 1";
        QCOMPARE(Model().setData(Cell, Typed), Renames);
        QCOMPARE(QString::fromStdString(WeekPlan->Name()), Name);
        QCOMPARE(FDocument->UndoStack().count(), Steps + (Renames ? 1 : 0));
        CheckMirrorsProject();
    }
};

QTEST_MAIN(WeekPlansModelTest)
#include "WeekPlansModelTest.moc"
