#pragma once

#include <functional>
#include <string>
#include <vector>

class HeadlessApp;

/// What a check has looked at, and what it found wrong.
struct Findings {
    int checked = 0;
    /// Each starts with its file and place.
    std::vector<std::string> faults;

    /// Runs `inspect` on one file, and notes what it throws.
    void Inspect(const std::string& file, const std::function<void()>& inspect);
};

/// Loads every table. Returns the errors in place of logging them.
std::vector<std::string> LoadTablesQuietly();

// Each check gets a new application with an empty scene. `bigtop-dev check` lists them in commands/Check.cpp.

/// Makes an instance of every template, and reads every material.
void CheckTemplates(HeadlessApp& app, Findings& findings);
void CheckSprites(HeadlessApp& app, Findings& findings);
/// Decodes every sound to its end.
void CheckSounds(HeadlessApp& app, Findings& findings);
/// Loads every table, and follows what its records say of other tables and of assets.
void CheckTables(HeadlessApp& app, Findings& findings);
/// Looks for the translation and the glyphs of every text in the tables, the templates and the sources.
void CheckTexts(HeadlessApp& app, Findings& findings);
