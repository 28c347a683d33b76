#pragma once

#include <string_view>

/// JSON from outside the game (the save, the settings, a server's answer) may nest without end, and the JSON library
/// copies a value recursively, so that one nested some ten thousand levels deep overflows the stack. No format of ours
/// nests deeper than four levels, so a text that goes deeper than this is refused before it is built in memory. The
/// game's own tables, read the same way, stay far within it.
inline constexpr int kDeepestForeignJson = 16;

/// Whether the JSON text nests deeper than `kDeepestForeignJson`. It builds nothing, and gives false for a text that is
/// not JSON at all, which the parser then reports.
bool NestsTooDeep(std::string_view text);
/// The same for CBOR.
bool CborNestsTooDeep(std::string_view bytes);
