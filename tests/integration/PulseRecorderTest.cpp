#include "pulse/PulseRecorder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// These tests only guard against a hang; they do not measure speed.
constexpr qint64 hangLimitMs = 3000;

QString pactl(const QStringList& arguments) {
    QProcess process;
    process.start("pactl", arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool pulseAvailable() {
    QProcess process;
    process.start("pactl", {"info"});
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The source our one recording stream is connected to, by name; empty when there is no such stream.
QString recordedSource() {
    QString sourceIndex;
    for (const auto& line : pactl({"list", "short", "source-outputs"}).split('\n', Qt::SkipEmptyParts)) {
        sourceIndex = line.split('\t').value(1);
    }
    for (const auto& line : pactl({"list", "short", "sources"}).split('\n', Qt::SkipEmptyParts)) {
        const auto fields = line.split('\t');
        if (!sourceIndex.isEmpty() && fields.value(0) == sourceIndex) return fields.value(1);
    }
    return {};
}

// Plays the test sentence into the virtual speaker, over and over, so the virtual microphone hears it.
// The speaker renders as far ahead as its clients allow, and its monitor then delivers audio in bursts
// of that length instead of as it plays: a silent low-latency client keeps it in real time, also in
// the gaps between two plays of the sentence.
class SpeechPlayer {
public:
    SpeechPlayer() {
        m_silence.setStandardInputFile("/dev/zero");
        m_silence.start("pacat", {"-p", "-d", "vsink", "--latency-msec=20", "--format=s16le", "--rate=24000",
                                  "--channels=1"});
        QObject::connect(&m_speech, &QProcess::finished, [this] {
            if (m_playing) play();
        });
        play();
    }
    ~SpeechPlayer() {
        m_playing = false;
        for (auto* process : {&m_speech, &m_silence}) {
            process->kill();
            process->waitForFinished(2000);
        }
    }

private:
    void play() { m_speech.start("paplay", {"-d", "vsink", qEnvironmentVariable("QUIBLO_TEST_SPEECH")}); }

    QProcess m_silence;
    QProcess m_speech;
    bool m_playing = true;
};

// Collects chunks as an owner does: `onChunk` runs on the audio thread and moves each chunk to the
// main thread.
class Capture {
public:
    explicit Capture(PulseRecorder& recorder) {
        recorder.onChunk = [this](const QByteArray& chunk) {
            if (QThread::currentThread() == qApp->thread()) calledOnMainThread = true;
            ++calls;
            QMetaObject::invokeMethod(
                &m_context, [this, chunk] { chunks.append(chunk); }, Qt::QueuedConnection);
        };
    }

    QList<QByteArray> chunks;
    std::atomic<int> calls = 0;
    std::atomic<bool> calledOnMainThread = false;

    qsizetype bytes() const {
        qsizetype total = 0;
        for (const auto& chunk : chunks)
            total += chunk.size();
        return total;
    }

    int peak() const { return peakOf(chunks); }

    static int peakOf(const QList<QByteArray>& chunks) {
        int peak = 0;
        for (const auto& chunk : chunks) {
            for (qsizetype i = 0; i + 1 < chunk.size(); i += 2) {
                const int sample = qFromLittleEndian<std::int16_t>(chunk.constData() + i);
                peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }

private:
    QObject m_context;
};

class PulseTest : public testing::Test {
protected:
    static bool available() { return !qEnvironmentVariableIsEmpty("QUIBLO_TEST_SPEECH") && pulseAvailable(); }

    void SetUp() override {
        if (!available()) GTEST_SKIP() << "needs the test session's PulseAudio server (scripts/test-session)";
    }
};

class AudioRecorderTest : public PulseTest {
protected:
    // One player for the whole suite: what the speaker rendered ahead before it started (up to two
    // seconds) has to play out once before the microphone follows in real time.
    static void SetUpTestSuite() {
        if (!available()) return;
        speech = new SpeechPlayer;
        QTest::qWait(2500);
    }
    static void TearDownTestSuite() {
        delete speech;
        speech = nullptr;
    }

    static inline SpeechPlayer* speech = nullptr;
};

TEST_F(AudioRecorderTest, RecordsTheVirtualMicrophoneInWholeChunksAtTheRightRate) {
    PulseRecorder recorder;
    Capture capture(recorder);

    QElapsedTimer clock;
    clock.start();
    const auto problem = recorder.start("");
    ASSERT_EQ(problem, std::nullopt) << problem->detail.value_or("").toStdString();
    QTest::qWait(1000);
    recorder.stop();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const int callsAtStop = capture.calls;

    QTest::qWait(300);
    EXPECT_EQ(capture.calls, callsAtStop) << "a chunk came after stop returned";
    EXPECT_FALSE(capture.calledOnMainThread);
    ASSERT_EQ(capture.chunks.size(), callsAtStop);

    // About ten chunks a second; a loaded machine may stretch the wait.
    EXPECT_NEAR(capture.chunks.size(), seconds * 10, 2.5) << seconds << " s";
    for (qsizetype i = 0; i + 1 < capture.chunks.size(); ++i)
        EXPECT_EQ(capture.chunks[i].size(), 4800) << i;
    ASSERT_FALSE(capture.chunks.isEmpty());
    EXPECT_GT(capture.chunks.last().size(), 0);
    EXPECT_LE(capture.chunks.last().size(), 4800);

    // 48,000 bytes per second of wall time, less the first fragment's latency: not 16 or 48 kHz.
    const double rate = capture.bytes() / seconds;
    EXPECT_GT(rate, 48000 * 0.8);
    EXPECT_LT(rate, 48000 * 1.1);
    EXPECT_GT(capture.peak(), 1000) << "the recording is silent";
}

TEST_F(PulseTest, ListsInputSourcesWithTheirDescriptionsButNoMonitors) {
    const auto microphones = PulseRecorder::microphones();

    EXPECT_TRUE(microphones.contains(Microphone{"vmic", "Virtual-Microphone"}));
    for (const auto& microphone : microphones) {
        EXPECT_FALSE(microphone.id.endsWith(".monitor")) << microphone.id.toStdString();
        EXPECT_FALSE(microphone.name.isEmpty()) << microphone.id.toStdString();
    }
}

TEST_F(AudioRecorderTest, AnEmptyOrUnknownIdRecordsTheDefaultSource) {
    for (const QString id : {"", "alsa_input.unplugged-usb-microphone"}) {
        SCOPED_TRACE(id.toStdString());
        PulseRecorder recorder;
        Capture capture(recorder);

        ASSERT_EQ(recorder.start(id), std::nullopt);
        EXPECT_EQ(recordedSource(), "vmic");
        QTest::qWait(500);
        recorder.stop();
        QTest::qWait(100);

        EXPECT_GE(capture.chunks.size(), 3);
        EXPECT_GT(capture.peak(), 1000);
    }
}

TEST_F(PulseTest, ADefaultThatIsAnOutputMonitorMeansNoMicrophone) {
    pactl({"set-default-source", "vsink.monitor"});
    PulseRecorder recorder;
    const auto problem = recorder.start("");
    const auto unknown = recorder.start("no-such-source");
    pactl({"set-default-source", "vmic"});

    const OpenAIProblem noMicrophone{ProblemKind::other, std::nullopt, std::nullopt, "no microphone"};
    EXPECT_EQ(problem, noMicrophone);
    EXPECT_EQ(unknown, noMicrophone);
}

// A second virtual microphone of the test's own, so unloading it leaves the session's intact.
class ExtraSourceTest : public AudioRecorderTest {
protected:
    void SetUp() override {
        AudioRecorderTest::SetUp();
        if (IsSkipped()) return;
        m_module =
            pactl({"load-module", "module-remap-source", "master=vsink.monitor", "source_name=vazud_test_mic",
                   "source_properties=device.description=Test-Microphone"});
        ASSERT_FALSE(m_module.isEmpty());
    }
    void TearDown() override { unload(); }

    void unload() {
        if (!m_module.isEmpty()) pactl({"unload-module", m_module});
        m_module.clear();
    }

private:
    QString m_module;
};

TEST_F(ExtraSourceTest, RecordsTheChosenSourceAndListsIt) {
    EXPECT_TRUE(PulseRecorder::microphones().contains(Microphone{"vazud_test_mic", "Test-Microphone"}));

    PulseRecorder recorder;
    Capture capture(recorder);
    ASSERT_EQ(recorder.start("vazud_test_mic"), std::nullopt);
    EXPECT_EQ(recordedSource(), "vazud_test_mic");
    QTest::qWait(300);
    recorder.stop();
    QTest::qWait(100);
    EXPECT_GE(capture.chunks.size(), 2);
}

// The server moves a stream whose source is unloaded to the default source; a stream it kills
// outright just stops receiving audio. Either way the recording ends normally at `stop`.
TEST_F(ExtraSourceTest, ASourceThatGoesAwayEndsTheRecordingCleanly) {
    for (const bool killStream : {false, true}) {
        SCOPED_TRACE(killStream ? "stream killed" : "source unloaded");
        PulseRecorder recorder;
        Capture capture(recorder);
        ASSERT_EQ(recorder.start(killStream ? "vmic" : "vazud_test_mic"), std::nullopt);
        QTest::qWait(300);
        if (killStream) {
            const auto line = pactl({"list", "short", "source-outputs"}).split('\n').last();
            pactl({"kill-source-output", line.split('\t').value(0)});
        } else {
            unload();
        }
        QTest::qWait(300);

        QElapsedTimer clock;
        clock.start();
        recorder.stop();
        EXPECT_LT(clock.elapsed(), hangLimitMs);
        const int callsAtStop = capture.calls;
        QTest::qWait(200);

        EXPECT_EQ(capture.calls, callsAtStop);
        EXPECT_GE(capture.chunks.size(), 2);
        for (qsizetype i = 0; i + 1 < capture.chunks.size(); ++i)
            EXPECT_EQ(capture.chunks[i].size(), 4800) << i;
    }
}

// A microphone whose driver hands over what it captured only every so often (the server's clocked
// null source, waking once per fragment): at any moment, the last stretch captured is still held there.
class HeldBackSourceTest : public PulseTest {
protected:
    void SetUp() override {
        PulseTest::SetUp();
        if (IsSkipped()) return;
        m_module = pactl({"load-module", "module-null-source", "source_name=vazud_held_mic", "rate=24000",
                          "channels=1", "format=s16le"});
        ASSERT_FALSE(m_module.isEmpty());
    }
    void TearDown() override {
        if (!m_module.isEmpty()) pactl({"unload-module", m_module});
    }

    // A suspended source captures nothing; resumed, it captures from then on.
    static void suspend(bool suspended) {
        pactl({"suspend-source", "vazud_held_mic", suspended ? "1" : "0"});
    }

private:
    QString m_module;
};

TEST_F(HeldBackSourceTest, TheRecordingReachesTheMomentOfTheStop) {
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::duration duration) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    };
    constexpr qint64 bytesPerMs = 48;
    // Where the stop falls between two hand-overs is chance: a few recordings make a late one certain.
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        PulseRecorder recorder;
        std::atomic<Clock::rep> firstChunkAt = 0;
        std::atomic<qint64> bytes = 0;
        recorder.onChunk = [&](const QByteArray& chunk) {
            if (bytes == 0) firstChunkAt = Clock::now().time_since_epoch().count();
            bytes += chunk.size();
        };
        suspend(true);
        ASSERT_EQ(recorder.start("vazud_held_mic"), std::nullopt);
        const auto resumeAsked = Clock::now();
        suspend(false);
        QTest::qWait(300 + 17 * run);
        const auto stopAsked = Clock::now();
        recorder.stop();
        const auto stopped = Clock::now();

        // A whole chunk is 100 ms of audio: capture began no later than 100 ms before it was handed out.
        ASSERT_NE(firstChunkAt, 0);
        const auto capturedBy =
            Clock::time_point(Clock::duration(firstChunkAt)) - std::chrono::milliseconds(100);
        // Everything up to the stop but for a tail shorter than 2 ms, which is not waited for, and
        // nothing captured after `stop` returned; 1 ms spare for rounding to whole samples.
        EXPECT_GE(bytes, (milliseconds(stopAsked - capturedBy) - 3) * bytesPerMs)
            << milliseconds(stopAsked - capturedBy) << " ms before the stop, " << bytes / bytesPerMs
            << " ms recorded";
        EXPECT_LE(bytes, (milliseconds(stopped - resumeAsked) + 1) * bytesPerMs);
    }
}

// Points this process at another server for the life of the object.
class ServerOverride {
public:
    explicit ServerOverride(const QByteArray& address) : m_previous(qgetenv("PULSE_SERVER")) {
        m_hadPrevious = qEnvironmentVariableIsSet("PULSE_SERVER");
        qputenv("PULSE_SERVER", address);
    }
    ~ServerOverride() {
        if (m_hadPrevious)
            qputenv("PULSE_SERVER", m_previous);
        else
            qunsetenv("PULSE_SERVER");
    }

private:
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

TEST(AudioRecorderWithoutServer, FailsCleanlyAndQuickly) {
    QTemporaryDir dir;
    QLocalServer silent; // accepts connections and never answers
    ASSERT_TRUE(silent.listen(dir.filePath("silent")));

    struct Case {
        const char* name;
        QByteArray address;
        QString detail;
    };
    for (const auto& c : {Case{"no server", "unix:" + dir.filePath("missing").toUtf8(), "Connection refused"},
                          Case{"silent server", "unix:" + dir.filePath("silent").toUtf8(), "Timeout"}}) {
        SCOPED_TRACE(c.name);
        ServerOverride server(c.address);
        PulseRecorder recorder;
        bool called = false;
        recorder.onChunk = [&called](const QByteArray&) { called = true; };

        QElapsedTimer clock;
        clock.start();
        const auto problem = recorder.start("");
        EXPECT_LT(clock.elapsed(), hangLimitMs);
        ASSERT_NE(problem, std::nullopt);
        EXPECT_EQ(problem->kind, ProblemKind::other);
        EXPECT_EQ(problem->detail, c.detail);
        recorder.stop();
        EXPECT_FALSE(called);

        clock.restart();
        EXPECT_TRUE(PulseRecorder::microphones().isEmpty());
        EXPECT_LT(clock.elapsed(), hangLimitMs);
    }
}

} // namespace
