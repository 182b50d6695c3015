#pragma once
// What identifies a controller image beside its bytes: its size, the additive
// checksum byte the controller checks and the SHA-256 an office checks with
// sha256sum. Said alike by the companion, the window and the timing sheet.

#include "model/Translatable.h"

#include <cstdint>
#include <string>
#include <vector>

struct TImageProof {
    size_t Size = 0;
    int Checksum = 0;   // the image's last byte
    std::string Sha256; // 64 hex digits
};

TImageProof ProofOf(const std::vector<uint8_t> &Image);

// "0xF7"
std::string ChecksumText(int Checksum);

// "30 байт, контрольная сумма 0xF7, SHA-256 …": with Short only the first digits
// of the SHA-256, for the status bar.
TText ImageProofWords(const TImageProof &Proof, bool Short = false);
