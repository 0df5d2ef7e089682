#pragma once
// What a target's code says on stderr while it lives (a store it recovered, a clip that stays
// silent): a run of millions of inputs wants quiet.
#include <iostream>
#include <streambuf>

namespace td::fuzz {

class Silence {
public:
    Silence() : saved_(std::cerr.rdbuf(&sink_)) {}
    ~Silence() { std::cerr.rdbuf(saved_); }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;

private:
    struct Sink : std::streambuf {
        int overflow(int c) override { return c; }
    } sink_;
    std::streambuf* saved_;
};

}  // namespace td::fuzz
