/*
 * Asks a ClickHouse server for the figures of all players and turns them into a text table, an SVG
 * bar chart and an HTML page. printClickHouseReport drives it: readFunnel sends four fixed queries
 * one after the other through one HTTP client, and each answer fills its own fields of the same
 * Funnel, matched by day index. The three renderers only read that Funnel, and the page is put
 * together from the output of the other two. Any failed query ends the command before something is
 * written, and the table is printed only after both files are on disk.
 */
#include "services/FunnelReport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "services/HttpClient.h"

namespace td {

namespace {

// Every statement is the program's own: nothing from outside goes into the SQL.
constexpr const char* kPlayers = "SELECT uniqExact(install_id) FROM twentydays.events FORMAT TabSeparated";
// The view's rows hold aggregate states, not finished numbers, so they have to be merged: a player
// present in two rows of a level counts once, where adding up two counts would give 2. The three
// columns are what readFunnel expects from dayOf.
constexpr const char* kPlayersPerDay =
    "SELECT level, uniqExactMerge(started_players), uniqExactMerge(completed_players)"
    " FROM twentydays.day_funnel GROUP BY level ORDER BY level FORMAT TabSeparated";
// A completed play of a day: from the day's first start to its completion, in one run.
constexpr const char* kMedianTimes =
    "SELECT level, quantileExact(0.5)(done - began) FROM ("
    " SELECT install_id, run, level, minIf(rt, kind = 'day') AS began,"
    "  maxIf(rt, kind = 'progression' AND status = 'complete') AS done"
    " FROM twentydays.events FINAL WHERE level >= 0 GROUP BY install_id, run, level"
    " HAVING countIf(kind = 'day') > 0 AND countIf(kind = 'progression' AND status = 'complete') > 0)"
    " GROUP BY level ORDER BY level FORMAT TabSeparated";
// Sums `count` instead of counting rows, because one ad event can stand for several folded
// outcomes. FINAL merges rows that were sent twice before the sum is taken. Ads shown outside a
// day have a negative level and are left out.
constexpr const char* kAdsShown =
    "SELECT level, sum(count) FROM twentydays.events FINAL WHERE kind = 'ad' AND status = 'displayed'"
    " AND level >= 0 GROUP BY level ORDER BY level FORMAT TabSeparated";

// Sends the statement as the body of a POST and splits the tab-separated answer into rows of text
// cells. On failure `rows` keeps its earlier content and `error` says why.
bool ask(HttpClient& http, const std::string& url, const char* sql, std::vector<std::vector<std::string>>& rows,
         std::string& error) {
    HttpRequest request;
    request.url = url;
    request.body = sql;
    request.contentType = "text/plain";
    request.timeoutMs = 30000;
    // An answer over 1 MiB counts as a failure; the answers expected here are a few short lines
    // per day at most.
    request.maxBytes = 1 << 20;
    const HttpResponse r = http.send(request);
    if (!r.ok()) {
        // A transport error comes first; otherwise the status is given with the first line of the
        // answer. Status 404 with the body "no such table" and more lines below becomes "HTTP
        // status 404: no such table".
        std::string said = r.body.substr(0, r.body.find('\n'));
        error =
            r.error.empty() ? "HTTP status " + std::to_string(r.status) + (said.empty() ? "" : ": " + said) : r.error;
        return false;
    }
    rows.clear();
    std::istringstream in(r.body);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        // getline yields no cell for an empty line, nor for an empty last column. Such rows come
        // out short, so their size has to be checked before a cell is read.
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return true;
}

// The day a row is about, when it is one of the game's.
FunnelDay* dayOf(Funnel& funnel, const std::vector<std::string>& row, std::size_t cells) {
    // Makes row[1] and row[2] valid for the caller, which reads them without a check of its own.
    if (row.size() != cells) return nullptr;
    const long long level = std::atoll(row[0].c_str());
    // Checked while still signed: a negative level cast to size_t would become a huge index.
    if (level < 0 || level >= static_cast<long long>(funnel.days.size())) return nullptr;
    return &funnel.days[static_cast<std::size_t>(level)];
}

// The share of a day's players who did not start the next one, "" for the last day.
std::string dropToNext(const Funnel& funnel, std::size_t day) {
    // The second condition also keeps the division below from dividing by zero.
    if (day + 1 >= funnel.days.size() || funnel.days[day].started == 0) return "";
    const double kept =
        static_cast<double>(funnel.days[day + 1].started) / static_cast<double>(funnel.days[day].started);
    std::ostringstream out;
    // With 200 players starting a day and 150 the next, kept is 0.75 and the result "25.0%". More
    // starts on the next day give a negative drop: 100 then 120 is "-20.0%".
    out << std::fixed << std::setprecision(1) << (1.0 - kept) * 100.0 << '%';
    return out.str();
}

std::string seconds(double s) {
    // 0 is what a day keeps when no median came back for it, so it is shown as missing rather than
    // as a time.
    if (s <= 0.0) return "-";
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << s << " s";
    return out.str();
}

// Makes text fit for HTML content or a double-quoted attribute. It goes over the input once, so
// the ampersands it adds itself are not escaped again.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

bool readFunnel(const std::string& url, int dayCount, Funnel& funnel, std::string& error) {
    HttpClient http;
    // Starts from zeros and creates the days before the first row arrives, since dayOf accepts
    // only indexes that exist. A day without a row keeps its zeros. When a later query fails, the
    // funnel is left partly filled and must not be used.
    funnel = Funnel{};
    funnel.days.resize(static_cast<std::size_t>(dayCount));
    std::vector<std::vector<std::string>> rows;
    if (!ask(http, url, kPlayers, rows, error)) return false;
    if (!rows.empty() && !rows[0].empty()) funnel.players = std::atoll(rows[0][0].c_str());
    if (!ask(http, url, kPlayersPerDay, rows, error)) return false;
    // Rows for levels beyond dayCount are skipped, not treated as an error, so a server that knows
    // more days can still be read.
    for (const auto& row : rows)
        if (FunnelDay* d = dayOf(funnel, row, 3))
            d->started = std::atoll(row[1].c_str()), d->completed = std::atoll(row[2].c_str());
    if (!ask(http, url, kMedianTimes, rows, error)) return false;
    for (const auto& row : rows)
        if (FunnelDay* d = dayOf(funnel, row, 2)) d->medianSeconds = std::atof(row[1].c_str());
    if (!ask(http, url, kAdsShown, rows, error)) return false;
    for (const auto& row : rows)
        if (FunnelDay* d = dayOf(funnel, row, 2)) d->adsShown = std::atoll(row[1].c_str());
    return true;
}

// Days are zero-based in the data and printed from 1. The drop and the time arrive as finished
// strings, so setw pads them together with their "%" or "s".
void printFunnel(const Funnel& funnel, const std::string& source, std::ostream& out) {
    out << "Analytics of " << funnel.players << " player(s) in " << source << "\n\n";
    out << "Progression funnel\n  day  started  completed  drop to next  median time  ads shown\n";
    for (std::size_t i = 0; i < funnel.days.size(); ++i) {
        const FunnelDay& d = funnel.days[i];
        out << "  " << std::setw(3) << i + 1 << "  " << std::setw(7) << d.started << "  " << std::setw(9) << d.completed
            << "  " << std::setw(12) << dropToNext(funnel, i) << "  " << std::setw(11) << seconds(d.medianSeconds)
            << "  " << std::setw(9) << d.adsShown << '\n';
    }
}

std::string funnelSvg(const Funnel& funnel) {
    // Each day takes 42 units: two bars of 14, a gap of 4 between them and 10 before the next day.
    // Twenty days make the picture 60 + 840 + 20 = 920 wide.
    const int barWidth = 14, gap = 4, group = 2 * barWidth + gap + 10, left = 60, top = 40, height = 300;
    const int width = left + group * static_cast<int>(funnel.days.size()) + 20;
    // Starts at 1 so that a funnel without players gives bars of height 0 instead of a division by
    // zero.
    long long most = 1;
    for (const auto& d : funnel.days) most = std::max({most, d.started, d.completed});
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << top + height + 60
        << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<title>Players who started and completed each day</title>\n"
        << "<text x=\"" << left << "\" y=\"20\" font-size=\"16\">Players who started and completed each day</text>\n"
        << "<rect x=\"" << width - 260 << "\" y=\"8\" width=\"12\" height=\"12\" fill=\"#4a7bd0\"/><text x=\""
        << width - 244 << "\" y=\"19\">started</text>\n"
        << "<rect x=\"" << width - 180 << "\" y=\"8\" width=\"12\" height=\"12\" fill=\"#3fae6a\"/><text x=\""
        << width - 164 << "\" y=\"19\">completed</text>\n"
        << "<line x1=\"" << left - 4 << "\" y1=\"" << top + height << "\" x2=\"" << width - 10 << "\" y2=\""
        << top + height << "\" stroke=\"#333\"/>\n"
        << "<text x=\"" << left - 8 << "\" y=\"" << top + 4 << "\" text-anchor=\"end\">" << most << "</text>\n"
        << "<text x=\"" << left - 8 << "\" y=\"" << top + height << "\" text-anchor=\"end\">0</text>\n";
    for (std::size_t i = 0; i < funnel.days.size(); ++i) {
        const int x = left + group * static_cast<int>(i);
        const FunnelDay& d = funnel.days[i];
        const auto bar = [&](int at, long long n, const char* colour, const char* what) {
            // Scaled to the tallest bar: 50 players with `most` at 200 give 75 of the 300 units.
            // SVG's y grows downwards, so that bar starts at 340 - 75 = 265 and ends on the axis.
            const int h =
                static_cast<int>(static_cast<double>(height) * static_cast<double>(n) / static_cast<double>(most));
            svg << "<rect class=\"" << what << "\" x=\"" << at << "\" y=\"" << top + height - h << "\" width=\""
                << barWidth << "\" height=\"" << h << "\" fill=\"" << colour << "\"><title>day " << i + 1 << ": " << n
                << " " << what << "</title></rect>\n";
        };
        bar(x, d.started, "#4a7bd0", "started");
        bar(x + barWidth + gap, d.completed, "#3fae6a", "completed");
        svg << "<text x=\"" << x + barWidth << "\" y=\"" << top + height + 16 << "\" text-anchor=\"middle\">" << i + 1
            << "</text>\n";
    }
    svg << "<text x=\"" << width / 2 << "\" y=\"" << top + height + 40
        << "\" text-anchor=\"middle\">day</text>\n</svg>\n";
    return svg.str();
}

// The chart goes in as it is, being markup made of numbers and fixed text, so the page does not
// depend on funnel.svg. The table is escaped because its heading holds `source`, which contains
// the address given by the caller.
std::string funnelHtml(const Funnel& funnel, const std::string& source) {
    std::ostringstream table;
    printFunnel(funnel, source, table);
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>Twenty Days: the funnel across "
           "players</title></head>\n<body>\n<h1>Twenty Days: the funnel across players</h1>\n" +
           funnelSvg(funnel) + "<pre>" + escaped(table.str()) + "</pre>\n</body>\n</html>\n";
}

int printClickHouseReport(const std::string& url, const std::string& outDir, int dayCount, std::ostream& out,
                          std::ostream& err) {
    Funnel funnel;
    std::string error;
    if (!readFunnel(url, dayCount, funnel, error)) {
        err << "twentydays: --report --from clickhouse " << url << ": " << error << '\n';
        return 1;
    }
    const std::string source = "ClickHouse at " + url;
    std::ostringstream report;  // printed only once all of it is known
    printFunnel(funnel, source, report);
    const std::filesystem::path dir(outDir);
    // Both documents are built in memory before the first file is opened.
    for (const auto& [name, text] :
         {std::pair{"funnel.svg", funnelSvg(funnel)}, {"funnel.html", funnelHtml(funnel, source)}}) {
        std::ofstream file(dir / name, std::ios::binary);
        // A file that could not be opened fails here as well, at the first write. The flush brings
        // out errors, such as a full disk, that would otherwise surface only when the file closes,
        // unnoticed. If the page fails, the chart already written stays.
        if (!(file << text) || !file.flush()) {
            err << "twentydays: cannot write " << (dir / name).string() << '\n';
            return 1;
        }
    }
    out << report.str() << "\nchart: " << (dir / "funnel.svg").string() << ", page: " << (dir / "funnel.html").string()
        << '\n';
    return 0;
}

}  // namespace td
