#include "Minisign.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Made with `minisign -G -W` and `minisign -S` (and `-l` for the older format) over "hello\n".
const QByteArray publicKey = "untrusted comment: minisign public key 143EE27A7534F666\n"
                             "RWRm9jR1euI+FHvbvOj2gjFcJ3uNW9uRT2ZLVqD6DEso337Mta8HGpOc\n";
const QByteArray otherKey = "RWTYOpuHZZfacAK6AXGkuAmiFboZSk7wdWDGFhlslKUH66OUbaPGfOs9";
const QByteArray hashedSignature =
    "untrusted comment: signature from minisign secret key\n"
    "RURm9jR1euI+FFKz/3gxua1VUN+/KLWMetlfPwBUu4sTuTXmnMrFOJDpmsvqGbC+/DF4ElCEqDyhEmCY7KSbMZj3QfyAzAy6UAc=\n"
    "trusted comment: timestamp:1797268165\tfile:f\thashed\n"
    "KztI/qWnSlxQuWM66Nq9fUNTEYPZ5+/CKEwfEkBJB8p8mkrlqgZOjzO2gx5FqzMlekUYFQbBcHsoz6E7dLEWCw==\n";
const QByteArray legacySignature =
    "untrusted comment: signature from minisign secret key\n"
    "RWRm9jR1euI+FFtIAzAHuyVDNI3Ol7fIencqwWuDE16/g6KD66grhwWBDQCoKEtOFBdf2g18WWfJcQ9+PpN9DSrqIM89psVwZgk=\n"
    "trusted comment: timestamp:1797268165\tfile:f\n"
    "feyltGLqd/u4jv/MCQIOVXhyTYZMGIsUqJQas/WS+8S4lDMXQb20NoHqFXMi2QPrwe7tACOo+5RPGh3UewBUBQ==\n";
const QByteArray data = "hello\n";

bool holds(const QByteArray& keyText, const QByteArray& signatureText, const QByteArray& signed_) {
    const auto key = Minisign::readPublicKey(keyText);
    const auto signature = Minisign::readSignature(signatureText);
    return key && signature && Minisign::verify(*key, *signature, signed_);
}

TEST(MinisignTest, HashedAndOlderSignaturesHoldForTheSignedFileOnly) {
    EXPECT_TRUE(holds(publicKey, hashedSignature, data));
    EXPECT_TRUE(holds(publicKey, legacySignature, data));
    EXPECT_TRUE(holds(publicKey.split('\n')[1], hashedSignature, data)); // the key as a build setting
    EXPECT_TRUE(Minisign::readSignature(hashedSignature)->prehashed);
    EXPECT_FALSE(Minisign::readSignature(legacySignature)->prehashed);

    EXPECT_FALSE(holds(publicKey, hashedSignature, "hello!"));
    EXPECT_FALSE(holds(publicKey, legacySignature, "hello!"));
    EXPECT_FALSE(holds(publicKey, hashedSignature, ""));
    EXPECT_FALSE(holds(otherKey, hashedSignature, data));
}

TEST(MinisignTest, AChangedTrustedCommentKeyIdOrAlgorithmIsRefused) {
    QByteArray comment = hashedSignature;
    comment.replace("file:f", "file:g");
    EXPECT_FALSE(holds(publicKey, comment, data));

    // The right key under another key's id, and the other way round.
    auto key = *Minisign::readPublicKey(publicKey);
    auto signature = *Minisign::readSignature(hashedSignature);
    auto foreign = *Minisign::readPublicKey(otherKey);
    EXPECT_FALSE(Minisign::verify({foreign.keyId, key.key}, signature, data));
    EXPECT_FALSE(Minisign::verify({key.keyId, foreign.key}, signature, data));

    // An older-format signature presented as a hashed one (and back) does not hold.
    signature.prehashed = false;
    EXPECT_FALSE(Minisign::verify(key, signature, data));
    auto legacy = *Minisign::readSignature(legacySignature);
    legacy.prehashed = true;
    EXPECT_FALSE(Minisign::verify(key, legacy, data));
}

TEST(MinisignTest, MalformedTextIsNoKeyAndNoSignature) {
    const QList<QByteArray> lines = hashedSignature.split('\n');
    QByteArray flipped = lines[1];
    flipped[0] = 'X'; // "ED" is no longer the algorithm
    const QByteArray cases[] = {
        "",
        lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n",
        lines[0] + "\n" + flipped + "\n" + lines[2] + "\n" + lines[3],
        lines[0] + "\n" + lines[1].chopped(4) + "\n" + lines[2] + "\n" + lines[3],
        lines[0] + "\n" + lines[1] + "\ncomment: x\n" + lines[3],
        lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + "not*base64",
        hashedSignature + "extra line\n",
        QByteArray(100000, 'A'),
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(Minisign::readSignature(text)) << text.left(200).toStdString();

    for (const QByteArray& text : {QByteArray(), QByteArray("RWRm9jR1"), otherKey + "\n" + otherKey,
                                   QByteArray("RURm9jR1euI+FHvbvOj2gjFcJ3uNW9uRT2ZLVqD6DEso337Mta8HGpOc")})
        EXPECT_FALSE(Minisign::readPublicKey(text)) << text.toStdString();
}

} // namespace
