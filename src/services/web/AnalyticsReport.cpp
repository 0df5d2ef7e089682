// The browser build keeps no analytics file (see web/LocalAnalyticsFile.cpp): there is no
// report to print.
#include <ostream>

#include "services/LocalAnalytics.h"

namespace td {

int printAnalyticsReport(const std::string&, int, std::ostream&, std::ostream& err) {
    err << "twentydays: --report: the browser build keeps no analytics file\n";
    return 1;
}

}  // namespace td
