/*
 * Turns copied objects into the project file's XML and back. Writing hands the fragment's project
 * and the name of its kind to FragmentProjectToXml. Reading checks the size, reads with the
 * project reader, then refuses through Refuse any read that changed a value, holds a whole
 * project, names an unknown kind or fails CheckFragmentShape, each reason behind the same opening
 * sentence.
 */
#include "files/FragmentFile.h"

#include "files/FileErrors.h"
#include "files/ProjectFile.h"

namespace {

[[noreturn]] void Refuse(const TText &Reason)
{
    throw EFragmentError(
        TText(LUMIVAR_TEXT("FragmentFile", "Скопированные данные не вставлены: %1"), {Reason}));
}

} // namespace

std::string FragmentToXml(const TFragment &Fragment)
{
    return FragmentProjectToXml(*Fragment.Project, FragmentKindName(Fragment.Kind));
}

TFragment FragmentFromXml(std::string_view Xml)
{
    // The size is checked before parsing, so oversized clipboard content is never parsed.
    if (Xml.size() > MaxFragmentSize)
        Refuse(TText(LUMIVAR_TEXT("FragmentFile", "их %1 байт, больше допустимых %2"),
                     {std::to_string(Xml.size()), std::to_string(MaxFragmentSize)}));
    TProjectRead Read;
    try {
        Read = ReadProjectFileFromMemory(
            Xml, TText(LUMIVAR_TEXT("FragmentFile", "буфер обмена")).Russian());
    } catch (const Exception &E) {
        Refuse(E.Message());
    }
    // A change means the reader had to alter a value that does not fit a byte; only the first is
    // reported, with its written value and its line.
    if (!Read.Changes.Empty())
        Refuse(TText(LUMIVAR_TEXT("FragmentFile", "число %1 в строке %2 не умещается в байт"),
                     {std::to_string(Read.Changes.Values().front().Written),
                      std::to_string(Read.Changes.Values().front().Line)}));
    TFragment Fragment;
    if (Read.Fragment.empty())
        Refuse(LUMIVAR_TEXT("FragmentFile", "это целый проект, а не скопированные объекты"));
    if (!FragmentKindFromName(Read.Fragment, Fragment.Kind))
        Refuse(TText(LUMIVAR_TEXT("FragmentFile", "неизвестный вид скопированных объектов «%1»"),
                     {Read.Fragment}));
    Fragment.Project = std::move(Read.Project);
    // The reader was given the clipboard label as a file name; clearing it leaves the fragment's
    // project without a file name.
    Fragment.Project->SetFileName({});
    try {
        CheckFragmentShape(Fragment);
    } catch (const EFragmentError &E) {
        Refuse(E.Message());
    }
    return Fragment;
}
