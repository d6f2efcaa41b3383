#include "Minisign.h"

#include <QList>

#include <openssl/evp.h>

#include <memory>

namespace Minisign {

namespace {

constexpr qsizetype maxSignatureText = 16 * 1024;

std::optional<QByteArray> base64(QByteArrayView text, qsizetype size) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != size) return std::nullopt;
    return decoded.decoded;
}

QList<QByteArrayView> lines(QByteArrayView text) {
    QList<QByteArrayView> result;
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        QByteArrayView line = end < 0 ? text : text.first(end);
        if (line.endsWith('\r')) line.chop(1);
        result.push_back(line);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
    }
    return result;
}

bool ed25519(const QByteArray& key, QByteArrayView message, const QByteArray& signature) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key.constData()),
                                    size_t(key.size())),
        EVP_PKEY_free);
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            size_t(signature.size()), reinterpret_cast<const unsigned char*>(message.data()),
                            size_t(message.size())) == 1;
}

std::optional<QByteArray> blake2b512(QByteArrayView data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), size_t(data.size()), digest, &length, EVP_blake2b512(), nullptr) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), length);
}

} // namespace

std::optional<PublicKey> readPublicKey(QByteArrayView text) {
    if (text.size() > maxSignatureText) return std::nullopt;
    QList<QByteArrayView> all = lines(text);
    if (all.size() == 2 && all[0].startsWith("untrusted comment:")) all.removeFirst();
    if (all.size() != 1) return std::nullopt;
    const auto bytes = base64(all[0].trimmed(), 42);
    if (!bytes || !bytes->startsWith("Ed")) return std::nullopt;
    return PublicKey{bytes->mid(2, 8), bytes->mid(10, 32)};
}

std::optional<Signature> readSignature(QByteArrayView text) {
    if (text.size() > maxSignatureText) return std::nullopt;
    const QList<QByteArrayView> all = lines(text);
    static constexpr QByteArrayView trustedLabel = "trusted comment: ";
    if (all.size() != 4 || !all[0].startsWith("untrusted comment:") || !all[2].startsWith(trustedLabel))
        return std::nullopt;
    const auto main = base64(all[1], 74);
    const auto global = base64(all[3], 64);
    if (!main || !global) return std::nullopt;
    const QByteArray algorithm = main->first(2);
    if (algorithm != "ED" && algorithm != "Ed") return std::nullopt;
    return Signature{algorithm == "ED", main->mid(2, 8), main->mid(10, 64),
                     all[2].sliced(trustedLabel.size()).toByteArray(), *global};
}

bool verify(const PublicKey& key, const Signature& signature, QByteArrayView data) {
    if (key.keyId.size() != 8 || signature.keyId != key.keyId) return false;
    if (signature.prehashed) {
        const auto hash = blake2b512(data);
        if (!hash || !ed25519(key.key, *hash, signature.signature)) return false;
    } else if (!ed25519(key.key, data, signature.signature)) {
        return false;
    }
    return ed25519(key.key, signature.signature + signature.trustedComment, signature.globalSignature);
}

} // namespace Minisign
