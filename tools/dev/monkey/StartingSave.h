#pragma once

#include <string_view>

class Dice;
class Driver;

enum class StartingSave { New, Middle, Late };

/// Reads "new", "middle" or "late", and throws on anything else.
StartingSave ParseStartingSave(std::string_view name);

/// Leaves a save of that kind, with random details, in the data folder of a game that is not running. For `New` the
/// folder stays as it is.
void WriteStartingSave(Driver& game, StartingSave kind, Dice& dice);
