#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "dev/HeadlessApp.h"

/// An argument of a command, and the member that it is read into. A name that starts with "--" is an option, and any
/// other is a required positional argument. A list takes several values, or for an option values with commas.
struct Argument {
    std::string name;
    std::variant<bool*, int*, double*, std::string*, std::vector<double>*, std::vector<std::string>*> value;
    std::string help;
};

/// One command of `bigtop-dev`. Each has a file in commands/, which ends with `template class CommandType<It>;`.
class Command {
public:
    struct Usage {
        std::string name;
        std::string help;
        /// Besides the options that all commands share.
        std::vector<Argument> arguments;
    };

    /// Every command that is linked in.
    static std::vector<std::unique_ptr<Command>>& All();

    virtual ~Command() = default;

    virtual Usage GetUsage() = 0;
    /// False, an exception or an error line in the log makes the program exit with 1.
    virtual bool Run(RunOptions options) = 0;

protected:
    /// One line of the results, on standard output.
    static void Print(const nlohmann::ordered_json& result);
    /// From now on only errors reach the log.
    static void QuietenLog();
};

template <typename T>
class CommandType {
    static inline const bool _registered = Command::All().emplace_back(std::make_unique<T>()) != nullptr;
};
