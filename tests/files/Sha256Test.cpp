#include "files/Sha256.h"

#include <gtest/gtest.h>

namespace {

struct TVector {
    std::string Message;
    const char *Digest;
};

// The examples of FIPS 180-4 and the lengths around the padding's edges (55 bytes
// still fit the length into the block, 56 do not; 64 fill a block), checked with
// sha256sum.
std::vector<TVector> Vectors()
{
    return {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopq"
         "rlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
}

std::string Hex(const TSha256::TDigest &Digest)
{
    std::string Text;
    char Pair[3];
    for (uint8_t Byte : Digest) {
        std::snprintf(Pair, sizeof Pair, "%02x", Byte);
        Text += Pair;
    }
    return Text;
}

} // namespace

// The whole message at once, and the same message added in pieces that straddle
// the block edges, give the known digest.
TEST(Sha256, KnownVectorsWholeAndInPieces)
{
    for (const TVector &V : Vectors()) {
        SCOPED_TRACE(V.Message.size());
        EXPECT_EQ(Sha256Hex(V.Message), V.Digest);
        for (size_t Piece : {1, 7, 63, 64, 65}) {
            if (V.Message.size() > 1000 && Piece < 63)
                continue;
            TSha256 Hash;
            const auto *Bytes = reinterpret_cast<const uint8_t *>(V.Message.data());
            for (size_t At = 0; At < V.Message.size(); At += Piece)
                Hash.Add(Bytes + At, std::min(Piece, V.Message.size() - At));
            EXPECT_EQ(Hex(Hash.Finish()), V.Digest) << "pieces of " << Piece;
        }
    }
    EXPECT_EQ(ShortSha256(Sha256Hex(std::string("abc"))), "ba7816bf8f01cfea");
}
