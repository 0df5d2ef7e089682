// Names of the service enums, shared by traces, reports and logs.
#include "platform/AdSdk.h"
#include "platform/Analytics.h"

namespace td {

// The view points at a string literal, so it stays valid for the whole run and a caller may keep
// it without copying the text.
std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewardedInterstitial";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "mrec";
        case AdFormat::AppOpen:
            return "appOpen";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum. With no
    // default label, a compiler can warn when a new enumerator has no name here.
    return "unknown";
}

// These names hold spaces, unlike the camel-case format names above, so text split at blanks would
// break them.
std::string_view adPositionName(AdPosition position) {
    switch (position) {
        case AdPosition::TopCenter:
            return "top center";
        case AdPosition::BottomCenter:
            return "bottom center";
        case AdPosition::CenterLeft:
            return "center left";
        case AdPosition::Centered:
            return "centered";
    }
    return "unknown";
}

std::string_view progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // A status outside the three cases still gets a printable name, never an empty view.
    return "unknown";
}

}  // namespace td
