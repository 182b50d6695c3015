#pragma once
// SHA-256 (FIPS 180-4) of bytes in memory: the fingerprint an office checks a
// controller image or a project file against with sha256sum. Our own small
// implementation, since nothing the core links (libxml2, the standard library)
// offers one and a crypto library would be a dependency for 100 lines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TSha256
{
  public:
    using TDigest = std::array<uint8_t, 32>;

    TSha256();
    void Add(const uint8_t *Data, size_t Size);
    // Pads and returns the digest; the object is then spent.
    TDigest Finish();

  private:
    void Compress(const uint8_t *Block);

    std::array<uint32_t, 8> FState;
    std::array<uint8_t, 64> FBlock{};
    size_t FFilled = 0;
    uint64_t FTotal = 0; // bytes added
};

// The digest as sha256sum prints it: 64 lower-case hex digits.
std::string Sha256Hex(const uint8_t *Data, size_t Size);
std::string Sha256Hex(const std::vector<uint8_t> &Bytes);
std::string Sha256Hex(std::string_view Bytes);

// The first digits of a hex digest, for a place too narrow for all 64; enough
// to tell images apart by eye and to find the full one with sha256sum.
std::string ShortSha256(const std::string &Hex);
