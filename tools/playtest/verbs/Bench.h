#pragma once

#include <functional>

#include "playtest/support/Report.h"

/// A measurement of `./playtest bench`, which adds its figures to the report. A constant of this type adds it.
struct Benchmark {
    using Measure = void (*)(Report&);

    Benchmark(std::string name, Measure measure) { All()[std::move(name)] = measure; }

    static std::map<std::string, Measure>& All() {
        static std::map<std::string, Measure> benchmarks;
        return benchmarks;
    }
};

/// The processor time of one call in milliseconds, taken over enough calls to be steady.
double MillisecondsPerCall(const std::function<void()>& action);
/// The processor time of this one call in milliseconds.
double MillisecondsOf(const std::function<void()>& action);
/// The sample below which that fraction of all lie.
double Percentile(std::vector<double> samples, double fraction);
