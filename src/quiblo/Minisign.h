#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// minisign signatures (Ed25519), checked with OpenSSL: the format the maker signs update archives with.
namespace Minisign {

struct PublicKey {
    QByteArray keyId; // 8 bytes
    QByteArray key;   // 32 bytes
};

struct Signature {
    // "ED": the signature is over the BLAKE2b-512 hash of the file; "Ed" (older): over the file itself.
    bool prehashed = true;
    QByteArray keyId;           // 8 bytes
    QByteArray signature;       // 64 bytes
    QByteArray trustedComment;  // without its "trusted comment: " label
    QByteArray globalSignature; // 64 bytes, over `signature` followed by `trustedComment`
};

// The base64 line of a .pub file, or the whole file; absent for anything else.
std::optional<PublicKey> readPublicKey(QByteArrayView text);
// The four lines of a .minisig file; absent for anything else.
std::optional<Signature> readSignature(QByteArrayView text);

// True only when the signature is by `key`, holds for `data`, and its trusted comment is signed too.
bool verify(const PublicKey& key, const Signature& signature, QByteArrayView data);

} // namespace Minisign
