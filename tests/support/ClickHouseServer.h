#pragma once
// A ClickHouse server for one test: started on 127.0.0.1 with a data folder of its own and
// ports nobody uses, stopped and removed after. Where the package is not installed, `installed()`
// says so and the test skips with one line. Optionally one of several shards of a cluster.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "services/HttpClient.h"
#include "support/TempDir.h"

namespace td::test {

class ClickHouseServer {
public:
    static std::string binary() {
        for (const char* candidate : {"/usr/sbin/clickhouse-server", "/usr/bin/clickhouse-server"})
            if (std::filesystem::exists(candidate)) return candidate;
        return "";
    }
    static bool installed() { return !binary().empty(); }
    static constexpr const char* kSkipLine =
        "clickhouse-server is not installed (scripts/setup.sh --analytics installs it): skipped";

    // `clusterShards`: the TCP ports of the shards of the cluster "twentydays" this server
    // knows, 0 standing for its own; empty for none.
    explicit ClickHouseServer(const std::vector<int>& clusterShards = {})
        : tcpPort_(freePort()), httpPort_(freePort()) {
        writeConfig(clusterShards);
        std::fflush(nullptr);  // the child must not write out the parent's buffered output again
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string log = dir_ / "stdout.txt";
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            const std::string config = "--config-file=" + (dir_ / "config.xml");
            const std::string bin = binary();
            ::execl(bin.c_str(), bin.c_str(), config.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (get("/ping").body == "Ok.\n") {
                ready_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~ClickHouseServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ClickHouseServer(const ClickHouseServer&) = delete;
    ClickHouseServer& operator=(const ClickHouseServer&) = delete;

    bool ready() const { return ready_; }
    // What it printed, for a failure's message.
    std::string log() const { return readText(dir_ / "stdout.txt") + readText(dir_ / "errors.txt"); }
    int tcpPort() const { return tcpPort_; }
    std::string url(const std::string& pathAndQuery = "/") const {
        return "http://127.0.0.1:" + std::to_string(httpPort_) + pathAndQuery;
    }
    // Where the game's batches go: the HTTP interface's insert into `table`.
    std::string ingestUrl(const std::string& table = "twentydays.events") const {
        return url("/?query=INSERT%20INTO%20" + table + "%20FORMAT%20JSONEachRow");
    }

    // One statement; its answer as text (TabSeparated), or "ERROR ..." with the server's words.
    std::string query(const std::string& sql) const {
        HttpClient http;
        HttpRequest request;
        request.url = url();
        request.body = sql;
        request.contentType = "text/plain";
        request.timeoutMs = 60000;
        request.maxBytes = 64 << 20;
        const HttpResponse r = http.send(request);
        return r.ok() ? r.body : "ERROR " + std::to_string(r.status) + " " + r.error + " " + r.body;
    }
    // Every statement of a file of them (separated by ';', comment lines left out); the first
    // error, or "".
    std::string runFile(const std::string& file) const {
        std::ifstream in(file);
        std::string text, line;
        while (std::getline(in, line))
            if (line.rfind("--", 0) != 0) text += line + "\n";
        std::size_t at = 0;
        while (at < text.size()) {
            auto end = text.find(';', at);
            if (end == std::string::npos) end = text.size();
            const std::string statement = text.substr(at, end - at);
            at = end + 1;
            if (statement.find_first_not_of(" \n\t") == std::string::npos) continue;
            const std::string answer = query(statement);
            if (answer.rfind("ERROR", 0) == 0) return answer;
        }
        return "";
    }

private:
    static int freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
        ::close(s);
        return ntohs(a.sin_port);
    }

    HttpResponse get(const std::string& path) const {
        HttpClient http;
        HttpRequest request;
        request.url = url(path);
        request.timeoutMs = 1000;
        return http.send(request);
    }

    void writeConfig(const std::vector<int>& shards) {
        std::string cluster;
        if (!shards.empty()) {
            cluster = "<remote_servers><twentydays>";
            for (const int port : shards)
                cluster += "<shard><replica><host>127.0.0.1</host><port>" + std::to_string(port ? port : tcpPort_) +
                           "</port></replica></shard>";
            cluster += "</twentydays></remote_servers>";
        }
        dir_.write("config.xml",
                   "<yandex>\n"
                   "  <logger><level>warning</level><log>" +
                       (dir_ / "log.txt") + "</log><errorlog>" + (dir_ / "errors.txt") +
                       "</errorlog></logger>\n"
                       "  <listen_host>127.0.0.1</listen_host>\n"
                       "  <http_port>" +
                       std::to_string(httpPort_) +
                       "</http_port>\n"
                       "  <tcp_port>" +
                       std::to_string(tcpPort_) +
                       "</tcp_port>\n"
                       "  <path>" +
                       (dir_ / "data/") +
                       "</path>\n"
                       "  <tmp_path>" +
                       (dir_ / "tmp/") +
                       "</tmp_path>\n"
                       "  <users_config>" +
                       (dir_ / "users.xml") +
                       "</users_config>\n"
                       "  <default_profile>default</default_profile>\n"
                       "  <default_database>default</default_database>\n"
                       "  <mark_cache_size>5368709</mark_cache_size>\n"
                       "  " +
                       cluster +
                       "\n"
                       "</yandex>\n");
        // The test's server answers this machine alone, so its one user needs no password.
        dir_.write("users.xml",
                   "<yandex><profiles><default/></profiles>"
                   "<users><default><password></password><networks><ip>127.0.0.1</ip></networks>"
                   "<profile>default</profile><quota>default</quota></default></users>"
                   "<quotas><default/></quotas></yandex>\n");
    }

    TempDir dir_{"clickhouse"};
    int tcpPort_, httpPort_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

}  // namespace td::test
