// The year plan page's item model over the document alone: after every
// command, its undo and its redo, and along random edits, the model passes
// Qt's model tester, shows the entries in date order cell by cell, and has
// announced every change.

#include "ModelCommandRuns.h"
#include "ModelShadow.h"

#include "document/EditTexts.h"
#include "ui/ImageLists.h"
#include "ui/models/YearPlanModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

namespace {
// The aliases take their values from the model, so the checks address the same columns the model
// defines.
enum { ColDate = TYearPlanModel::ColDate, ColWeekPlan = TYearPlanModel::ColWeekPlan };
} // namespace

// init gives each test a fresh document, model, tester and shadow; cleanup destroys them in
// reverse order.
class YearPlanModelTest : public QObject {
    Q_OBJECT

private:
    TImageLists FImages;
    std::unique_ptr<TProjectDocument> FDocument;
    std::unique_ptr<TYearPlanModel> FModel;
    std::unique_ptr<QAbstractItemModelTester> FTester;
    std::unique_ptr<TShadow> FShadow;

    const TYearPlan &YearPlan() const { return *FDocument->Project().YearPlan(); }

    // Checks the model against the year plan row by row: date text, week-plan name (empty without
    // one), an icon only in the week-plan column, and PlaceOf and IndexOf undoing each other.
    void CheckMirrorsProject() const
    {
        QCOMPARE(FModel->rowCount(), YearPlan().Count());
        for (int Entry = 0; Entry < YearPlan().Count(); ++Entry) {
            const TYearPlanItem *Item = YearPlan().GetItem(Entry);
            const QModelIndex Row = FModel->index(Entry, ColDate);
            // The model is flat, so no row has children.
            QCOMPARE(FModel->rowCount(Row), 0);
            QCOMPARE(Row.data().toString(), DateText(Item->Date()));
            QCOMPARE(Row.siblingAtColumn(ColWeekPlan).data().toString(),
                     Item->WeekPlan() ? QString::fromStdString(Item->WeekPlan()->Name())
                                      : QString());
            QVERIFY(Row.siblingAtColumn(ColWeekPlan).data(Qt::DecorationRole).isValid());
            QVERIFY(!Row.data(Qt::DecorationRole).isValid());
            const TItemPlace Place = FModel->PlaceOf(Row);
            QCOMPARE(Place.Layer, TLayer::YearPlan);
            QCOMPARE(Place.Index, Entry);
            QCOMPARE(FModel->IndexOf(Place), Row);
        }
        // The shadow has to be in step with the model after every check.
        QVERIFY(FShadow->InStep());
    }

private slots:
    void initTestCase() { FImages.Load(); }

    void init()
    {
        FDocument = std::make_unique<TProjectDocument>();
        FModel = std::make_unique<TYearPlanModel>(*FDocument, FImages,
                                                  QStringList{"Дата", "Недельный план"});
        FTester = std::make_unique<QAbstractItemModelTester>(
            FModel.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        FShadow = std::make_unique<TShadow>(*FModel);
    }

    // The shadow and tester go first because they watch the model, and the model goes before the
    // document it refers to.
    void cleanup()
    {
        FShadow.reset();
        FTester.reset();
        FModel.reset();
        FDocument.reset();
    }

    void everyCommandUndoAndRedo_data() { ModelCommandRuns::AddCommandRows(); }

    void everyCommandUndoAndRedo()
    {
        QFETCH(QString, Command);
        // The empty lambda adds no setup step; the model is checked against the project by the
        // last lambda.
        ModelCommandRuns::EveryStepOf(
            *FDocument, Command, [] {}, [this] { CheckMirrorsProject(); });
    }

    void randomEdits()
    {
        ModelCommandRuns::RandomEdits(*FDocument, 401, [this] { CheckMirrorsProject(); });
    }
};

QTEST_MAIN(YearPlanModelTest)
#include "YearPlanModelTest.moc"
