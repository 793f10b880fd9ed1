#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace rankserver {

/// Best scores by name in one SQLite file (":memory:" for a store that lives with the object).
/// One row per name; a lower score never replaces a higher one. Every statement is prepared with
/// bound parameters, so names reach the database only as values.
class RankStore {
public:
    struct Entry {
        std::string name;
        int score = 0;
    };

    /// Opens (or creates) the database and its table; throws std::runtime_error when it cannot.
    explicit RankStore(const std::string& path);
    ~RankStore();
    RankStore(const RankStore&) = delete;
    RankStore& operator=(const RankStore&) = delete;

    /// Records the score under the name and returns the name's best score now.
    int Submit(const std::string& name, int score);
    /// At most `limit` entries, best first; equal scores in the order their names first came.
    std::vector<Entry> Top(int limit) const;

private:
    void Execute(const char* sql) const;

    sqlite3* db = nullptr;
};

}  // namespace rankserver
