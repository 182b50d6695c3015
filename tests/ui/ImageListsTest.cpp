// The window's image lists come from the compiled-in pictures: this executable links
// lumivar_ui as a static library, so loading them here also proves that the resource
// code survives static linking.

#include "model/Errors.h"
#include "ui/ImageLists.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>

// Registers the loader callable's type so that missingPictureIsNamed_data can store one in a QTest
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(std::function<void(TImageList &)>)

namespace {

// Counts the pixels that are more than half opaque (alpha above 127), so a 16x16 picture gives a
// result from 0 to 256.
int VisiblePixels(const QImage &Source)
{
    // Converting to ARGB32 first means qAlpha reads real alpha for any source format, including
    // formats without an alpha channel.
    const QImage Image = Source.convertToFormat(QImage::Format_ARGB32);
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Count += qAlpha(Image.pixel(X, Y)) > 127;
    return Count;
}

} // namespace

class ImageListsTest : public QObject {
    Q_OBJECT

private:
    // Loaded once in initTestCase and then shared by every test function, which only read it.
    TImageLists Lists;

    // Maps a data row's name to the list member it tests. If a name is not in the table, at()
    // throws std::out_of_range, so a misspelt row fails instead of testing another list.
    const TImageList &List(const QByteArray &Name) const
    {
        const std::map<QByteArray, const TImageList *> ByName = {
            {"TBImages", &Lists.TBImages},           {"TBImagesDisabled", &Lists.TBImagesDisabled},
            {"TabImages", &Lists.TabImages},         {"ProjectImages", &Lists.ProjectImages},
            {"PhaseImages", &Lists.PhaseImages},     {"CycleImages", &Lists.CycleImages},
            {"DayPlanImages", &Lists.DayPlanImages}, {"WeekPlanImages", &Lists.WeekPlanImages},
            {"DWImages", &Lists.DWImages},           {"LockImage", &Lists.LockImage},
            {"DownArrowImage", &Lists.DownArrowImage}, {"FindingImages", &Lists.FindingImages}};
        return *ByName.at(Name);
    }

private slots:
    // Runs before each test function and each data row, and turns any Qt warning into a failure;
    // the pattern ".*" matches every message.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void initTestCase()
    {
        // If loading fails, the error is reported through QFAIL with its message, and the test
        // functions are skipped rather than run against unloaded lists.
        try {
            Lists.Load();
        } catch (const Exception &E) {
            QFAIL(E.what());
        }
    }

    // Each row names a list member, the number of pictures it must hold and the edge length in
    // pixels of its square pictures.
    void everyListHasItsPictures_data()
    {
        QTest::addColumn<QByteArray>("Name");
        QTest::addColumn<int>("Count");
        QTest::addColumn<int>("Size");
        // TB_0 .. TB_17, the undo and redo arrows, the check and the printer.
        QTest::newRow("tool bar") << QByteArray("TBImages") << 22 << 24;
        // The greyed list must match the normal one in count and size, because
        // disabledPicturesAreGreyCopies pairs their pictures index by index.
        QTest::newRow("tool bar greyed") << QByteArray("TBImagesDisabled") << 22 << 24;
        QTest::newRow("tabs") << QByteArray("TabImages") << 4 << 16;
        QTest::newRow("project") << QByteArray("ProjectImages") << 1 << 16;
        QTest::newRow("phases") << QByteArray("PhaseImages") << 4 << 16;
        QTest::newRow("cycles") << QByteArray("CycleImages") << 4 << 16;
        QTest::newRow("day plan") << QByteArray("DayPlanImages") << 1 << 16;
        QTest::newRow("week plan") << QByteArray("WeekPlanImages") << 1 << 16;
        QTest::newRow("week days") << QByteArray("DWImages") << 7 << 16;
        QTest::newRow("lock") << QByteArray("LockImage") << 1 << 16;
        QTest::newRow("down arrow") << QByteArray("DownArrowImage") << 1 << 16;
        QTest::newRow("findings") << QByteArray("FindingImages") << 2 << 16;
    }

    // The count, a visible picture of the list's size at every index, also in the
    // high-density form, and no picture repeated within a list (a copy-paste slip).
    void everyListHasItsPictures()
    {
        QFETCH(QByteArray, Name);
        QFETCH(int, Count);
        QFETCH(int, Size);
        const TImageList &Images = List(Name);
        QCOMPARE(Images.Size(), Size);
        QCOMPARE(Images.Count(), Count);
        QList<QImage> Seen;
        for (int I = 0; I < Images.Count(); ++I) {
            const QImage Image = Images.Pixmap(I).toImage();
            QCOMPARE(Image.size(), QSize(Size, Size));
            // Requiring at least Size visible pixels (for example 16 of the 256 in a 16x16
            // picture) rejects blank pictures; the index is the failure message.
            QVERIFY2(VisiblePixels(Image) >= Size, qPrintable(QString::number(I)));
            // QImage equality compares pixel data, so the same picture stored at two indices fails
            // here.
            QVERIFY2(!Seen.contains(Image), qPrintable(QString::number(I)));
            Seen.append(Image);
            // Each icon must hold both the plain size and the double size, for example 24 and 48
            // for the tool bar.
            const QList<QSize> Sizes = Images.Icon(I).availableSizes();
            QVERIFY(Sizes.contains(QSize(Size, Size)));
            QVERIFY(Sizes.contains(QSize(Size * 2, Size * 2)));
        }
        // An index one past the end, or below zero, must give a null pixmap or icon.
        QVERIFY(Images.Pixmap(Count).isNull());
        QVERIFY(Images.Pixmap(-1).isNull());
        QVERIFY(Images.Icon(Count).isNull());
    }

    // Greyed copies keep the outline (the same transparent pixels) but carry no colour
    // and are paler, so a disabled button can never look enabled.
    void disabledPicturesAreGreyCopies()
    {
        for (int I = 0; I < Lists.TBImages.Count(); ++I) {
            const QImage Original =
                Lists.TBImages.Pixmap(I).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage Grey =
                Lists.TBImagesDisabled.Pixmap(I).toImage().convertToFormat(QImage::Format_ARGB32);
            // An unchanged copy would mean the greying did nothing.
            QVERIFY(Original != Grey);
            for (int Y = 0; Y < Grey.height(); ++Y)
                for (int X = 0; X < Grey.width(); ++X) {
                    const QRgb O = Original.pixel(X, Y);
                    const QRgb G = Grey.pixel(X, Y);
                    // Transparency must match in both directions: a pixel is fully transparent in
                    // the grey copy exactly when it is fully transparent in the original.
                    QCOMPARE(qAlpha(G) == 0, qAlpha(O) == 0);
                    if (qAlpha(G) == 0)
                        continue;
                    // Grey means red, green and blue are within 1 of each other, which allows for
                    // rounding.
                    QVERIFY(qAbs(qRed(G) - qGreen(G)) <= 1 && qAbs(qGreen(G) - qBlue(G)) <= 1);
                    // Paler means the grey level is at least the original's qGray value, with 1 of
                    // slack.
                    QVERIFY(qRed(G) >= qGray(O) - 1);
                }
        }
    }

    void actionIconShowsTheGreyedCopyWhenDisabled()
    {
        // Both sides are converted to ARGB32 so that the comparison is about pixels, not storage
        // format.
        const auto Image = [](const QPixmap &Pixmap) {
            return Pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        };
        // Index 2 must give the tool bar's picture in Normal mode and its prepared grey copy in
        // Disabled mode.
        const QIcon Icon = Lists.ActionIcon(2);
        QCOMPARE(Image(Icon.pixmap(24, QIcon::Normal)), Image(Lists.TBImages.Pixmap(2)));
        QCOMPARE(Image(Icon.pixmap(24, QIcon::Disabled)), Image(Lists.TBImagesDisabled.Pixmap(2)));
        QVERIFY(Lists.ActionIcon(-1).isNull());
    }

    void programIconRendersAtEverySize()
    {
        // Each size must render square and more than half visible, for example over 128 of the 256
        // pixels at size 16.
        const QIcon Icon = LoadProgramIcon(QStringLiteral("MAINICON"));
        for (int Size : {16, 24, 48, 256}) {
            const QImage Image = Icon.pixmap(Size).toImage();
            QCOMPARE(Image.size(), QSize(Size, Size));
            QVERIFY(VisiblePixels(Image) > Size * Size / 2);
        }
    }

    // The loader in each row asks for a missing picture by plain name, by numbered prefix (where
    // the first name tried gets "0" appended), or as the program icon.
    void missingPictureIsNamed_data()
    {
        QTest::addColumn<QString>("Missing");
        QTest::addColumn<std::function<void(TImageList &)>>("Load");
        QTest::newRow("plain name") << QStringLiteral("NOSUCH")
                                    << std::function<void(TImageList &)>(
                                           [](TImageList &L) { L.AddNamed("NOSUCH"); });
        QTest::newRow("numbered") << QStringLiteral("NOSUCH_0")
                                  << std::function<void(TImageList &)>(
                                         [](TImageList &L) { L.AddNumbered("NOSUCH_"); });
        QTest::newRow("program icon") << QStringLiteral("NOSUCH")
                                      << std::function<void(TImageList &)>(
                                             [](TImageList &) { LoadProgramIcon("NOSUCH"); });
    }

    void missingPictureIsNamed()
    {
        QFETCH(QString, Missing);
        QFETCH(std::function<void(TImageList &)>, Load);
        // One real picture is added before the failing load, and the count is checked as 1
        // afterwards, so a failed add must leave no partial entry.
        TImageList Images(16);
        Images.AddNamed(QStringLiteral("NLOCK"));
        try {
            Load(Images);
            QFAIL("no error for a missing picture");
        } catch (const Exception &E) {
            // The missing name must appear in double quotes; the full message is used as the
            // failure text.
            QVERIFY2(QString::fromStdString(E.what()).contains('"' + Missing + '"'), E.what());
        }
        QCOMPARE(Images.Count(), 1);
    }
};

QTEST_MAIN(ImageListsTest)
#include "ImageListsTest.moc"
