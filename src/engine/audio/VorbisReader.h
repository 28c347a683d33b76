#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct OggVorbis_File;
struct ResourceFile;

/// Decodes a mono or stereo Ogg Vorbis file a piece at a time.
class VorbisReader {
public:
    /// Throws when the file is not such a one.
    explicit VorbisReader(const ResourceFile& file);
    ~VorbisReader();

    int GetChannels() const;
    int GetSampleRate() const;
    /// In seconds.
    float GetLength() const;

    /// Fills `samples`, channels interleaved, and returns how many it wrote: fewer only at the end. With `loop` the
    /// start follows the end without a gap.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    std::unique_ptr<OggVorbis_File> _stream;
};
