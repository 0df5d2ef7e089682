#pragma once
#include <string>

namespace td {

// Whether anything may be sent to `url`: https with a host, or plain http to this machine
// alone (127.0.0.1, [::1], localhost: a relay or a test's server), no spaces or control
// characters. What the player's device sends never crosses a network in the clear.
bool isSendableAddress(const std::string& url);

}  // namespace td
