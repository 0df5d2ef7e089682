#pragma once
// The few HTTP exchanges the services make (the analytics export's batches, the remote
// settings): one request at a time per client, on the caller's thread, each with a time limit,
// so a dead or slow server costs that limit and never more. http and https only; no redirects
// are followed, no cookies kept, nothing read past `maxBytes`; addresses as isSendableAddress.
#include <cstddef>
#include <string>
#include <vector>

using CURL = void;

namespace td {

struct HttpResponse {
    long status = 0;    // 0: no answer (the server is down, too slow, or the address is bad)
    std::string error;  // why there was no usable answer, "" when there was one
    std::string body;
    std::string etag;       // the ETag header, "" when none
    bool tooLarge = false;  // the body passed `maxBytes` and was cut off
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpRequest {
    std::string url;
    std::string body;  // POST when not empty, else GET
    std::string contentType = "application/x-ndjson";
    std::vector<std::string> headers;  // "Name: value"
    long timeoutMs = 2000;
    std::size_t maxBytes = 64 * 1024;
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpResponse send(const HttpRequest& request);

private:
    [[maybe_unused]] CURL* curl_ = nullptr;  // the browser build has no libcurl and leaves it unused
};

}  // namespace td
