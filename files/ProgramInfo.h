#pragma once
// The program's own identity: title, maker and version texts, shared by the
// project-file banner, the version data of the About box and the companion.

#include "model/Translatable.h"

namespace ProgramInfo {

// The program's title in two lines.
inline constexpr const char *TitleRu1 =
    LUMIVAR_TEXT("ProgramInfo", "Lumivar: редактор программы");
inline constexpr const char *TitleRu2 =
    LUMIVAR_TEXT("ProgramInfo", "светофорного объекта");
inline constexpr const char *TitleEn1 = "Lumivar: signal-timing programme editor";
inline constexpr const char *TitleEn2 = "for a traffic-light controller";
inline constexpr const char *MakerRu =
    LUMIVAR_TEXT("ProgramInfo", "Разработчики Lumivar");
inline constexpr const char *MakerEn = "The Lumivar developers";

inline constexpr const char *CompanyName = "Lumivar";
inline constexpr const char *LegalCopyright =
    LUMIVAR_TEXT("ProgramInfo", "© 2026 Разработчики Lumivar");
inline constexpr const char *WebAddress = "https://lumivar.org/";

// Release text (FileVersion) and dotted version (ProductVersion).
inline constexpr const char *FileVersion =
    LUMIVAR_TEXT("ProgramInfo", "1.0 (декабрь 2026)");
// Both from debian/changelog, through the generated Version.cpp.
extern const char *const ProductVersion;
extern const int VersionNumbers[4];

} // namespace ProgramInfo
