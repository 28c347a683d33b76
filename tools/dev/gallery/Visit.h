#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dev/Driver.h"
#include "dev/TemporaryFolder.h"

class Album;
class Visit;

/// Something to do on the way to a picture. A text is a target to press.
struct Step : std::function<void(Visit&)> {
    Step(const char* target);
    Step(std::invocable<Visit&> auto action) : function(std::move(action)) {}
};

/// A picture, and the way to it from the one before.
struct Stop {
    /// Empty when the way leads to no picture of its own.
    std::string picture;
    std::vector<Step> way;
};

/// One run of the game, from the start page on.
struct Tour {
    std::string name;
    std::vector<Stop> stops;
    bool cashEnabled = false;
    /// A table whose file is cut short, for a start that ends with the alert. Its error line is expected.
    std::string brokenTable;
};

/// A tour being played in one language. Its pictures are named as in "English/small-04-shop".
class Visit {
public:
    Visit(RunOptions options, const Tour& tour, std::string language, Album& album);

    /// Inspects the labels after every step. Throws, naming the stop, when one cannot be reached.
    void Play();

    /// Taps the target once it is there, and lets the answer appear.
    void Press(std::string_view target);
    /// Lets a window pop in or out.
    void Settle();
    void Inspect();
    void Shoot(std::string_view picture);

    Driver game;

private:
    std::string NamePicture(std::string_view picture) const;

    const Tour& _tour;
    /// Holds the broken table.
    std::optional<TemporaryFolder> _assets;
    std::string _language;
    Album& _album;
    std::string _stop;
    int _pictureCount = 0;
};
