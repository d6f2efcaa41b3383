// Answers of the transcription and response endpoints.
#include "FuzzSupport.h"
#include "OpenAI.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body = bytesOf(data, size);
    const QString transcription = OpenAI::readTranscription(body);
    const QString output = OpenAI::readOutput(body);
    // The response text is typed as it is: nothing to trim is left at its ends.
    FUZZ_CHECK(output == output.trimmed());
    // Neither reader invents text for a body that is not JSON at all.
    if (body.trimmed().isEmpty()) FUZZ_CHECK(transcription.isEmpty() && output.isEmpty());
    return 0;
}
