#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

/// Real time since it was made.
class Stopwatch {
public:
    double GetMilliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// The sample below which that fraction of them lies, to three decimals.
double Percentile(std::vector<double> samples, double fraction);
double Median(std::vector<double> samples);
double Rounded(double value);

/// How often this thread has called `operator new`. Always 0 under a sanitizer, which brings its own.
size_t CountAllocations();
/// What the process holds in memory now.
double GetResidentMegabytes();
