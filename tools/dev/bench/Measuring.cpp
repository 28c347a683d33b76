/*
 * Ranks and rounds benchmark samples, and reads the memory in use from Linux's /proc.
 */
#include "dev/bench/Measuring.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    // The index is cut down, not interpolated: at 0.5, four samples give 1.5 and so sample 1,
    // counted from 0.
    return Rounded(samples.at(static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))));
}

double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double GetResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The file counts in pages, with the resident ones second.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
