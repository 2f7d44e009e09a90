/*
 * Keeps credentials in memory and mirrors them to the desktop's keyring from a thread of its own,
 * because libsecret's synchronous calls can block for long. That thread reads the owner's entries
 * first and then writes queued changes in order. Get and Set touch just the shared Mirror under
 * its mutex, so they do not wait for the keyring. A failure ends the thread, and Idle passes it on
 * to the player.
 */
#include "desktop/Keyring.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace {

using namespace std::chrono_literals;
using Entries = std::map<std::string, std::string>;
using Warn = std::function<void(const std::string&)>;

/// A keyring that hangs, or waits for a password, delays the game's end by no more than this.
constexpr auto patienceAtExit = 2s;

const SecretSchema schema{"com.stridefall.Credential",
                          SECRET_SCHEMA_NONE,
                          {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Takes over the error and frees it. The message is copied first because it belongs to the error.
void ThrowIf(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Entries ReadAll(const std::string& owner) {
    GError* error = nullptr;
    const auto flags = SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    GList* items = secret_password_search_sync(&schema, flags, nullptr, &error, "owner", owner.c_str(), nullptr);
    ThrowIf(error);

    Entries entries;
    bool locked = false;
    for (const GList* link = items; link; link = link->next) {
        auto* item = SECRET_RETRIEVABLE(link->data);
        GHashTable* attributes = secret_retrievable_get_attributes(item);
        const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes, "name"));
        // A secret that cannot be retrieved comes back as null, which is taken as a sign that its
        // item is still locked.
        SecretValue* value = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
        const char* secret = value ? secret_value_get_text(value) : nullptr;
        if (name && secret) entries[name] = secret;
        if (value) secret_value_unref(value);
        locked |= !value;
        g_hash_table_unref(attributes);
    }
    g_list_free_full(items, g_object_unref);
    // Thrown only after the list is freed. One locked item fails the whole read, so a partial
    // result is not mistaken for everything stored.
    if (locked) throw std::runtime_error("the keyring stays locked");
    return entries;
}

void Write(const std::string& owner, const std::string& name, const std::string& secret) {
    GError* error = nullptr;
    bool done = true;
    // An empty secret removes the entry. The result of the removal is not looked at, since it is
    // also false when there was nothing to remove.
    if (secret.empty())
        secret_password_clear_sync(&schema, nullptr, &error, "owner", owner.c_str(), "name", name.c_str(), nullptr);
    else
        done = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Stridefall " + name).c_str(),
                                          secret.c_str(), nullptr, &error, "owner", owner.c_str(), "name", name.c_str(),
                                          nullptr);
    ThrowIf(error);
    if (!done) throw std::runtime_error("the keyring stays locked");
}

/// What the game and the keyring's thread share. That thread may be stuck when the game ends, so it owns this too.
struct Mirror {
    std::mutex mutex;
    std::condition_variable changed;
    Entries entries;
    std::deque<std::pair<std::string, std::string>> writes;  ///< The first may be under way.
    std::string failure;  ///< After one the keyring is left alone: what could not be read must not be overwritten.
    bool read = false;
    bool closing = false;
    bool closed = false;

    void Serve(const std::string& owner) {
        // Not locked yet, so that Get and Set go on working while the keyring is read.
        std::unique_lock lock(mutex, std::defer_lock);
        try {
            Entries stored = ReadAll(owner);
            lock.lock();
            // Merging keeps the keys that are already there. If "token" was set to "new" during
            // the read and the keyring held "old", "new" stays.
            entries.merge(stored);
            read = true;
            // The loop's condition is the queue alone, so closing ends it only after the writes
            // that are left.
            while (changed.wait(lock, [this] { return closing || !writes.empty(); }), !writes.empty()) {
                const auto [name, secret] = writes.front();
                lock.unlock();
                Write(owner, name, secret);
                lock.lock();
                // Removed only after the write, so that Idle does not report an empty queue while
                // one is under way.
                writes.pop_front();
            }
        } catch (const std::exception& error) {
            // ReadAll and Write throw while the mutex is free, and the fields below need it.
            if (!lock) lock.lock();
            failure = error.what();
        }
        closed = true;
        changed.notify_all();
    }
};

class Keyring : public Credentials {
public:
    Keyring(std::string owner, Warn warn) : thread(&Mirror::Serve, mirror, std::move(owner)), warn(std::move(warn)) {}

    ~Keyring() override {
        std::unique_lock lock(mirror->mutex);
        mirror->closing = true;
        mirror->changed.notify_all();
        const bool closed = mirror->changed.wait_for(lock, patienceAtExit, [this] { return mirror->closed; });
        lock.unlock();
        // A closed thread has only to return, so joining is quick. One that is stuck is detached
        // and keeps the Mirror alive through its own pointer; its unfinished writes are lost if
        // the process ends first.
        closed ? thread.join() : thread.detach();
    }

    std::string Get(const std::string& name) const override {
        const std::lock_guard lock(mirror->mutex);
        const auto found = mirror->entries.find(name);
        return found == mirror->entries.end() ? "" : found->second;
    }

    void Set(const std::string& name, const std::string& secret) override {
        const std::lock_guard lock(mirror->mutex);
        mirror->entries[name] = secret;
        mirror->writes.emplace_back(name, secret);
        mirror->changed.notify_all();
    }

    bool Idle() override {
        const std::lock_guard lock(mirror->mutex);
        if (!mirror->failure.empty() && warn) {
            // The library's reason names its own machinery, which means nothing to a player.
            Log::Info("The keyring failed: {}", mirror->failure);
            // Emptying `warn` before the call makes it a single warning. The mutex is held
            // meanwhile, so the callback must not call back into this object.
            std::exchange(warn, {})("There is no keyring to use, so credentials last for this run only");
        }
        // A failed thread is closed too, so writes that will no longer happen do not keep this
        // false.
        return mirror->closed || (mirror->read && mirror->writes.empty());
    }

    bool Lasts() const override {
        const std::lock_guard lock(mirror->mutex);
        return mirror->failure.empty();
    }

private:
    // Must be declared before the thread, whose start copies this pointer.
    std::shared_ptr<Mirror> mirror = std::make_shared<Mirror>();
    std::thread thread;
    Warn warn;  ///< Empty once it has been called.
};

}  // namespace

std::shared_ptr<Credentials> OpenKeyring(std::string owner, Warn warn) {
    return std::make_shared<Keyring>(std::move(owner), std::move(warn));
}
