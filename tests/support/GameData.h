#pragma once

class SlotAbstractData;
class TemporaryFolder;

// For tests that need tables and records, but not the start flow.

/// Puts the small tables of tests/fixtures/config in front of the game's own. Writing a table into `assets` afterwards
/// replaces that one.
void UseFixtureTables(const TemporaryFolder& assets);
void LoadTables();
/// Loads the tables, and makes the records of a new player and a new park.
void StartNewGame();
/// Unlocks the slot and the attraction type, and puts the one on the other.
SlotAbstractData& PlaceBuilding(int slotIndex, int buildingId);
