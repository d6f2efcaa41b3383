/*
 * Keeps a secret in a private anonymous mapping that is replaced by assigning, and zeroed and
 * unmapped by clearing or destruction. A null `data` means empty; `length` counts UTF-16 units
 * while `capacity` counts bytes.
 */
#include "SecretKey.h"

#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Rounds up to whole pages: with 4096-byte pages, 1 gives 4096 and 4097 gives 8192.
std::size_t pageRounded(std::size_t bytes) {
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

} // namespace

SecretKey::~SecretKey() {
    clear();
}

void SecretKey::assign(QString& value) {
    // The old key goes first, so a failed mapping leaves this object empty, not holding the
    // previous secret.
    clear();
    if (!value.isEmpty()) {
        const std::size_t bytes = pageRounded(std::size_t(value.size()) * sizeof(char16_t));
        void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages != MAP_FAILED) {
            // Without it a crash report would carry the key.
            madvise(pages, bytes, MADV_DONTDUMP);
            data = static_cast<char16_t*>(pages);
            capacity = bytes;
            length = std::size_t(value.size());
            memcpy(data, value.utf16(), length * sizeof(char16_t));
        }
    }
    // Must precede the clear below, which lets go of the buffer. Both also run when the mapping
    // failed.
    wipe(value);
    value.clear();
}

void SecretKey::clear() {
    if (!data) return;
    // Zeroing must come before the unmapping, and unlike a plain memset this call is not optimised
    // away.
    explicit_bzero(data, capacity);
    munmap(data, capacity);
    data = nullptr;
    length = capacity = 0;
}

QString SecretKey::reveal() const {
    if (!data) return {};
    return QString(reinterpret_cast<const QChar*>(data), qsizetype(length));
}

void SecretKey::wipe(QString& value) {
    // A shared string would be copied by the write below instead of overwritten.
    if (value.isEmpty() || !value.isDetached()) return;
    explicit_bzero(value.data(), std::size_t(value.size()) * sizeof(QChar));
}
