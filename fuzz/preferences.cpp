// The preferences file as another program or a hand edit may leave it. Reading it, writing it back
// and reading that again must give the same values, and a second write the same bytes.
#include "Preferences.h"
#include "FuzzSupport.h"

namespace {

// Numeric QVariants compare equal across types; the store keeps the type.
bool sameValues(const QVariantMap& a, const QVariantMap& b) {
    if (a.keys() != b.keys()) return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const QVariant& other = b[it.key()];
        if (other.typeId() != it->typeId() || other != *it) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Preferences::FileContents> first = Preferences::decodeFile(bytesOf(data, size));
    if (!first) return 0;
    const QByteArray saved = Preferences::encodeFile(*first);
    const std::optional<Preferences::FileContents> second = Preferences::decodeFile(saved);
    FUZZ_CHECK(second.has_value());
    FUZZ_CHECK(sameValues(second->values, first->values));
    FUZZ_CHECK(second->unknown == first->unknown);
    FUZZ_CHECK(Preferences::encodeFile(*second) == saved);
    return 0;
}
