// Error bodies of the HTTP endpoints, through to the text shown and copied on the error card. The key
// the request carried is planted in the body: the server may quote it, the card must not.
#include "FuzzSupport.h"
#include "KeyRedaction.h"
#include "OpenAIProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // A key as OpenAI issues them: "sk-" and letters, digits, "-" and "_".
    static constexpr char keyAlphabet[] = "abcXYZ019-_";
    QString key = QStringLiteral("sk-");
    const std::size_t keyLength = input.ConsumeIntegralInRange<std::size_t>(8, 40);
    for (std::size_t i = 0; i < keyLength; ++i)
        key.append(
            QLatin1Char(keyAlphabet[input.ConsumeIntegralInRange<std::size_t>(0, sizeof keyAlphabet - 2)]));

    static constexpr int statuses[] = {0, 200, 307, 400, 401, 403, 404, 408, 409, 429, 500, 502, 503, 599};
    const int status = input.ConsumeBool() ? input.PickValueInArray(statuses) : input.ConsumeIntegral<int>();
    const bool absentBody = input.ConsumeBool();

    // The body as sent, with the key at every "$" the fuzzer wrote.
    QByteArray body;
    for (char c : input.ConsumeRemainingBytesAsString()) {
        if (c == '$')
            body += key.toUtf8();
        else
            body += c;
    }
    const OpenAIProblem::ErrorBody error =
        OpenAIProblem::readError(absentBody ? std::nullopt : std::optional(body));
    if (absentBody) FUZZ_CHECK(!error.code && !error.message);
    const OpenAIProblem problem =
        withoutKey(OpenAIProblem::fromStatus(status, error.code, error.message), key);
    const QString message = problem.message();
    FUZZ_CHECK(!message.isEmpty());
    FUZZ_CHECK(!message.contains(key));
    FUZZ_CHECK(!problem.code || !problem.code->contains(key));
    FUZZ_CHECK(!problem.detail || !problem.detail->contains(key));
    return 0;
}
