#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace social_sdk {

/// A statement's text. It must be known at compile time, so a value can reach SQL only as a bound parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// An SQLite file, or with an empty path a database in memory. Every failure is thrown as a `ServerError`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    void runScript(Sql script);

    /// Runs a statement and returns the number of rows it changed.
    int run(Sql sql, const auto&... values) {
        rows<>(sql, values...);
        return changes();
    }

    template <class... Columns>
    std::vector<std::tuple<Columns...>> rows(Sql sql, const auto&... values) {
        Cursor cursor(prepare(sql));
        (cursor.bind(values), ...);
        std::vector<std::tuple<Columns...>> result;
        while (cursor.step()) result.push_back({cursor.read<Columns>()...});
        return result;
    }

    template <class... Columns>
    std::optional<std::tuple<Columns...>> row(Sql sql, const auto&... values) {
        auto all = rows<Columns...>(sql, values...);
        if (all.empty()) return std::nullopt;
        return std::move(all.front());
    }

    template <class T>
    std::vector<T> column(Sql sql, const auto&... values) {
        std::vector<T> result;
        for (auto& [value] : rows<T>(sql, values...)) result.push_back(std::move(value));
        return result;
    }

    template <class T>
    std::optional<T> value(Sql sql, const auto&... values) {
        auto first = row<T>(sql, values...);
        if (!first) return std::nullopt;
        return std::get<0>(std::move(*first));
    }

    /// Undoes the open transaction, if there is one.
    void rollBack() noexcept;

private:
    /// One run of a prepared statement. Parameters are bound, and columns read, from left to right.
    class Cursor {
    public:
        explicit Cursor(sqlite3_stmt* prepared) : statement(prepared) {}
        Cursor(const Cursor&) = delete;
        ~Cursor();

        void bind(int64_t number);
        void bind(const std::string& text);
        bool step();

        template <class T>
        T read() {
            if constexpr (std::same_as<T, std::string>) {
                return readText();
            } else {
                return static_cast<T>(readNumber());
            }
        }

    private:
        int64_t readNumber();
        std::string readText();

        sqlite3_stmt* statement;
        int bound = 0;
        int nextColumn = 0;
    };

    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(Sql sql);
    int changes() const;

    std::unique_ptr<sqlite3, Close> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> prepared;
};

}  // namespace social_sdk
