// `twentydays --report`: what the local analytics store says about play and ads.
#include <sqlite3.h>
#include <vector>

#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/OneLine.h"
#include "services/LocalAnalytics.h"

namespace td {

namespace {

// A query the store cannot answer: a table missing from a file that holds `runs`, or a sum
// past 64 bits in a crafted one. The report stops rather than print an empty table as if it
// were the store's.
struct UnanswerableQuery {
    // Set by Query::next() and caught in printAnalyticsReport, which puts it into its one error
    // line.
    std::string why;
};

// Owns one prepared statement and finalizes it when it goes out of scope; copying is deleted
// because two owners would finalize the same statement. SQL that does not compile raises nothing
// in the constructor: stmt_ stays null, ok() is false and the first next() throws. Code that can
// do without a table therefore asks ok() first, the rest simply loops on next(). A Query has to be
// gone before its connection is closed.
class Query {
public:
    Query(sqlite3* db, const char* sql) : db_(db) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    bool ok() const { return stmt_ != nullptr; }
    bool next() {
        const int status = stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
        if (status == SQLITE_ROW) return true;
        // Neither a row nor the end: the statement did not compile, or it failed while running.
        // The message belongs to the connection's latest call, so it is copied before db_ is used
        // again.
        if (status != SQLITE_DONE) throw UnanswerableQuery{oneLine(sqlite3_errmsg(db_))};
        return false;
    }
    std::string text(int col) const {
        const auto* t = sqlite3_column_text(stmt_, col);
        // A NULL column comes back as a null pointer, which std::string cannot be built from. The
        // copy is needed too: SQLite's pointer only lasts until the next step.
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    long long integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    double real(int col) const { return sqlite3_column_double(stmt_, col); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// "Level_No7" -> 7; anything else -> -1.
int levelFromName(const std::string& name) {
    const std::string prefix = "Level_No";
    // One or two digits must follow the prefix, which keeps the result within 0 to 99 and the sum
    // below clear of overflow. "Level_No" and "Level_No123" both give -1.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size() || name.size() > prefix.size() + 2) return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        // For "Level_No12", n goes 0, 1, 12.
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Counts events, not distinct plays: a day started three times adds 3 to its row. Starts carry the
// day's index in name1 as a plain number, completions carry it inside a level name in name2, so
// the two are read by separate queries into arrays with the same index.
void printFunnel(sqlite3* db, int dayCount, std::ostream& out) {
    const auto days_ = static_cast<std::size_t>(dayCount);
    std::vector<long long> started(days_), completed(days_);
    Query days(db, "SELECT name1, COUNT(*) FROM events WHERE kind='day' AND status='start' GROUP BY name1");
    while (days.next()) {
        const int i = std::atoi(days.text(0).c_str());
        // Indexes are zero-based: with dayCount 20, 0 to 19 are kept and 20 is dropped. The counts
        // are added rather than assigned because two spellings, such as "3" and "03", can reach
        // the same slot.
        if (i >= 0 && i < dayCount) started[static_cast<std::size_t>(i)] += days.integer(1);
    }
    Query done(db,
               "SELECT name2, COUNT(*) FROM events WHERE kind='progression' AND status='complete' "
               "AND name1='Level_Complete' GROUP BY name2");
    while (done.next())
        if (const int i = levelFromName(done.text(0)); i >= 0 && i < dayCount)
            completed[static_cast<std::size_t>(i)] += done.integer(1);
    out << "Progression funnel\n  day  started  completed\n";
    for (std::size_t i = 0; i < days_; ++i)
        out << "  " << std::setw(3) << i + 1 << "  " << std::setw(7) << started[i] << "  " << std::setw(9)
            << completed[i] << '\n';
}

// Every other progression event (the menu's and the pause button's starts, ...) by name.
void printEvents(sqlite3* db, std::ostream& out) {
    out << "Progression events\n  name                  status       count\n";
    Query q(db,
            "SELECT name1, status, COUNT(*) FROM events WHERE kind='progression' AND name1<>'Level_Complete'"
            " GROUP BY name1, status ORDER BY name1, status");
    // std::left holds until it is changed, so std::right is set again before the count; setw
    // covers one field only and is repeated.
    while (q.next())
        out << "  " << std::left << std::setw(20) << q.text(0) << "  " << std::setw(8) << q.text(1) << std::right
            << std::setw(9) << q.integer(2) << '\n';
}

// Every ad figure: rows of files written before the figures were kept as counts, and counts.
std::string adFiguresSql(sqlite3* db, const char* select) {
    // Brings both ways of storing ad figures to the same four columns: format, outcome, how many,
    // and revenue. An event row stands for 1, a row of ad_figures for its count, so three 'load'
    // events and a 'load' count of 5 add up to 8 requests.
    std::string from =
        "WITH ad(f, op, n, v) AS (SELECT name1, status, 1, 0 FROM events WHERE kind='ad'"
        " UNION ALL SELECT name1, 'revenue', 1, value FROM events WHERE kind='revenue'";
    // Only compiled, never stepped: compiling fails when the table is missing, and the report then
    // rests on the event rows alone.
    Query counted(db, "SELECT format, op, count, value FROM ad_figures LIMIT 0");
    if (counted.ok()) from += " UNION ALL SELECT format, op, count, value FROM ad_figures";
    return from + ") " + select;
}

void printAds(sqlite3* db, std::ostream& out) {
    out << "Ads\n  format                requests   filled   failed    shown  display-failed   revenue\n";
    // Each comparison is 1 or 0 in SQLite, so n * (op='load') adds a row's count to the one column
    // its outcome belongs to.
    const std::string perFormat =
        adFiguresSql(db,
                     "SELECT f, SUM(n * (op='load')), SUM(n * (op='loaded')), SUM(n * (op='loadFailed')),"
                     " SUM(n * (op='displayed')), SUM(n * (op='displayFailed')), IFNULL(SUM(v), 0)"
                     " FROM ad GROUP BY f ORDER BY f");
    Query q(db, perFormat.c_str());
    while (q.next())
        out << "  " << std::left << std::setw(20) << q.text(0) << std::right << std::setw(10) << q.integer(1)
            << std::setw(9) << q.integer(2) << std::setw(9) << q.integer(3) << std::setw(9) << q.integer(4)
            << std::setw(16) << q.integer(5) << std::setw(10) << std::fixed << std::setprecision(4) << q.real(6)
            << '\n';
    // Without GROUP BY this gives one row even when there are no ads. SUM over no rows is NULL,
    // which IFNULL turns into 0.
    const std::string revenue =
        adFiguresSql(db, "SELECT IFNULL(SUM(v), 0), IFNULL(SUM(n), 0) FROM ad WHERE op='revenue'");
    Query total(db, revenue.c_str());
    if (total.next())
        out << "  revenue reported to analytics: " << std::fixed << std::setprecision(4) << total.real(0) << " from "
            << total.integer(1) << " impressions\n";
}

}  // namespace

int printAnalyticsReport(const std::string& directory, int dayCount, std::ostream& out, std::ostream& err) {
    const std::string file = (std::filesystem::path(directory) / "analytics.db").string();
    if (!std::filesystem::exists(file)) {
        // A store that does not exist yet is a normal state, hence exit status 0 and a message on
        // `out`.
        out << "no analytics recorded yet in " << directory << '\n';
        return 0;
    }
    sqlite3* db = nullptr;
    // Read-only, so a report neither creates the file nor changes it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        err << "twentydays: cannot read " << file << ": " << (db ? oneLine(sqlite3_errmsg(db)) : "out of memory")
            << '\n';
        // SQLite can hand out a connection even when opening fails, and it must still be closed;
        // closing a null one does nothing.
        sqlite3_close(db);
        return 1;
    }
    int status = 0;
    try {
        Query runs(db, "SELECT COUNT(*) FROM runs");
        // SQLite reads the file only when it is first needed, so a file that is no database passes
        // the open above and is found out here.
        if (!runs.ok()) {
            err << "twentydays: " << file << " is not an analytics store: " << oneLine(sqlite3_errmsg(db)) << '\n';
            sqlite3_close(db);
            return 1;
        }
        // Printed only once all of it is known: never half a report.
        std::ostringstream report;
        if (runs.next()) report << "Analytics of " << runs.integer(0) << " run(s) in " << file << "\n\n";
        printFunnel(db, dayCount, report);
        report << '\n';
        printEvents(db, report);
        report << '\n';
        printAds(db, report);
        out << report.str();
    } catch (const UnanswerableQuery& fault) {
        err << "twentydays: " << file << ": the report cannot be made: " << fault.why << '\n';
        status = 1;
    }
    // The queries of the try block are finalized by now, whether it ended normally or by a throw.
    // With a statement still open, sqlite3_close would refuse and leave the connection open.
    sqlite3_close(db);
    return status;
}

}  // namespace td
