// The browser build keeps no analytics file (web/LocalAnalyticsFile.cpp), so it has nothing to
// export: the exporter starts no thread and sends nothing.
#include "services/AnalyticsExporter.h"

namespace td {

std::string AnalyticsExporter::outboxFileFor(const std::string& analyticsFile) { return analyticsFile + "-outbox"; }

AnalyticsExporter::AnalyticsExporter(std::string analyticsFile, std::string installId, ExportSettings settings,
                                     bool consent)
    : analyticsFile_(std::move(analyticsFile)),
      installId_(std::move(installId)),
      settings_(std::move(settings)),
      consent_(consent) {}

AnalyticsExporter::~AnalyticsExporter() = default;
void AnalyticsExporter::poke() {}
void AnalyticsExporter::setConsent(bool on) { consent_ = on; }
void AnalyticsExporter::finish() {}
void AnalyticsExporter::beginFinish() {}
ExportFigures AnalyticsExporter::figures() const { return {}; }
std::string AnalyticsExporter::fault() const { return "the browser build exports nothing"; }

}  // namespace td
