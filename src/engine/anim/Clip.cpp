/*
 * Turns the clip elements of a template into tracks of keys, and computes a track's value at a
 * given moment. The ClipSet constructor takes the clips in order and hands each child that is not
 * an event to ReadTracks, which builds tracks through ParseKeys and ParseKeyValue. Empty or
 * unsorted key lists are refused while parsing, so Track::Sample can search the keys without
 * checking them.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <numbers>

#include "engine/assets/Element.h"

namespace {

using Property = Track::Property;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"pos", Property::Position}, {"rot", Property::Rotation}, {"scale", Property::Scale},
    {"alpha", Property::Alpha},  {"color", Property::Color},  {"fill", Property::Fill}};

Vec4 ParseKeyValue(std::string_view text, Property property) {
    if (property == Property::Color) {
        Color color;
        ParseValue(text, color);
        return color.ToVec4();
    }
    Vec3 value;
    ParseValue(text, value);
    // A scale of two numbers gets a z of 1, so that a flat scale does not squash the depth.
    if (property == Property::Scale && SplitList(text, ' ').size() == 2) value.z = 1;
    return {value, 0};
}

/// "0: 0 0 0, 0.5 OutBack: 0 1 0"
std::vector<Track::Key> ParseKeys(std::string_view text, Property property, Ease ease) {
    std::vector<Track::Key> keys;
    for (const std::string_view item : SplitList(text, ',')) {
        const std::vector<std::string_view> halves = SplitList(item, ':');
        if (halves.size() != 2) throw std::invalid_argument("a key is written as \"time: value\"");
        const std::vector<std::string_view> when = SplitList(halves[0], ' ');
        // The element's easing is the default; a word after the time, as in "0.5 OutBack",
        // replaces it for this key alone.
        Track::Key& key = keys.emplace_back(Track::Key{0, ParseKeyValue(halves[1], property), ease});
        ParseValue(when[0], key.at);
        if (when.size() > 1) ParseValue(when[1], key.ease);
    }
    // Sample's binary search needs sorted times. Equal times pass, and make the value jump.
    if (keys.empty() || keys.back().at > 1 || !std::ranges::is_sorted(keys, {}, &Track::Key::at)) {
        throw std::invalid_argument("the times of keys rise from 0 to 1");
    }
    return keys;
}

}  // namespace

Vec4 Track::Sample(float progress, int rank) const {
    float at = progress * cycles + phase + stagger * static_cast<float>(rank);
    // Not wrapped, so a spin keeps adding up: an amount of 360 with two cycles gives 180 at
    // progress 0.25.
    if (shape == Shape::Spin) return keys[0].value * at;
    if (shape == Shape::Wave) {
        const Vec4 swing = keys[0].value * std::sin(at * 2 * std::numbers::pi_v<float>);
        // Scale swings around 1 instead of 0: an amount of 0.1 runs between 0.9 and 1.1.
        return property == Property::Scale ? swing + 1.0f : swing;
    }
    // With two cycles, progress 0.75 gives 1.5, which wraps to 0.5. Exactly 1 is left alone, so
    // that a single cycle ends on its last key instead of its first.
    if (at < 0 || at > 1) at -= std::floor(at);
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = next[-1];
    // The divisor is above zero even where keys share a time, since upper_bound makes next later
    // than `at` and last no later than it.
    return glm::mix(last.value, next->value, Evaluate(next->ease, (at - last.at) / (next->at - last.at)));
}

ClipSet::ClipSet(const Element& animation) {
    for (const Element& element : animation.children) {
        if (element.tag != "clip") element.Fail("is not a clip");
        Clip clip;
        if (const std::string* model = element.Find("like")) {
            if (!Find(*model)) element.Fail("no earlier clip " + *model);
            // Copies the tracks and events too; this element's own are added behind them. The
            // current clip is not in the list yet, so it cannot be its own model.
            clip = *Find(*model);
        }
        clip.name = element.Get<std::string>("name");
        element.Read("length", clip.length);
        element.Read("loop", clip.loops);
        if (clip.length <= 0) element.Fail("needs a length above zero");
        for (const Element& child : element.children) {
            if (child.tag == "event") {
                clip.events.push_back({child.Get<float>("at"), child.Get<std::string>("name")});
            } else {
                child.Locate([&] { ReadTracks(child, clip); });
            }
        }
        // Stable, so events at the same time keep the order in which they were added.
        std::ranges::stable_sort(clip.events, {}, &Clip::Event::at);
        clips.push_back(std::move(clip));
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

void ClipSet::ReadTracks(const Element& element, Clip& clip) {
    Track track;
    if (element.tag == "spin") {
        track.shape = Track::Shape::Spin;
    } else if (element.tag == "wave") {
        track.shape = Track::Shape::Wave;
    } else if (element.tag != "track") {
        element.Fail("is not a track, spin, wave or event");
    }
    const auto path = element.Get<std::string>("node", ".");
    // Clips share the path list, so a path that was seen before keeps its index. For a new one the
    // search yields paths.size(), which the push below makes valid.
    track.path = static_cast<size_t>(std::ranges::find(paths, path) - paths.begin());
    if (track.path == paths.size()) paths.push_back(path);
    element.Read("cycles", track.cycles);
    element.Read("phase", track.phase);
    element.Read("stagger", track.stagger);

    // An element with several of these attributes yields one track for each, all with the same
    // path, shape and timing.
    for (const auto& [name, property] : kProperties) {
        const std::string* text = element.Find(name);
        if (!text) continue;
        track.property = property;
        track.keys = track.shape == Track::Shape::Keys
                         ? ParseKeys(*text, property, element.Get("ease", Ease::InOutSine))
                         : std::vector{Track::Key{0, ParseKeyValue(*text, property)}};
        clip.tracks.push_back(track);
    }
}
