/*
 * Opens the file once to measure its length, so a broken one fails at loading.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"

AudioClip::AudioClip(const ResourceFile& file)
    : _file(file),
      _path(std::filesystem::path(file.name).replace_extension()),
      _length(VorbisReader(file).GetLength()) {}
