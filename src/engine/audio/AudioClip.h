#pragma once

#include <array>
#include <string>

#include "engine/assets/Resources.h"

/// A sound or a piece of music. It holds no samples: they are decoded from the file while they play.
class AudioClip : public Resource {
public:
    static constexpr std::array kExtensions{".ogg"};
    /// A broken one plays nothing.
    static constexpr bool kDispensable = true;

    explicit AudioClip(const ResourceFile& file);

    /// The resource path: "sfx/sfx_openui".
    const std::string& GetPath() const { return _path; }
    /// In seconds.
    float GetLength() const { return _length; }
    const ResourceFile& GetFile() const { return _file; }

private:
    ResourceFile _file;
    std::string _path;
    float _length;
};
