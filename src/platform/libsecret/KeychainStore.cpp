#include "KeychainStore.h"

// GLib's headers use `signals` as a name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <QByteArray>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

// A whole read, write or remove gets this long; then its steps are cancelled and get a little longer
// to wind down before the call gives up on them. Together they stay under a second.
constexpr guint budgetMs = 700;
constexpr guint windDownMs = 200;

constexpr const char* label = "Quiblo Vazud: OpenAI API key";

const SecretSchema& schema() {
    static const SecretSchema instance = [] {
        SecretSchema s{};
        s.name = "com.brenk.QuibloVoice.APIKey";
        // Items stored without this schema name (by secret-tool, for one) match too.
        s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return instance;
}

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using Ref = std::unique_ptr<T, Unref>;

struct Error {
    GError* error = nullptr;
    ~Error() { g_clear_error(&error); }
    GError** out() { return &error; }
};

struct SecretValueUnref {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

class Attributes {
public:
    Attributes(const QString& service, const QString& account)
        : m_service(service.toUtf8()), m_account(account.toUtf8()),
          m_table(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(m_table, const_cast<char*>("service"), m_service.data());
        g_hash_table_insert(m_table, const_cast<char*>("account"), m_account.data());
    }
    ~Attributes() { g_hash_table_unref(m_table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    GHashTable* table() const { return m_table; }

private:
    QByteArray m_service;
    QByteArray m_account;
    GHashTable* m_table;
};

// Whether the desktop announces a session bus: in the environment, or as the user bus socket.
bool hasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

struct Slot {
    GAsyncResult* result = nullptr;
};

void onReady(GObject*, GAsyncResult* result, gpointer data) {
    static_cast<Slot*>(data)->result = G_ASYNC_RESULT(g_object_ref(result));
}

// One bounded conversation with the keyring, on a Secret Service proxy of its own (so a restarted
// keyring never leaves a stale session behind). It waits on a private main context, so nothing else of
// the application runs meanwhile.
class KeyringCall {
public:
    KeyringCall() : m_context(g_main_context_new()), m_cancellable(g_cancellable_new()) {
        g_main_context_push_thread_default(m_context);
        m_deadline = g_timeout_source_new(budgetMs);
        g_source_set_callback(m_deadline, &KeyringCall::onDeadline, this, nullptr);
        g_source_attach(m_deadline, m_context);
    }

    ~KeyringCall() {
        m_service.reset();
        // Lets the proxies' last notifications run before the context goes.
        if (!m_gaveUp)
            while (g_main_context_iteration(m_context, FALSE)) {
            }
        for (GSource* source : {m_deadline, m_windDown}) {
            if (!source) continue;
            g_source_destroy(source);
            g_source_unref(source);
        }
        g_main_context_pop_thread_default(m_context);
        g_object_unref(m_cancellable);
        g_main_context_unref(m_context);
    }

    KeyringCall(const KeyringCall&) = delete;
    KeyringCall& operator=(const KeyringCall&) = delete;

    // Opens the Secret Service on the session bus; on failure status() says why.
    bool open(SecretServiceFlags flags) {
        // GLib would otherwise fall back on D-Bus autolaunching: starting a bus of its own (and
        // blocking meanwhile) where the session has none.
        if (!hasSessionBus()) return fail(KeychainStore::unavailable);

        Ref<GAsyncResult> opened = await([&](GAsyncReadyCallback done, gpointer slot) {
            secret_service_open(SECRET_TYPE_SERVICE, nullptr, flags, m_cancellable, done, slot);
        });
        if (!opened) return fail(KeychainStore::timedOut);
        Error error;
        m_service.reset(secret_service_open_finish(opened.get(), error.out()));
        if (!m_service) {
            const KeychainStore::Status status = statusOf(error.error);
            return fail(status == KeychainStore::refused ? KeychainStore::unavailable : status);
        }
        // GLib's shared session connection would end the whole process when the bus goes away.
        g_dbus_connection_set_exit_on_close(g_dbus_proxy_get_connection(G_DBUS_PROXY(m_service.get())),
                                            FALSE);
        return true;
    }

    SecretService* service() const { return m_service.get(); }
    GCancellable* cancellable() const { return m_cancellable; }
    KeychainStore::Status status() const { return m_status; }

    // Starts one asynchronous step through `start(callback, data)` and waits for its result. Null
    // when the step did not finish in time even after being cancelled.
    template <typename Start> Ref<GAsyncResult> await(Start&& start) {
        if (m_gaveUp) return nullptr;
        auto* slot = new Slot;
        start(&onReady, slot);
        while (!slot->result && !m_gaveUp)
            g_main_context_iteration(m_context, TRUE);
        // A step that never finished may still write into its slot later, so the slot is left to it.
        if (!slot->result) return nullptr;
        Ref<GAsyncResult> result(slot->result);
        delete slot;
        return result;
    }

    KeychainStore::Status statusOf(const GError* error) const {
        if (m_timedOut || g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
            return KeychainStore::timedOut;
        if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED)) return KeychainStore::locked;
        if (error && error->domain == G_DBUS_ERROR) {
            switch (error->code) {
            case G_DBUS_ERROR_SERVICE_UNKNOWN:
            case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
            case G_DBUS_ERROR_NO_SERVER:
            case G_DBUS_ERROR_DISCONNECTED:
            case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
            case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
            case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
            case G_DBUS_ERROR_SPAWN_FAILED:
            case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
            case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
                return KeychainStore::unavailable;
            case G_DBUS_ERROR_NO_REPLY:
            case G_DBUS_ERROR_TIMEOUT:
            case G_DBUS_ERROR_TIMED_OUT:
                return KeychainStore::timedOut;
            default:
                break;
            }
        }
        return KeychainStore::refused;
    }

private:
    bool fail(KeychainStore::Status status) {
        m_status = status;
        return false;
    }

    static gboolean onDeadline(gpointer data) {
        auto* self = static_cast<KeyringCall*>(data);
        self->m_timedOut = true;
        g_cancellable_cancel(self->m_cancellable);
        self->m_windDown = g_timeout_source_new(windDownMs);
        g_source_set_callback(self->m_windDown, &KeyringCall::onWindDownOver, self, nullptr);
        g_source_attach(self->m_windDown, self->m_context);
        return G_SOURCE_REMOVE;
    }

    static gboolean onWindDownOver(gpointer data) {
        static_cast<KeyringCall*>(data)->m_gaveUp = true;
        return G_SOURCE_REMOVE;
    }

    GMainContext* m_context;
    GCancellable* m_cancellable;
    GSource* m_deadline = nullptr;
    GSource* m_windDown = nullptr;
    bool m_timedOut = false;
    bool m_gaveUp = false;
    KeychainStore::Status m_status = KeychainStore::refused;
    Ref<SecretService> m_service;
};

// Every item that matches, the unlocked ones first. Locked items come without their secrets: asking
// for those would make the keyring prompt for a password.
std::optional<std::vector<Ref<SecretItem>>> search(KeyringCall& call, const Attributes& attributes,
                                                   SecretSearchFlags extra, Error& error) {
    Ref<GAsyncResult> found = call.await([&](GAsyncReadyCallback done, gpointer slot) {
        secret_service_search(call.service(), &schema(), attributes.table(),
                              SecretSearchFlags(SECRET_SEARCH_ALL | extra), call.cancellable(), done, slot);
    });
    if (!found) return std::nullopt;
    GList* list = secret_service_search_finish(call.service(), found.get(), error.out());
    if (error.error) return std::nullopt;
    std::vector<Ref<SecretItem>> items;
    for (GList* node = list; node; node = node->next)
        items.emplace_back(SECRET_ITEM(node->data));
    g_list_free(list);
    return items;
}

// The step's error status, or absent when it succeeded.
template <typename Finish>
std::optional<qint32> finishStep(KeyringCall& call, Ref<GAsyncResult> result, Finish finish) {
    if (!result) return KeychainStore::timedOut;
    Error error;
    if (finish(result.get(), error.out())) return std::nullopt;
    return call.statusOf(error.error);
}

std::optional<qint32> removeItem(KeyringCall& call, SecretItem* item) {
    Ref<GAsyncResult> removed = call.await([&](GAsyncReadyCallback done, gpointer slot) {
        secret_item_delete(item, call.cancellable(), done, slot);
    });
    return finishStep(call, std::move(removed), [item](GAsyncResult* result, GError** error) {
        return secret_item_delete_finish(item, result, error);
    });
}

} // namespace

KeychainStore::KeychainStore(const QString& service, const QString& account)
    : m_service(service), m_account(account) {}

KeychainStore KeychainStore::application() {
    return KeychainStore(QStringLiteral("com.brenk.QuibloVoice.openai"), QStringLiteral("api-key"));
}

std::optional<QString> KeychainStore::read() {
    KeyringCall call;
    if (!call.open(SECRET_SERVICE_OPEN_SESSION)) return std::nullopt;
    const Attributes attributes(m_service, m_account);
    Error error;
    const auto items = search(call, attributes, SECRET_SEARCH_LOAD_SECRETS, error);
    if (!items) return std::nullopt;
    for (const Ref<SecretItem>& item : *items) {
        if (secret_item_get_locked(item.get())) continue;
        const std::unique_ptr<SecretValue, SecretValueUnref> secret(secret_item_get_secret(item.get()));
        if (!secret) continue;
        gsize length = 0;
        const gchar* bytes = secret_value_get(secret.get(), &length);
        if (!g_utf8_validate(bytes, gssize(length), nullptr)) return std::nullopt;
        // `secret-tool store` keeps the line feed that ends a piped key.
        return QString::fromUtf8(bytes, qsizetype(length)).trimmed();
    }
    return std::nullopt;
}

std::optional<qint32> KeychainStore::write(const QString& value) {
    KeyringCall call;
    if (!call.open(SECRET_SERVICE_OPEN_SESSION)) return call.status();
    const Attributes attributes(m_service, m_account);
    Error error;
    const auto items = search(call, attributes, SECRET_SEARCH_NONE, error);
    if (!items) return error.error ? call.statusOf(error.error) : timedOut;

    const QByteArray utf8 = value.toUtf8();
    const std::unique_ptr<SecretValue, SecretValueUnref> secret(
        secret_value_new(utf8.constData(), utf8.size(), "text/plain"));

    std::vector<SecretItem*> unlocked;
    for (const Ref<SecretItem>& item : *items)
        if (!secret_item_get_locked(item.get())) unlocked.push_back(item.get());

    if (!unlocked.empty()) {
        // Duplicates go first, so that a failure leaves the item that reads first untouched and a
        // success leaves exactly one item, the one that reads back what was written.
        for (size_t i = 1; i < unlocked.size(); ++i)
            if (const std::optional<qint32> status = removeItem(call, unlocked[i])) return status;
        SecretItem* item = unlocked.front();
        Ref<GAsyncResult> updated = call.await([&](GAsyncReadyCallback done, gpointer slot) {
            secret_item_set_secret(item, secret.get(), call.cancellable(), done, slot);
        });
        return finishStep(call, std::move(updated), [item](GAsyncResult* result, GError** error) {
            return secret_item_set_secret_finish(item, result, error);
        });
    }

    Ref<GAsyncResult> aliased = call.await([&](GAsyncReadyCallback done, gpointer slot) {
        secret_collection_for_alias(call.service(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE,
                                    call.cancellable(), done, slot);
    });
    if (!aliased) return timedOut;
    const Ref<SecretCollection> collection(secret_collection_for_alias_finish(aliased.get(), error.out()));
    if (error.error) return call.statusOf(error.error);
    if (!collection) return noDefaultCollection;
    // Creating an item in a locked collection would make the keyring prompt for its password.
    if (secret_collection_get_locked(collection.get())) return locked;

    Ref<GAsyncResult> created = call.await([&](GAsyncReadyCallback done, gpointer slot) {
        secret_item_create(collection.get(), &schema(), attributes.table(), label, secret.get(),
                           SECRET_ITEM_CREATE_NONE, call.cancellable(), done, slot);
    });
    return finishStep(call, std::move(created), [](GAsyncResult* result, GError** error) {
        const Ref<SecretItem> item(secret_item_create_finish(result, error));
        return item != nullptr;
    });
}

bool KeychainStore::remove() {
    KeyringCall call;
    if (!call.open(SECRET_SERVICE_NONE)) return false;
    const Attributes attributes(m_service, m_account);
    Error error;
    const auto items = search(call, attributes, SECRET_SEARCH_NONE, error);
    if (!items) return false;
    bool removed = true;
    for (const Ref<SecretItem>& item : *items) {
        if (secret_item_get_locked(item.get()) || removeItem(call, item.get())) removed = false;
    }
    return removed;
}
