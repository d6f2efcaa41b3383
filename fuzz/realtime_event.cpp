// Realtime transcription events: any frame the server sends.
#include "FuzzSupport.h"
#include "RealtimeEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<RealtimeEvent> event = RealtimeEvent::parseUtf8(frame);
    if (!frame.isValidUtf8()) {
        FUZZ_CHECK(!event);
        return 0;
    }
    // The same text reaching the parser as a QString reads the same.
    FUZZ_CHECK(RealtimeEvent::parse(QString::fromUtf8(frame)) == event);
    return 0;
}
