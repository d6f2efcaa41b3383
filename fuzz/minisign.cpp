// A signature file and a public key from the website or the build: reading them never crashes, what is
// read has the sizes the format fixes, and nothing verifies for a key the signature does not name.
#include "Minisign.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text = bytesOf(data, size);
    if (const auto signature = Minisign::readSignature(text)) {
        FUZZ_CHECK(signature->keyId.size() == 8);
        FUZZ_CHECK(signature->signature.size() == 64);
        FUZZ_CHECK(signature->globalSignature.size() == 64);
        const Minisign::PublicKey other{QByteArray(8, '\0'), QByteArray(32, '\x01')};
        if (signature->keyId != other.keyId) FUZZ_CHECK(!Minisign::verify(other, *signature, text));
        Minisign::verify({signature->keyId, QByteArray(32, '\x01')}, *signature, text);
    }
    if (const auto key = Minisign::readPublicKey(text)) {
        FUZZ_CHECK(key->keyId.size() == 8);
        FUZZ_CHECK(key->key.size() == 32);
    }
    return 0;
}
