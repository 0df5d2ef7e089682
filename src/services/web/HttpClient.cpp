// The browser build has no libcurl: every request comes back unanswered.
#include "services/HttpClient.h"

namespace td {

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpResponse HttpClient::send(const HttpRequest&) {
    HttpResponse response;
    response.error = "the browser build makes no HTTP requests";
    return response;
}

}  // namespace td
