/*
 * Keeps the scores in SQLite and lets the SQL decide which score wins and how rows are ordered.
 * Queries with values take one path: Prepare compiles the text into an owning Statement, the
 * values are bound, and Check turns an unexpected result code into an exception with the
 * connection's message. Statements are locals of each method, so they are finalized before the
 * connection closes.
 */
#include "tools/rankserver/RankStore.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace rankserver {
namespace {

// Finalizes on every way out, also when a Check throws; sqlite3_close refuses a connection with
// statements still open.
struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// SQLite compiles just the first statement of the text, so `sql` must hold a single one.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("ranking database: ") + sqlite3_errmsg(db));
    }
    return Statement(statement);
}

// The expected code depends on the call: SQLITE_OK for a bind, SQLITE_ROW for a step that yields a
// row, SQLITE_DONE for one that finishes.
void Check(sqlite3* db, int code, int expected) {
    if (code != expected) {
        throw std::runtime_error(std::string("ranking database: ") + sqlite3_errmsg(db));
    }
}

}  // namespace

RankStore::RankStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and must be closed;
        // the text is copied before that.
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open the ranking database " + path + ": " + message);
    }
    try {
        // A write-ahead log synced at checkpoints: a score a crash loses is only a local test's.
        Check(db, sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr),
              SQLITE_OK);
        Execute("CREATE TABLE IF NOT EXISTS scores (name TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL)");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        sqlite3_close(db);
        throw;
    }
}

RankStore::~RankStore() { sqlite3_close(db); }

int RankStore::Submit(const std::string& name, int score) {
    // With 50 stored, 30 leaves 50 and 80 makes it 80. Updating in place also keeps the rowid, on
    // which the tie order in Top rests.
    const Statement upsert = Prepare(db,
                                     "INSERT INTO scores (name, score) VALUES (?1, ?2) "
                                     "ON CONFLICT (name) DO UPDATE SET score = max(score, excluded.score)");
    Check(db, sqlite3_bind_text(upsert.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT),
          SQLITE_OK);
    Check(db, sqlite3_bind_int(upsert.get(), 2, score), SQLITE_OK);
    Check(db, sqlite3_step(upsert.get()), SQLITE_DONE);

    // The upsert may have kept an older score, so the answer is read back; the row must exist by
    // now.
    const Statement best = Prepare(db, "SELECT score FROM scores WHERE name = ?1");
    Check(db, sqlite3_bind_text(best.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT),
          SQLITE_OK);
    Check(db, sqlite3_step(best.get()), SQLITE_ROW);
    return sqlite3_column_int(best.get(), 0);
}

std::vector<RankStore::Entry> RankStore::Top(int limit) const {
    // The rowid is the name's first arrival, so ties keep whoever got there first on top.
    const Statement top = Prepare(db, "SELECT name, score FROM scores ORDER BY score DESC, rowid ASC LIMIT ?1");
    Check(db, sqlite3_bind_int(top.get(), 1, limit), SQLITE_OK);
    std::vector<Entry> entries;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(top.get())) == SQLITE_ROW) {
        // The text is fetched before its byte count, and copied because the pointer lasts only
        // until the next step.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(top.get(), 0));
        const int bytes = sqlite3_column_bytes(top.get(), 0);
        entries.push_back({text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string(),
                           sqlite3_column_int(top.get(), 1)});
    }
    // The loop stops on any code but SQLITE_ROW; this tells the normal end from an error that
    // would leave the list cut short.
    Check(db, code, SQLITE_DONE);
    return entries;
}

void RankStore::Execute(const char* sql) const {
    const Statement statement = Prepare(db, sql);
    Check(db, sqlite3_step(statement.get()), SQLITE_DONE);
}

}  // namespace rankserver
