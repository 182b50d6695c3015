/*
 * Derives an image's identifying facts and words them: ProofOf takes the size, the last byte and
 * the SHA-256 of the bytes, and the two text helpers format them for display.
 */
#include "files/ImageProof.h"

#include "files/Sha256.h"

#include <cstdio>

TImageProof ProofOf(const std::vector<uint8_t> &Image)
{
    TImageProof Proof;
    Proof.Size = Image.size();
    // An empty image has no last byte, so its checksum reads 0.
    Proof.Checksum = Image.empty() ? 0 : Image.back();
    Proof.Sha256 = Sha256Hex(Image);
    return Proof;
}

std::string ChecksumText(int Checksum)
{
    char Text[8];
    std::snprintf(Text, sizeof Text, "0x%02X", Checksum & 0xFF);
    return Text;
}

TText ImageProofWords(const TImageProof &Proof, bool Short)
{
    return TText(LUMIVAR_TEXT("ImageProof", "%1 байт, контрольная сумма %2, SHA-256 %3"),
                 {std::to_string(Proof.Size), ChecksumText(Proof.Checksum),
                  Short ? ShortSha256(Proof.Sha256) + "…" : Proof.Sha256});
}
