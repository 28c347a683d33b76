#pragma once

#include <nlohmann/json_fwd.hpp>

struct RunOptions;

/// The measurements of `bigtop-dev bench`. docs/performance.md says what each one means.
namespace Figures {

using Figure = nlohmann::ordered_json;

Figure Launch(const RunOptions& options);
Figure Logic(const RunOptions& options);
Figure Scaling(const RunOptions& options);
Figure Allocations(const RunOptions& options);
Figure Drawing(const RunOptions& options);
Figure Memory(const RunOptions& options);

}  // namespace Figures
