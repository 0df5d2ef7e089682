#pragma once
// `twentydays --report --from clickhouse URL`: the funnel across every player the publisher's
// ClickHouse holds (tools/analytics/schema.sql), in the one-player report's layout: players who
// started and completed each day, the drop to the next day, the median time a completed day
// took, and the ads shown during the day; with a bar chart of it (funnel.svg) and a page that
// shows both (funnel.html).
#include <ostream>
#include <string>
#include <vector>

namespace td {

struct FunnelDay {
    long long started = 0;       // players who started the day
    long long completed = 0;     // players who completed it
    double medianSeconds = 0.0;  // of the completed plays of the day (0: none)
    long long adsShown = 0;
};

struct Funnel {
    long long players = 0;
    std::vector<FunnelDay> days;
};

// The funnel of `dayCount` days from the ClickHouse HTTP interface at `url`; false with why.
bool readFunnel(const std::string& url, int dayCount, Funnel& funnel, std::string& error);
// The text table, in the one-player report's layout.
void printFunnel(const Funnel& funnel, const std::string& source, std::ostream& out);
// The bar chart of players who started and completed each day, as an SVG document.
std::string funnelSvg(const Funnel& funnel);
// A page with the chart and the table.
std::string funnelHtml(const Funnel& funnel, const std::string& source);

// The whole command: reads, prints, writes DIR/funnel.svg and DIR/funnel.html. Exit status.
int printClickHouseReport(const std::string& url, const std::string& outDir, int dayCount, std::ostream& out,
                          std::ostream& err);

}  // namespace td
