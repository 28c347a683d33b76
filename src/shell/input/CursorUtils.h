#pragma once

namespace CursorUtils {

/// Shows the tap effect where the park was last tapped.
void PlayClickVfx();

}  // namespace CursorUtils
