// The update manifest as the website, or anyone between it and us, may serve it. What reads must be
// a manifest whose links are web addresses, and comparing it with any running build must hold.
#include "FuzzSupport.h"
#include "UpdateManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto manifest = UpdateManifest::read(bytesOf(data, size));
    if (!manifest) return 0;
    const QUrl fallback = manifest->fallback();
    FUZZ_CHECK(fallback.isValid() && !fallback.host().isEmpty());
    FUZZ_CHECK(fallback.scheme() == QLatin1String("https") || fallback.scheme() == QLatin1String("http"));
    FUZZ_CHECK(!manifest->isNewer(manifest->build, {99, 99, 99}));
    [[maybe_unused]] const bool newer = manifest->isNewer(0, {2, 36, 0});
    return 0;
}
