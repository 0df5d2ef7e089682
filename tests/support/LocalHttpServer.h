/*
 * Serves HTTP from a background thread, so a test can run a client against it in the same process.
 * The constructor opens the listening socket before it starts the thread; the thread then accepts
 * a connection, parses the request, records it, calls the handler and sends the answer. The
 * handler therefore runs on the server's thread, and data it shares with the test needs its own
 * synchronisation. The list of requests is shared under a mutex, and destruction stops and joins
 * the thread.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for one test: it answers each request with what the test's
// handler says and keeps every request it saw. One connection at a time, closed after each
// answer, which is all the game's HTTP client needs.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace td::test {

struct HttpExchange {
    std::string method, target;
    std::vector<std::string> headers;  // as sent, "Name: value"
    std::string body;
    // Finds the first header of that name, ignoring letter case, or gives "". For "Content-Length:
    // 12" the colon must stand at index 14, and the value starts at 16, after the space.
    std::string header(const std::string& name) const {
        for (const auto& h : headers)
            if (h.size() > name.size() && h[name.size()] == ':' &&
                strcasecmp(h.substr(0, name.size()).c_str(), name.c_str()) == 0)
                return h.substr(h.find_first_not_of(' ', name.size() + 1));
        return "";
    }
};

struct HttpAnswer {
    HttpAnswer(int status_ = 200) : status(status_) {}  // NOLINT: an answer is mostly its status
    int status = 200;
    std::string body;
    std::vector<std::string> headers;
    // The single server thread sleeps this long, so later connections wait too.
    int delayMs = 0;  // before answering
};

class LocalHttpServer {
public:
    using Handler = std::function<HttpAnswer(const HttpExchange&)>;
    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 64);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        // Set before the shutdown wakes accept, so that the loop sees the flag when it tests it
        // again. The join then waits for a handler or delay still running.
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy, since the server thread may append while the test reads.
    std::vector<HttpExchange> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void serve() {
        while (!stopping_) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            HttpExchange exchange;
            if (readRequest(connection, exchange)) {
                {
                    std::lock_guard lock(mutex_);
                    // Recorded before the answer goes out, so a client that has its answer will
                    // find its request in seen(). The lock ends before the handler runs, so the
                    // handler may call seen() itself.
                    seen_.push_back(exchange);
                }
                const HttpAnswer answer = handler_(exchange);
                if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
                std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nConnection: close\r\n" +
                                    "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
                for (const auto& h : answer.headers) reply += h + "\r\n";
                reply += "\r\n" + answer.body;
                // send may take only part of the reply, so the rest is offered again. With
                // MSG_NOSIGNAL a client that has gone gives an error here instead of a SIGPIPE.
                for (std::size_t sent = 0; sent < reply.size();) {
                    const auto n = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<std::size_t>(n);
                }
            }
            ::close(connection);
        }
    }

    // False means the client closed or failed before the request was complete; serve() then
    // neither records nor answers it.
    static bool readRequest(int connection, HttpExchange& out) {
        std::string text;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        while (headerEnd == std::string::npos) {
            const auto n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            text.append(buffer, static_cast<std::size_t>(n));
            // Searches all the text so far, because the blank line may be split between two reads.
            headerEnd = text.find("\r\n\r\n");
        }
        std::size_t lineStart = 0, lineEnd = text.find("\r\n");
        const std::string requestLine = text.substr(0, lineEnd);
        out.method = requestLine.substr(0, requestLine.find(' '));
        // The target lies between the first and last space: in "POST /a?b=1 HTTP/1.1" it starts at
        // 5 and is 11 - 4 - 1 = 6 long.
        out.target = requestLine.substr(out.method.size() + 1, requestLine.rfind(' ') - out.method.size() - 1);
        std::size_t length = 0;
        for (lineStart = lineEnd + 2; lineStart < headerEnd; lineStart = lineEnd + 2) {
            lineEnd = text.find("\r\n", lineStart);
            out.headers.push_back(text.substr(lineStart, lineEnd - lineStart));
        }
        if (const std::string n = out.header("Content-Length"); !n.empty()) length = std::stoul(n);
        // The reads for the headers may already have brought in part of the body; the loop fetches
        // what Content-Length still lacks.
        out.body = text.substr(headerEnd + 4);
        while (out.body.size() < length) {
            const auto n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            out.body.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<HttpExchange> seen_;
    std::thread thread_;
};

}  // namespace td::test
