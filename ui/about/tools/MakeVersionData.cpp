// Writes the program's version data, built from the identity texts of
// files/ProgramInfo.h, in the structure the About box queries: the fixed file
// information, the translation table and one string table per translation.
// Runs at build time; the output is embedded as a Qt resource.

#include "files/ProgramInfo.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

std::string Quoted(const std::string &Text)
{
    std::string Out = "\"";
    for (unsigned char c : Text) {
        switch (c) {
        case '"': Out += "\\\""; break;
        case '\\': Out += "\\\\"; break;
        case '\n': Out += "\\n"; break;
        case '\r': Out += "\\r"; break;
        case '\t': Out += "\\t"; break;
        default:
            if (c < 0x20) {
                char Escape[8];
                std::snprintf(Escape, sizeof Escape, "\\u%04x", c);
                Out += Escape;
            } else {
                Out += char(c);
            }
        }
    }
    return Out + "\"";
}

unsigned long Packed(int High, int Low)
{
    return (unsigned long)(High & 0xFFFF) << 16 | (unsigned long)(Low & 0xFFFF);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    using namespace ProgramInfo;
    const int *V = VersionNumbers;
    const unsigned long Ms = Packed(V[0], V[1]), Ls = Packed(V[2], V[3]);
    // The title keeps its two lines as the version resource always had them.
    const std::string Title = std::string(TitleRu1) + " \r\n" + TitleRu2;

    std::string Json = "{\n";
    Json += "  \"FixedFileInfo\": {\"FileVersionMS\": " + std::to_string(Ms)
            + ", \"FileVersionLS\": " + std::to_string(Ls) + ", \"ProductVersionMS\": "
            + std::to_string(Ms) + ", \"ProductVersionLS\": " + std::to_string(Ls) + "},\n";
    Json += "  \"VarFileInfo\": {\"Translation\": [[1049, 1251]]},\n";
    Json += "  \"StringFileInfo\": {\n    \"041904E3\": {\n";
    Json += "      \"CompanyName\": " + Quoted(CompanyName) + ",\n";
    Json += "      \"FileDescription\": " + Quoted(Title) + ",\n";
    Json += "      \"FileVersion\": " + Quoted(FileVersion) + ",\n";
    Json += "      \"LegalCopyright\": " + Quoted(LegalCopyright) + ",\n";
    Json += "      \"ProductName\": \"\",\n";
    Json += "      \"ProductVersion\": " + Quoted(ProductVersion) + "\n";
    Json += "    }\n  }\n}\n";

    std::ofstream Out(argv[1], std::ios::binary | std::ios::trunc);
    Out << Json;
    Out.close();
    if (!Out) {
        std::fprintf(stderr, "%s: cannot write the version data\n", argv[1]);
        return 1;
    }
    return 0;
}
