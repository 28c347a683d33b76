/*
 * Wraps a vorbisfile stream that the constructor opens and the destructor clears; Read moves
 * through it, while the other methods only ask about it.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <stdexcept>

#include "engine/assets/Resources.h"

VorbisReader::VorbisReader(const ResourceFile& file) : _stream(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.location.c_str(), _stream.get()) != 0) {
        throw std::runtime_error(file.name + ": is not an Ogg Vorbis file");
    }
    if (GetChannels() > 2) {
        // The destructor does not run when a constructor throws, so the open stream is cleared
        // here.
        ov_clear(_stream.get());
        throw std::runtime_error(file.name + ": has more than two channels");
    }
}

VorbisReader::~VorbisReader() {
    ov_clear(_stream.get());
}

int VorbisReader::GetChannels() const {
    return ov_info(_stream.get(), -1)->channels;
}

int VorbisReader::GetSampleRate() const {
    return static_cast<int>(ov_info(_stream.get(), -1)->rate);
}

float VorbisReader::GetLength() const {
    return static_cast<float>(ov_time_total(_stream.get(), -1));
}

size_t VorbisReader::Read(std::span<int16_t> samples, bool loop) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    size_t count = 0;
    bool justRewound = false;
    // One ov_read may give less than asked for, so it is called until the span is full or the end
    // is reached.
    while (count < samples.size()) {
        const std::span rest = samples.subspan(count);
        const long bytes = ov_read(_stream.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), kBigEndian, sizeof(int16_t), kSigned, nullptr);
        if (bytes > 0) {
            count += bytes / sizeof(int16_t);
        } else if (!loop || justRewound || ov_pcm_seek(_stream.get(), 0) != 0) {
            break;
        }
        // A rewind that yields no samples ends the loop, or a file without any would be rewound
        // for ever.
        justRewound = bytes <= 0;
    }
    return count;
}
