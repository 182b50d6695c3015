// lumivar_chmstamp ARCHIVE EPOCH: gives a compiled help archive the time stamp
// of EPOCH (seconds since 1970, the build's SOURCE_DATE_EPOCH) in place of the
// moment chmcmd wrote it, so that the same sources give the same bytes.
//
// chmcmd keeps the time in two places, both outside the compressed data: the
// archive header's time stamp (big-endian) and the #SYSTEM record 10
// (little-endian), each as milliseconds since midnight. Both are written here as
// the time of day of EPOCH in UTC.

#include <chm_lib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t HeaderTimeStamp = 0x10;
constexpr std::size_t HeaderVersion = 0x04;
constexpr std::size_t ContentSection0 = 0x58; // version 3 headers only
constexpr std::uint16_t SystemTimeRecord = 10;

std::uint64_t ReadLe(const std::vector<unsigned char> &Bytes, std::size_t At, int Size)
{
    std::uint64_t Value = 0;
    for (int Index = Size - 1; Index >= 0; --Index)
        Value = (Value << 8) | Bytes.at(At + Index);
    return Value;
}

int Fail(const std::string &Archive, const std::string &Why)
{
    std::fprintf(stderr, "lumivar_chmstamp: %s: %s\n", Archive.c_str(), Why.c_str());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lumivar_chmstamp ARCHIVE.chm EPOCH\n");
        return 2;
    }
    const std::string Archive = argv[1];
    char *End = nullptr;
    const unsigned long long Epoch = std::strtoull(argv[2], &End, 10);
    if (End == argv[2] || *End != '\0')
        return Fail(Archive, std::string("not a time in seconds: ") + argv[2]);
    const std::uint32_t Stamp = static_cast<std::uint32_t>(Epoch % 86400) * 1000;

    // Where #SYSTEM lies in the uncompressed section, as chmlib finds it.
    chmUnitInfo System{};
    {
        chmFile *Handle = chm_open(Archive.c_str());
        if (!Handle)
            return Fail(Archive, "not a compiled help archive");
        const int Found = chm_resolve_object(Handle, "/#SYSTEM", &System);
        chm_close(Handle);
        if (Found != CHM_RESOLVE_SUCCESS || System.space != CHM_UNCOMPRESSED)
            return Fail(Archive, "no uncompressed #SYSTEM object");
    }

    std::vector<unsigned char> Bytes;
    {
        std::ifstream In(Archive, std::ios::binary);
        Bytes.assign(std::istreambuf_iterator<char>(In), {});
    }
    if (Bytes.size() < ContentSection0 + 8 || ReadLe(Bytes, HeaderVersion, 4) != 3)
        return Fail(Archive, "not a version 3 archive header");
    const std::uint64_t Start = ReadLe(Bytes, ContentSection0, 8) + System.start;
    const std::uint64_t Finish = Start + System.length;
    if (Finish > Bytes.size() || System.length < 4)
        return Fail(Archive, "#SYSTEM lies outside the file");

    bool Stamped = false;
    for (std::uint64_t Record = Start + 4; Record + 4 <= Finish;) {
        const auto Code = static_cast<std::uint16_t>(ReadLe(Bytes, Record, 2));
        const auto Length = static_cast<std::uint16_t>(ReadLe(Bytes, Record + 2, 2));
        if (Record + 4 + Length > Finish)
            return Fail(Archive, "#SYSTEM record runs past its end");
        if (Code == SystemTimeRecord && Length == 4) {
            for (int Index = 0; Index < 4; ++Index)
                Bytes[Record + 4 + Index] = static_cast<unsigned char>(Stamp >> (8 * Index));
            Stamped = true;
        }
        Record += 4 + Length;
    }
    if (!Stamped)
        return Fail(Archive, "#SYSTEM holds no time record");
    for (int Index = 0; Index < 4; ++Index)
        Bytes[HeaderTimeStamp + Index] = static_cast<unsigned char>(Stamp >> (8 * (3 - Index)));

    std::ofstream Out(Archive, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char *>(Bytes.data()),
              static_cast<std::streamsize>(Bytes.size()));
    Out.close();
    if (!Out)
        return Fail(Archive, "cannot be written");
    return EXIT_SUCCESS;
}
