/*
 * Sends one HTTP request at a time through libcurl and gathers status, body and ETag into a
 * response. A client keeps a single curl handle for its lifetime; send() resets it, sets the
 * options for this request and blocks until the transfer ends, while curl passes the incoming data
 * to the two callbacks. Failures are reported in the response's error text, not thrown. The handle
 * is shared state, so a client must not be used by two threads at once.
 */
#include "services/HttpClient.h"

#include "platform/SendableAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace td {

namespace {

// libcurl's global set-up is not thread-safe: made once, before the first handle.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Lives on send()'s stack, which is enough because the callbacks run only during
// curl_easy_perform.
struct Reception {
    HttpResponse* response;
    std::size_t maxBytes;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<Reception*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the limit: with 900 bytes held and a
    // limit of 1000, a chunk of 200 is refused whole.
    if (r->response->body.size() + n > r->maxBytes) {
        r->response->tooLarge = true;
        return 0;  // ends the transfer
    }
    r->response->body.append(data, n);
    return n;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* r = static_cast<Reception*>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    const auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        // Header names are case-insensitive, so "ETag" and "etag" must both match.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "etag") {
            std::string value = line.substr(colon + 1);
            const auto first = value.find_first_not_of(" \t");
            const auto last = value.find_last_not_of(" \t\r\n");
            r->response->etag = first == std::string::npos ? "" : value.substr(first, last - first + 1);
        }
    }
    return n;
}

}  // namespace

HttpClient::HttpClient() {
    initCurlOnce();
    curl_ = curl_easy_init();
}

HttpClient::~HttpClient() {
    if (curl_) curl_easy_cleanup(curl_);
}

HttpResponse HttpClient::send(const HttpRequest& request) {
    HttpResponse response;
    if (!curl_) {
        response.error = "no HTTP client (libcurl could not start)";
        return response;
    }
    if (!isSendableAddress(request.url)) {
        response.error = "not an https address (plain http only to this machine)";
        return response;
    }
    Reception reception{&response, request.maxBytes};
    // Clears the previous request's options, such as its body, but keeps open connections for
    // reuse.
    curl_easy_reset(curl_);
    curl_easy_setopt(curl_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);  // a thread of the game's: no SIGALRM for time limits
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &reception);
    curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl_, CURLOPT_HEADERDATA, &reception);
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
    // Setting the body is what makes this a POST; without one it stays a GET. curl does not copy
    // the bytes, so `request` must stay unchanged until the transfer is over.
    if (!request.body.empty()) {
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // Without this, libcurl asks the server for a "100 Continue" before a large body and
    // waits a second for it.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
    const CURLcode code = curl_easy_perform(curl_);
    // curl uses the list during the transfer without copying it, so it is freed only afterwards.
    curl_slist_free_all(headers);
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &response.status);
    // Comes first because curl itself would report only a write error when onBody stops the
    // transfer.
    if (response.tooLarge)
        response.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        response.error = curl_easy_strerror(code);
    return response;
}

}  // namespace td
