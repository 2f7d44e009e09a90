/*
 * Runs SQL on one connection, with a recursive mutex held for as long as a statement or a
 * transaction takes. Run, All and First go through Each, which prepares, binds, steps and
 * finalizes. Transaction holds the lock around several such calls, which lock it again from the
 * same thread. SQLite result codes become exceptions in Check.
 */
#include "services/store/Database.h"

#include <sqlite3.h>

namespace Services {
namespace {

struct Binder {
    int operator()(int number) const { return sqlite3_bind_int(statement, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
    int operator()(std::string_view text) const {
        // SQLITE_STATIC means that SQLite does not copy the bytes, so the caller's values must
        // live until the statement is finalized. They do, as Each finalizes before it returns.
        return sqlite3_bind_text64(statement, index, Start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int operator()(Database::Blob blob) const {
        return sqlite3_bind_blob64(statement, index, Start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
    }
    /// A null pointer would bind NULL.
    static const char* Start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

    sqlite3_stmt* statement;
    int index;
};

}  // namespace

std::string Database::Row::Text() {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // Only this call moves on to the next column, as both calls must read the same one. NULL and
    // an empty value both come out as an empty string.
    const int size = sqlite3_column_bytes(statement, column++);
    return bytes ? std::string(bytes, size) : "";
}

int Database::Row::Int() { return sqlite3_column_int(statement, column++); }

Database::Database(const Path& file, Sql schema) : connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. It must be owned before Check, which
    // reads the message from it and may throw.
    connection.reset(opened);
    try {
        Check(result);
        sqlite3_busy_timeout(opened, 5000);  // A second game may be running on the same folder.
        // With the write-ahead log, a commit survives the death of the process without waiting for the disk; and
        // leaving the log in place at the end keeps stopping quick.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Run("PRAGMA synchronous = OFF");
        Run("PRAGMA journal_mode = WAL");
        Run("PRAGMA foreign_keys = ON");
        // The schema holds many statements, and Each would run only the first, so it goes through
        // sqlite3_exec.
        Transaction([&] { Check(sqlite3_exec(opened, schema.text, nullptr, nullptr, nullptr)); });
        Run("PRAGMA synchronous = NORMAL");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

int Database::Run(Sql sql, Values values) {
    // Held until the count is read, or another thread's statement could change it in between.
    const std::scoped_lock lock(mutex);
    Each(sql, values, [](Row) {});
    return sqlite3_changes(connection.get());
}

void Database::Transaction(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex);
    // A transaction is already open, and by this thread, since it holds the lock. The inner work
    // joins it, and is undone only if its exception reaches the outermost call.
    if (!sqlite3_get_autocommit(connection.get())) return work();
    // Takes the write lock at the start, so work that reads first and then writes is not refused
    // halfway because of another writer.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // The result is not checked, so that the exception that caused the rollback is the one
        // that goes on.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::ForgetCachedPages() {
    const std::scoped_lock lock(mutex);
    sqlite3_db_release_memory(connection.get());
}

void Database::Each(Sql sql, Values values, const std::function<void(Row)>& visit) {
    const std::scoped_lock lock(mutex);
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr));
    // Finalizes the statement on every way out, also when binding fails or `visit` throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, so the first value is ?1. Binding more values than the
    // statement has parameters is an error.
    for (const auto& value : values) Check(std::visit(Binder{prepared, ++index}, value));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) visit(Row(prepared));
    Check(result);
}

void Database::Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection.get()));
}

}  // namespace Services
