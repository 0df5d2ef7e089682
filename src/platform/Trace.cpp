#include "platform/Trace.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace td {

namespace {

// Six decimals, as printf's "%.6f" writes them. to_chars with a precision is specified to give
// printf's text and costs a tenth of it (a traced run writes several numbers a line).
std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "null";  // JSON has no NaN or infinity
    char buf[512];                             // room for any double in fixed notation
#if defined(__cpp_lib_to_chars)
    const auto done = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    if (done.ec == std::errc()) return std::string(buf, done.ptr);
#endif
    std::snprintf(buf, sizeof buf, "%.6f", value);
    return buf;
}

// The length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is not one
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF).
std::size_t utf8Length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    const std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if (n == 0 || s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xc0) != 0x80) return 0;
    if (c == 0xe0 && b(1) < 0xa0) return 0;   // overlong
    if (c == 0xed && b(1) >= 0xa0) return 0;  // surrogates
    if (c == 0xf0 && b(1) < 0x90) return 0;   // overlong
    if (c == 0xf4 && b(1) >= 0x90) return 0;  // past U+10FFFF
    return n;
}

std::string unquote(const std::string& json) {
    if (json.size() < 2 || json.front() != '"') return json;
    std::string out;
    out.reserve(json.size());
    for (size_t i = 1; i + 1 < json.size(); ++i) {
        char c = json[i];
        if (c != '\\' || i + 2 >= json.size()) {
            out += c;
            continue;
        }
        char e = json[++i];
        switch (e) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                unsigned code = 0;
                if (i + 4 < json.size()) code = static_cast<unsigned>(std::stoul(json.substr(i + 1, 4), nullptr, 16));
                i += 4;
                out += static_cast<char>(code);  // control characters and stray bytes only are escaped this way
                break;
            }
            default:
                out += e;
        }
    }
    return out;
}

}  // namespace

std::string TraceEvent::get(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return unquote(v);
    return {};
}

bool TraceEvent::has(std::string_view key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return true;
    return false;
}

bool TraceEvent::matches(std::string_view evName, std::string_view subject) const {
    if (ev != evName) return false;
    if (subject.empty()) return true;
    for (const auto& [k, v] : fields)
        if (unquote(v) == subject) return true;
    return false;
}

Trace::~Trace() { file_.close(); }

bool Trace::openFile(const std::string& path) {
    writeFault_.clear();
    if (file_.open(path)) return true;
    writeFault_ = errno == ENXIO ? "a FIFO that nobody reads" : std::strerror(errno);
    return false;
}

void Trace::checked(bool written) {
    if (written) return;
    writeFault_ = std::strerror(errno);
    file_.close();  // what follows would be lost as well: the run is told instead
}

std::string Trace::quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    const auto escaped = [&out](unsigned char c) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
    };
    const auto plain = [](unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; };
    for (std::size_t i = 0; i < text.size();) {
        // Most of a name or a text is plain ASCII: it goes in as one run.
        std::size_t run = i;
        while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
        if (run > i) {
            out.append(text.substr(i, run - i));
            i = run;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A line of the trace is JSON, which is UTF-8: a byte that is not part of a
            // well-formed character (a saved value, a script's name) is written by its value.
            const std::size_t n = utf8Length(text.substr(i));
            if (n == 0) {
                escaped(c);
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    escaped(c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
    return out;
}

void Trace::write(TraceEvent&& event) {
    if (file_.isOpen()) {
        line_.clear();
        line_ += "{\"f\":";
        line_ += std::to_string(event.frame);
        line_ += ",\"t\":";
        line_ += formatNumber(event.t);
        line_ += ",\"rt\":";
        line_ += formatNumber(event.rt);
        line_ += ",\"ev\":";
        line_ += quote(event.ev);
        for (const auto& [k, v] : event.fields) {
            line_ += ',';
            line_ += quote(k);
            line_ += ':';
            line_ += v;
        }
        line_ += "}\n";
        checked(file_.append(line_));
    }
    if (listener_) listener_(event);
    if (watched(event.ev)) watcher_(event);
    if (keep_) events_.push_back(std::move(event));
}

Trace::Event::Event(Trace* trace, std::string_view ev) : trace_(trace) {
    if (!trace_) return;
    event_.frame = trace_->clock_.frame;
    event_.t = trace_->clock_.gameTime;
    event_.rt = trace_->clock_.realTime;
    event_.ev = ev;
}

Trace::Event::~Event() {
    if (trace_) trace_->write(std::move(event_));
}

Trace::Event& Trace::Event::str(std::string_view key, std::string_view value) {
    if (trace_) event_.fields.emplace_back(std::string(key), quote(value));
    return *this;
}

Trace::Event& Trace::Event::num(std::string_view key, double value) {
    if (trace_) event_.fields.emplace_back(std::string(key), formatNumber(value));
    return *this;
}

Trace::Event& Trace::Event::integer(std::string_view key, long long value) {
    if (trace_) event_.fields.emplace_back(std::string(key), std::to_string(value));
    return *this;
}

Trace::Event& Trace::Event::boolean(std::string_view key, bool value) {
    if (trace_) event_.fields.emplace_back(std::string(key), value ? "true" : "false");
    return *this;
}

Trace::Event& Trace::Event::vec(std::string_view key, const float* values, int count) {
    if (!trace_) return *this;
    std::string v = "[";
    for (int i = 0; i < count; ++i) {
        if (i) v += ',';
        v += formatNumber(values[i]);
    }
    v += ']';
    event_.fields.emplace_back(std::string(key), std::move(v));
    return *this;
}

}  // namespace td
