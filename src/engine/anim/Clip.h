#pragma once

#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

class Element;

/// One property of some nodes over the course of a clip.
struct Track {
    enum class Property { Position, Rotation, Scale, Alpha, Color, Fill };
    enum class Shape { Keys, Spin, Wave };

    struct Key {
        float at = 0;
        Vec4 value{0};
        /// Of the way from the key before.
        Ease ease = Ease::Linear;
    };

    /// `progress` is the fraction of the clip, and `rank` the node's place among those that the track drives.
    Vec4 Sample(float progress, int rank) const;

    /// The index of its node path in `ClipSet::paths`.
    size_t path = 0;
    Property property = Property::Position;
    Shape shape = Shape::Keys;
    /// A spin or a wave has one: its amount.
    std::vector<Key> keys;
    float cycles = 1;
    float phase = 0;
    float stagger = 0;
};

struct Clip {
    struct Event {
        float at = 0;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loops = true;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// The clips of one `<Animation>`, shared by its instances.
struct ClipSet {
    explicit ClipSet(const Element& animation);

    /// Null when there is no such clip.
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<std::string> paths;

private:
    void ReadTracks(const Element& element, Clip& clip);
};
