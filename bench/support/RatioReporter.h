#pragma once
// Prints, once every benchmark of a run has reported, each one's fastest repetition (the one
// least disturbed by whatever else runs on the machine) and its ratio to a baseline benchmark
// of the same run: figures from one run on one machine compare, absolute ones travel badly.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace td::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // `perMicrosecond` turns a run's adjusted real time (µs) into the figure named by `unit`;
    // `baseline` is the function name of the benchmark the others are divided by, `against`
    // how the printed ratio calls it.
    RatioReporter(std::string baseline, std::string unit, std::string against, double perMicrosecond = 1.0)
        : baseline_(std::move(baseline)),
          unit_(std::move(unit)),
          against_(std::move(against)),
          perMicrosecond_(perMicrosecond) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                const double figure = r.GetAdjustedRealTime() * perMicrosecond_;
                auto [it, fresh] = best_.emplace(r.run_name.function_name, figure);
                if (!fresh && figure < it->second) it->second = figure;
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double base = best_[baseline_];
        for (const auto& [name, figure] : best_) {
            std::cout << name << ": " << figure << ' ' << unit_;
            if (base > 0) std::cout << ", " << figure / base << "x " << against_;
            std::cout << '\n';
        }
    }

private:
    std::string baseline_, unit_, against_;
    double perMicrosecond_;
    std::map<std::string, double> best_;
};

}  // namespace td::bench
