#include "libsecret/KeychainStore.h"

// GLib's headers use `signals` as a name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString service = QStringLiteral("com.brenk.QuibloVoice.openai");
const QString account = QStringLiteral("api-key");

struct ToolResult {
    int exitCode = -1;
    QString output;
};

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

QStringList itemAttributes() {
    return {"service", service, "account", account};
}

// What `secret-tool search --all` reports for the application's item: one entry per matching item.
QStringList storedLabels() {
    const ToolResult result = runTool("secret-tool", QStringList{"search", "--all"} + itemAttributes());
    QStringList labels;
    for (const QString& line : result.output.split('\n'))
        if (line.startsWith(QStringLiteral("label = "))) labels << line.mid(8);
    return labels;
}

void storeWithSecretTool(const QByteArray& value, const QStringList& extraAttributes = {}) {
    const ToolResult result =
        runTool("secret-tool",
                QStringList{"store", "--label=Stored by hand"} + itemAttributes() + extraAttributes, value);
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
}

std::optional<QString> lookUpWithSecretTool() {
    const ToolResult result = runTool("secret-tool", QStringList{"lookup"} + itemAttributes());
    if (result.exitCode != 0) return std::nullopt;
    return result.output;
}

struct VariantUnref {
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using Variant = std::unique_ptr<GVariant, VariantUnref>;

// Locks and unlocks the session keyring's default collection the way a screen locker or the user
// would, through the keyring's own D-Bus interfaces.
class SessionKeyring {
public:
    SessionKeyring() {
        GError* error = nullptr;
        m_connection = g_dbus_connection_new_for_address_sync(
            qgetenv("DBUS_SESSION_BUS_ADDRESS").constData(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        check(error);
        if (!m_connection) return;
        Variant alias = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "ReadAlias",
                             g_variant_new("(s)", "default"));
        const gchar* path = nullptr;
        if (!alias) return;
        g_variant_get(alias.get(), "(&o)", &path);
        m_collection = path;
    }
    ~SessionKeyring() {
        if (!m_connection) return;
        g_dbus_connection_close_sync(m_connection, nullptr, nullptr);
        g_object_unref(m_connection);
    }

    bool isLocked() {
        if (!m_connection) return false;
        Variant reply = call(m_collection.constData(), "org.freedesktop.DBus.Properties", "Get",
                             g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"));
        GVariant* boxed = nullptr;
        if (!reply) return false;
        g_variant_get(reply.get(), "(v)", &boxed);
        const bool locked = g_variant_get_boolean(boxed) != FALSE;
        g_variant_unref(boxed);
        return locked;
    }

    void lock() {
        if (!m_connection) return;
        const gchar* paths[] = {m_collection.constData(), nullptr};
        call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock",
             g_variant_new("(^ao)", paths));
    }

    // With the session's password, so that no prompt appears.
    void unlock() {
        if (!isLocked()) return;
        Variant opened = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "OpenSession",
                              g_variant_new("(sv)", "plain", g_variant_new_string("")));
        GVariant* output = nullptr;
        const gchar* session = nullptr;
        if (!opened) return;
        g_variant_get(opened.get(), "(v&o)", &output, &session);
        g_variant_unref(output);
        const char password[] = "test";
        GVariant* noParameters = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, "", 0, 1);
        GVariant* secret = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, password, 4, 1);
        call("/org/freedesktop/secrets", "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface",
             "UnlockWithMasterPassword",
             g_variant_new("(o(o@ay@ays))", m_collection.constData(), session, noParameters, secret,
                           "text/plain"));
    }

private:
    Variant call(const char* path, const char* interface, const char* method, GVariant* arguments) {
        GError* error = nullptr;
        GVariant* reply =
            g_dbus_connection_call_sync(m_connection, "org.freedesktop.secrets", path, interface, method,
                                        arguments, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
        check(error);
        return Variant(reply);
    }

    static void check(GError* error) {
        if (!error) return;
        const std::string message = error->message;
        g_error_free(error);
        FAIL() << message;
    }

    GDBusConnection* m_connection = nullptr;
    QByteArray m_collection;
};

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<QByteArray>& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A session bus of the test's own. It has no service folders, so nothing on it can be started on
// demand either.
class PrivateBus {
public:
    ~PrivateBus() { stop(); }

    // The bus's address, or empty when it did not start.
    QByteArray start(const QString& folder) {
        QFile config(folder + "/bus.conf");
        if (!config.open(QIODevice::WriteOnly)) return {};
        config.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" +
                     QFile::encodeName(folder) +
                     R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
        config.close();
        m_daemon.start("dbus-daemon",
                       {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
        if (!m_daemon.waitForReadyRead(5000)) return {};
        return m_daemon.readLine().trimmed();
    }

    void stop() {
        if (m_daemon.state() == QProcess::NotRunning) return;
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

private:
    QProcess m_daemon;
};

bool waitForName(const QByteArray& address, const char* name) {
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address.constData(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!connection) return false;
    gboolean owned = FALSE;
    for (int attempt = 0; attempt < 100 && !owned; ++attempt) {
        if (attempt > 0) QThread::msleep(50);
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 5000,
            nullptr, nullptr);
        if (!reply) break;
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    return owned != FALSE;
}

// A keyring daemon of the test's own on a private bus, with an unlocked login collection.
class KeyringDaemon {
public:
    ~KeyringDaemon() {
        if (m_process.state() == QProcess::NotRunning) return;
        resume();
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    bool start(const QByteArray& busAddress, const QString& folder) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
        for (const char* variable : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "HOME"}) {
            const QString path = folder + '/' + variable;
            QDir().mkpath(path);
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(variable, path);
        }
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start("gnome-keyring-daemon", {"--foreground", "--components=secrets", "--unlock"});
        if (!m_process.waitForStarted(5000)) return false;
        // The password for a new login collection; nothing is written until asked for here.
        m_process.write("test");
        m_process.waitForBytesWritten(5000);
        m_process.closeWriteChannel();
        return waitForName(busAddress, "org.freedesktop.secrets");
    }

    // Freezes the daemon: it keeps its bus name but answers nothing.
    void pause() { ::kill(pid_t(m_process.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(m_process.processId()), SIGCONT); }

private:
    QProcess m_process;
};

// CTest may run several of these tests at once, each in its own process, and they all share the
// session keyring (and lock it): one at a time.
class KeyringTestLock {
public:
    KeyringTestLock() {
        const QString folder = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                                   ? QDir::tempPath()
                                   : qEnvironmentVariable("XDG_RUNTIME_DIR");
        m_fd = ::open(QFile::encodeName(folder + "/quiblo-keyring-tests.lock").constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~KeyringTestLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    KeyringTestLock(const KeyringTestLock&) = delete;
    KeyringTestLock& operator=(const KeyringTestLock&) = delete;

private:
    int m_fd = -1;
};

class KeychainStoreTest : public testing::Test {
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }

    KeyringTestLock exclusive;

    void clean() {
        keyring.unlock();
        runTool("secret-tool", QStringList{"clear"} + itemAttributes());
        ASSERT_TRUE(storedLabels().isEmpty());
    }

    SessionKeyring keyring;
    KeychainStore store = KeychainStore::application();
};

TEST_F(KeychainStoreTest, WritesReadsOverwritesInPlaceAndRemovesTwice) {
    EXPECT_EQ(store.read(), std::nullopt);

    EXPECT_EQ(store.write("sk-first-key-0123456789abcdef"), std::nullopt);
    EXPECT_EQ(store.read(), "sk-first-key-0123456789abcdef");
    EXPECT_EQ(storedLabels(), QStringList{"Quiblo Vazud: OpenAI API key"});

    const QString nonAscii = QString::fromUtf8("sk-ключ-✓-🔑");
    EXPECT_EQ(store.write(nonAscii), std::nullopt);
    EXPECT_EQ(store.read(), nonAscii);
    EXPECT_EQ(storedLabels().size(), 1);
    EXPECT_EQ(lookUpWithSecretTool(), nonAscii);

    EXPECT_TRUE(store.remove());
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_TRUE(storedLabels().isEmpty());
    EXPECT_TRUE(store.remove());
}

TEST_F(KeychainStoreTest, FindsAndUpdatesAnItemStoredBySecretTool) {
    storeWithSecretTool("sk-stored-by-hand");
    EXPECT_EQ(store.read(), "sk-stored-by-hand");

    EXPECT_EQ(store.write("sk-replacement"), std::nullopt);
    EXPECT_EQ(storedLabels(), QStringList{"Stored by hand"});
    EXPECT_EQ(lookUpWithSecretTool(), "sk-replacement");
}

TEST_F(KeychainStoreTest, ReadsAKeyPipedToSecretToolWithoutItsLineFeed) {
    // `echo sk-… | secret-tool store …` keeps the line feed that ends the line.
    storeWithSecretTool("sk-stored-by-hand\n");
    ASSERT_EQ(lookUpWithSecretTool(), "sk-stored-by-hand\n");
    EXPECT_EQ(store.read(), "sk-stored-by-hand");

    storeWithSecretTool(" \tsk-stored-by-hand \r\n");
    EXPECT_EQ(store.read(), "sk-stored-by-hand");
}

TEST_F(KeychainStoreTest, WriteLeavesOneItemWhenSeveralMatch) {
    ASSERT_EQ(store.write("sk-ours"), std::nullopt);
    // An extra attribute keeps secret-tool from replacing ours, so two items match.
    storeWithSecretTool("sk-another", {"note", "second"});
    ASSERT_EQ(storedLabels().size(), 2);

    EXPECT_EQ(store.write("sk-newest"), std::nullopt);
    EXPECT_EQ(storedLabels().size(), 1);
    EXPECT_EQ(store.read(), "sk-newest");
}

TEST_F(KeychainStoreTest, LockedCollectionReadsAsAbsentAndRefusesWrites) {
    // With nothing stored.
    keyring.lock();
    ASSERT_TRUE(keyring.isLocked());
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_EQ(store.write("sk-while-locked"), KeychainStore::locked);
    EXPECT_TRUE(store.remove());
    keyring.unlock();
    EXPECT_TRUE(storedLabels().isEmpty());

    // With a key stored, which stays as it was.
    ASSERT_EQ(store.write("sk-before-locking"), std::nullopt);
    keyring.lock();
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_EQ(store.write("sk-while-locked"), KeychainStore::locked);
    EXPECT_FALSE(store.remove());
    EXPECT_TRUE(keyring.isLocked()) << "the store must never unlock the collection";
    keyring.unlock();
    EXPECT_EQ(store.read(), "sk-before-locking");
    EXPECT_EQ(storedLabels().size(), 1);
}

TEST_F(KeychainStoreTest, WithoutKeyringServiceReadsAbsentAndRefusesWrites) {
    // A key in the real keyring must not leak through into the sessions below. It is stored by another
    // process: a connection of this one to the real bus could outlive its last use for a moment and be
    // handed out again by GLib for the other addresses, which a running app never sees change.
    storeWithSecretTool("sk-in-the-real-keyring");

    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());

    struct Case {
        const char* name;
        // Points the session at the bus of this case; returns false when that fails.
        std::function<bool(std::optional<QByteArray>& address)> prepare;
    };
    PrivateBus bareBus;
    const std::vector<Case> cases = {
        {"no session bus at all",
         [](std::optional<QByteArray>& address) {
             address.reset();
             return true;
         }},
        {"an address where no bus listens",
         [&](std::optional<QByteArray>& address) {
             address = "unix:path=" + QFile::encodeName(scratch.filePath("no-bus-here"));
             return true;
         }},
        {"a bus without a keyring service",
         [&](std::optional<QByteArray>& address) {
             address = bareBus.start(scratch.path());
             return !address->isEmpty();
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QByteArray> address;
        ASSERT_TRUE(c.prepare(address));
        // Without XDG_RUNTIME_DIR/bus there is no systemd user bus to fall back on either.
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
        const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", address);

        EXPECT_EQ(store.read(), std::nullopt);
        EXPECT_EQ(store.write("sk-nowhere"), KeychainStore::unavailable);
        EXPECT_FALSE(store.remove());
    }
    bareBus.stop();

    // Back on the session bus, the keyring answers again and nothing was touched.
    EXPECT_EQ(store.read(), "sk-in-the-real-keyring");
}

TEST_F(KeychainStoreTest, KeyringThatStopsAnsweringReadsAbsentAndRefusesWrites) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    PrivateBus bus;
    const QByteArray address = bus.start(scratch.path());
    ASSERT_FALSE(address.isEmpty());
    KeyringDaemon daemon;
    ASSERT_TRUE(daemon.start(address, scratch.path()));
    const ScopedEnvironment session("DBUS_SESSION_BUS_ADDRESS", address);

    ASSERT_EQ(store.write("sk-before-the-hang"), std::nullopt);
    ASSERT_EQ(store.read(), "sk-before-the-hang");

    daemon.pause();
    EXPECT_EQ(store.read(), std::nullopt);
    EXPECT_EQ(store.write("sk-during-the-hang"), KeychainStore::timedOut);
    EXPECT_FALSE(store.remove());

    daemon.resume();
    EXPECT_EQ(store.read(), "sk-before-the-hang");
}

} // namespace
