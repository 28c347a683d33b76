/*
 * Counts each inspected file and turns an exception into a fault, so the caller can go on with the
 * next file.
 */
#include "dev/checks/Checks.h"

#include <exception>

void Findings::Inspect(const std::string& file, const std::function<void()>& inspect) {
    ++checked;
    try {
        inspect();
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        faults.push_back(message.starts_with(file) ? message : file + ": " + message);
    }
}
