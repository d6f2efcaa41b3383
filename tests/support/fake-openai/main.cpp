// Runs the fake OpenAI server until interrupted, so that the app can be tried without an account:
//   fake-openai [--port N] [--key KEY] [--transcript TEXT] [--tls]
//   quiblo-vazud -voiceAPIBase http://127.0.0.1:N/
#include "FakeOpenAI.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    FakeOpenAI::Options options;
    options.port = 8089;
    FakeOpenAI::Realtime realtime;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--port" && hasValue) {
            options.port = std::uint16_t(std::stoi(argv[++i]));
        } else if (flag == "--key" && hasValue) {
            options.key = QString::fromLocal8Bit(argv[++i]);
        } else if (flag == "--transcript" && hasValue) {
            options.transcription = QString::fromLocal8Bit(argv[++i]);
            realtime.transcripts = {options.transcription};
        } else if (flag == "--tls") {
            options.tls = true;
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--key KEY] [--transcript TEXT] [--tls]\n", argv[0]);
            return 2;
        }
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server thread starts, so that only sigwait below sees them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    FakeOpenAI server(options);
    server.setRealtime(realtime);
    std::printf("fake OpenAI listening; start the app with -voiceAPIBase %s\n", qPrintable(server.base()));
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
