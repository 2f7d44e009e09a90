#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Services {

/// One SQLite file, shared by all threads. Failures throw.
class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Values = std::initializer_list<std::variant<int, double, std::string_view, Blob>>;

    /// Fixed when the program is compiled, so that no client's text can become part of a statement.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };

    /// Reads the columns of a result, left to right.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement(statement) {}
        std::string Text();
        int Int();

    private:
        sqlite3_stmt* statement;
        int column = 0;
    };

    Database(const Path& file, Sql schema);

    /// Gives the number of rows changed.
    int Run(Sql sql, Values values = {});

    template <class Read>
    auto All(Sql sql, Values values, Read read) {
        std::vector<std::invoke_result_t<Read, Row&>> rows;
        Each(sql, values, [&](Row row) { rows.push_back(std::invoke(read, row)); });
        return rows;
    }

    template <class Read>
    auto First(Sql sql, Values values, Read read) {
        auto rows = All(sql, values, read);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// All of `work`, or none of it when it throws. Transactions may nest.
    void Transaction(const std::function<void()>& work);

    /// Empties the cache of pages read and written, which a big write fills with pages that are seldom read again.
    void ForgetCachedPages();

private:
    void Each(Sql sql, Values values, const std::function<void(Row)>& visit);
    void Check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::recursive_mutex mutex;
};

}  // namespace Services
