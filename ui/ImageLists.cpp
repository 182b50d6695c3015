/*
 * Renders the SVG pictures in the program's resources into image lists; each entry holds the
 * picture at the list's size and at twice that size, for double-density screens. Every lookup
 * first makes sure the resources are registered. A missing or unreadable picture throws Exception
 * with a translated message. Greyed lists are made by recolouring an existing list pixel by pixel.
 * TImageLists::Load fills the window's lists in a fixed order, and ActionIcon joins a toolbar
 * picture with its greyed copy.
 */
#include "ui/ImageLists.h"

#include "model/Errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace, as Q_INIT_RESOURCE requires. Calling it makes the linker keep
// the resource code even when it sits in a static archive that nothing else references.
void InitIconResources()
{
    // The static's initializer runs once, so the resources are registered on the first call only.
    static const bool Done = [] {
        Q_INIT_RESOURCE(lumivar_icons);
        return true;
    }();
    (void)Done;
}

namespace {

QString ResourcePath(const QString &Name)
{
    // Name "TB_0" becomes ":/icons/TB_0.svg".
    return QStringLiteral(":/icons/%1.svg").arg(Name);
}

bool PictureExists(const QString &Name)
{
    InitIconResources();
    return QFile::exists(ResourcePath(Name));
}

[[noreturn]] void ThrowMissing(const QString &Name)
{
    throw Exception(
        QCoreApplication::translate("TImageLists", "Рисунок \"%1\" не найден в ресурсах программы")
            .arg(Name)
            .toStdString());
}

QImage RenderPicture(const QString &Name, int Size)
{
    // Exists is checked by the callers; this check catches a file that is present but cannot be
    // read as SVG.
    QSvgRenderer Renderer(ResourcePath(Name));
    if (!Renderer.isValid())
        throw Exception(QCoreApplication::translate("TImageLists", "Рисунок \"%1\" повреждён")
                            .arg(Name)
                            .toStdString());
    // A transparent square of Size pixels; the renderer scales the SVG to the whole image.
    QImage Image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Renderer.render(&Painter);
    return Image;
}

// Grey, paler and a little transparent, so that a disabled picture recedes on any
// light background but keeps its outline.
QImage GreyedImage(const QImage &Source)
{
    // Unpremultiplied ARGB lets the colour channels be rewritten without scaling them by alpha.
    QImage Image = Source.convertToFormat(QImage::Format_ARGB32);
    for (int Y = 0; Y < Image.height(); ++Y) {
        auto *Line = reinterpret_cast<QRgb *>(Image.scanLine(Y));
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Line[X];
            const int Alpha = qAlpha(Pixel);
            // Fully transparent pixels are left as they are.
            if (Alpha == 0)
                continue;
            const int Grey = qGray(Pixel);
            // Mixes the grey with white, 9 parts to 7: black (0) becomes 111, mid grey 128 becomes
            // 183, and white stays 255.
            const int Pale = (Grey * 9 + 255 * 7) / 16;
            // Alpha drops to three quarters but never to zero, so faint edges survive: alpha 1
            // would give 0, and qMax keeps it at 1.
            Line[X] = qRgba(Pale, Pale, Pale, qMax(1, Alpha * 3 / 4));
        }
    }
    return Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TImageList::TImageList(int Size) : FSize(Size) {}

QPixmap TImageList::Pixmap(int Index) const
{
    if (Index < 0 || Index >= Count())
        return {};
    // Only the 1x picture is returned.
    return QPixmap::fromImage(FImages[Index].Normal);
}

QIcon TImageList::Icon(int Index) const
{
    QIcon Result;
    AddToIcon(Result, Index, QIcon::Normal);
    return Result;
}

void TImageList::AddToIcon(QIcon &Icon, int Index, QIcon::Mode Mode) const
{
    if (Index < 0 || Index >= Count())
        return;
    // Both sizes go in under the same Mode; the 2x pixmap is marked with ratio 2 so that QIcon can
    // choose it on a double-density screen.
    Icon.addPixmap(QPixmap::fromImage(FImages[Index].Normal), Mode);
    QPixmap Double = QPixmap::fromImage(FImages[Index].Double);
    Double.setDevicePixelRatio(2.0);
    Icon.addPixmap(Double, Mode);
}

QIcon TImageList::SteadyIcon(int Index) const
{
    if (Index < 0 || Index >= Count())
        return {};
    // FSteady grows to the list's length on demand, because pictures may have been added since the
    // last call; new entries start as null icons.
    if (FSteady.size() < FImages.size())
        FSteady.resize(FImages.size());
    QIcon &Icon = FSteady[Index];
    // A null icon marks one not made yet; the normal and selected forms get the same pictures.
    if (Icon.isNull()) {
        AddToIcon(Icon, Index, QIcon::Normal);
        AddToIcon(Icon, Index, QIcon::Selected);
    }
    return Icon;
}

int TImageList::AddNumbered(const QString &Prefix)
{
    int Added = 0;
    // Counting stops at the first gap: with TB_0, TB_1 and TB_3 present, only two pictures load.
    while (PictureExists(Prefix + QString::number(Added))) {
        AddNamed(Prefix + QString::number(Added));
        ++Added;
    }
    if (Added == 0)
        ThrowMissing(Prefix + QStringLiteral("0"));
    return Added;
}

void TImageList::AddNamed(const QString &Name)
{
    if (!PictureExists(Name))
        ThrowMissing(Name);
    // Both sizes are rendered from the same SVG, at 1x and 2x the list's size.
    FImages.append({RenderPicture(Name, FSize), RenderPicture(Name, FSize * 2)});
}

TImageList TImageList::Greyed() const
{
    // The copy keeps the list's size but does not take its cached steady icons.
    TImageList Result(FSize);
    for (const TImage &Image : FImages)
        Result.FImages.append({GreyedImage(Image.Normal), GreyedImage(Image.Double)});
    return Result;
}

void TImageLists::Load()
{
    TBImages.AddNumbered(QStringLiteral("TB_"));
    // The greyed list is made right after the toolbar pictures, so its indices match theirs.
    TBImagesDisabled = TBImages.Greyed();
    TabImages.AddNumbered(QStringLiteral("TAB_"));
    ProjectImages.AddNamed(QStringLiteral("NPROJECT"));
    PhaseImages.AddNumbered(QStringLiteral("NPHASES_"));
    CycleImages.AddNumbered(QStringLiteral("NCYCLES_"));
    DayPlanImages.AddNamed(QStringLiteral("NDAYPLAN"));
    WeekPlanImages.AddNamed(QStringLiteral("NWEEKPLAN"));
    DWImages.AddNumbered(QStringLiteral("NDW_"));
    LockImage.AddNamed(QStringLiteral("NLOCK"));
    DownArrowImage.AddNamed(QStringLiteral("NDOWNARROW"));
    FindingImages.AddNumbered(QStringLiteral("NFINDING_"));
}

QIcon TImageLists::ActionIcon(int Index) const
{
    QIcon Result = TBImages.Icon(Index);
    // A null icon means Index was outside the list, and then no disabled form is added.
    if (!Result.isNull())
        TBImagesDisabled.AddToIcon(Result, Index, QIcon::Disabled);
    return Result;
}

QIcon LoadProgramIcon(const QString &Name)
{
    if (!PictureExists(Name))
        ThrowMissing(Name);
    QIcon Result;
    // Each size is rendered from the SVG rather than scaled from one bitmap.
    for (int Size : {16, 22, 24, 32, 48, 64, 128, 256})
        Result.addPixmap(QPixmap::fromImage(RenderPicture(Name, Size)));
    return Result;
}
