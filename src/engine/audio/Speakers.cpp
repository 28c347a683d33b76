#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"
#include "engine/core/Log.h"

namespace {

/// Decodes its clip a little ahead of what is heard, so that no sound costs memory or a wait before it starts.
class StreamedVoice : public Voice {
public:
    StreamedVoice(const AudioClip& clip, const Playback& playback) : _reader(clip.GetFile()) {
        alGenSources(1, &_source);
        alGenBuffers(kBufferCount, _buffers.data());
        _spare.assign(_buffers.begin(), _buffers.end());
        StreamedVoice::Adjust(playback);
        StreamedVoice::Update();
    }

    ~StreamedVoice() override {
        alSourceStop(_source);
        alDeleteSources(1, &_source);
        alDeleteBuffers(kBufferCount, _buffers.data());
    }

    void Adjust(const Playback& playback) override {
        alSourcef(_source, AL_GAIN, playback.volume);
        alSourcef(_source, AL_PITCH, playback.pitch);
        _loop = playback.loop;
    }

    void Update() override {
        // Asked first: a source that stops any later still holds played buffers, which starting it would repeat.
        const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_spare.emplace_back());
        }
        for (int i = 0; i < kBuffersPerFrame && !_spare.empty(); ++i) QueueNextBuffer();
        if (stopped && _spare.size() < kBufferCount) alSourcePlay(_source);
    }

private:
    /// About two seconds in all, which carries the music over a slow frame even at double speed.
    static constexpr int kBufferCount = 12;
    static constexpr int kSamplesPerChannel = 8192;
    static constexpr int kBuffersPerFrame = 3;

    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void QueueNextBuffer() {
        std::array<int16_t, 2 * kSamplesPerChannel> samples;
        const size_t count = _reader.Read(std::span(samples).first(kSamplesPerChannel * _reader.GetChannels()), _loop);
        if (count == 0) return;
        alBufferData(_spare.back(), _reader.GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(int16_t)), _reader.GetSampleRate());
        alSourceQueueBuffers(_source, 1, &_spare.back());
        _spare.pop_back();
    }

    VorbisReader _reader;
    bool _loop = false;
    ALuint _source = 0;
    std::array<ALuint, kBufferCount> _buffers{};
    std::vector<ALuint> _spare;
};

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Whether the system has a device to play on.
bool HasPlaybackDevice() {
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) return false;
    snd_pcm_close(pcm);
    return true;
}

/// Null without a sound device. The libraries would then fill the log with errors of their own before the game says,
/// in its words, that it is silent.
ALCdevice* OpenDevice() {
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (HasPlaybackDevice()) {
        // Whatever goes wrong with a device that is there is logged.
        snd_lib_error_set_handler(nullptr);
    } else {
        // OpenAL reads its log level at its first call. A level that the user has set always counts.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    snd_lib_error_set_handler(nullptr);
    return device;
}

}  // namespace

struct Speakers::Connection {
    ALCdevice* device = OpenDevice();
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;

    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

Speakers::Speakers() : _connection(std::make_unique<Connection>()) {
    if (_connection->context && alcMakeContextCurrent(_connection->context)) return;
    Log::Info("There is no sound device, so the game is silent");
    _connection.reset();
}

Speakers::~Speakers() = default;

std::unique_ptr<Voice> Speakers::Play(const AudioClip& clip, const Playback& playback) {
    return _connection ? std::make_unique<StreamedVoice>(clip, playback) : nullptr;
}

void Speakers::SetPaused(bool paused) {
    if (!_connection) return;
    if (paused) {
        alcDevicePauseSOFT(_connection->device);
    } else {
        alcDeviceResumeSOFT(_connection->device);
    }
}
