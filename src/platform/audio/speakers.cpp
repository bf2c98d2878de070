#include "platform/audio/speakers.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>

#include <cmath>
#include <optional>
#include <utility>

#include "platform/audio/limiter.hpp"
#include "platform/audio/ogg_file.hpp"
#include "platform/device/hush.hpp"
#include "platform/owned.hpp"

namespace wf {
namespace {

// Up to three seconds are queued ahead, which outlasts the loading of any room. The queue is filled over several
// frames, so that starting a sound costs little.
constexpr double buffer_seconds = 0.25;
constexpr int most_buffers = 12;
constexpr int buffers_per_update = 3;

void end_context(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

}  // namespace

/// OpenAL mixes into our hands, and the limiter holds the mix's peaks before the device plays it.
struct Speakers::Connection {
  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (output != 0) SDL_CloseAudioDevice(output);
    if (output_opened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  /// Opens the sound device, still silent, and gives its rate; 0 if there is none.
  int open_output() {
    output_opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!output_opened) return 0;
    const SDL_AudioSpec wanted{.freq = loopback_rate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = play,
                               .userdata = this};
    SDL_AudioSpec got{};
    output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    return output == 0 ? 0 : got.freq;
  }

  void open_mixer(int rate) {
    device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    // OpenAL's own limiter would hold the mix at full scale; ours holds it lower, and must see it whole.
    const ALCint attributes[] = {ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 0};
    if (device) context.reset(alcCreateContext(device.get(), attributes));
    if (!context) return;
    alcMakeContextCurrent(context.get());
    limiter.emplace(rate);
    if (output != 0) SDL_PauseAudioDevice(output, 0);
  }

  /// Called by the device whenever it wants more.
  static void play(void* connection, Uint8* samples, int bytes) {
    static_cast<Connection*>(connection)
        ->mix(reinterpret_cast<std::int16_t*>(samples), static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
  }

  /// The next `frames` pairs of left and right samples of the mix.
  void mix(std::int16_t* into, std::size_t frames) {
    mixed.resize(2 * frames);
    alcRenderSamplesSOFT(device.get(), mixed.data(), static_cast<ALCsizei>(frames));
    limiter->process(mixed);
    for (const float sample : mixed) *into++ = static_cast<std::int16_t>(std::lround(sample * 32767));
  }

  Owned<ALCdevice, alcCloseDevice> device;
  Owned<ALCcontext, end_context> context;
  std::optional<Limiter> limiter;
  std::vector<float> mixed;
  bool output_opened = false;
  SDL_AudioDeviceID output = 0;
};

/// One file on its way from the disk to an OpenAL source.
class Speakers::Stream {
 public:
  Stream(OggReader reader, bool loop) : reader_(std::move(reader)), loop_(loop) {
    alGenSources(1, &source_);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream() {
    alSourceStop(source_);
    drop_played_buffers();
    alDeleteSources(1, &source_);
  }

  /// False once everything has been heard.
  bool update(bool suspended) {
    alSourcef(source_, AL_GAIN, static_cast<float>(controls.gain));
    alSourcef(source_, AL_PITCH, static_cast<float>(controls.pitch));
    if (suspended || controls.paused) {
      alSourcePause(source_);
      return true;
    }
    // Read first: a source that ran dry after its buffers were counted would start over on ones already heard.
    const bool playing = state() == AL_PLAYING;
    drop_played_buffers();
    for (int added = 0; added < buffers_per_update && count(AL_BUFFERS_QUEUED) < most_buffers; ++added) queue_buffer();
    if (count(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(source_);
    return true;
  }

  Controls controls;

 private:
  ALint count(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source_, what, &value);
    return value;
  }
  ALint state() const { return count(AL_SOURCE_STATE); }

  void queue_buffer() {
    const auto frames = static_cast<std::size_t>(buffer_seconds * reader_.rate());
    const std::vector<std::int16_t> samples = reader_.read(frames, loop_);
    if (samples.empty()) return;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(samples[0]));
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), bytes, reader_.rate());
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  void drop_played_buffers() const {
    for (ALint played = count(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      alDeleteBuffers(1, &buffer);
    }
  }

  OggReader reader_;
  bool loop_;
  ALuint source_ = 0;
};

Speakers::Speakers(Output output) : connection_(std::make_unique<Connection>()) {
  const Hush hush;
  const int rate = output == Output::loopback ? loopback_rate : connection_->open_output();
  if (rate > 0) connection_->open_mixer(rate);
}

Speakers::~Speakers() = default;

bool Speakers::audible() const { return connection_->context != nullptr; }

std::vector<std::int16_t> Speakers::listen(std::size_t frames) {
  std::vector<std::int16_t> samples(2 * frames);
  connection_->mix(samples.data(), frames);
  return samples;
}

void Speakers::start(Channel channel, const std::filesystem::path& file, bool loop) {
  if (!audible()) return;
  if (auto reader = OggReader::open(file)) streams_[channel] = std::make_unique<Stream>(std::move(*reader), loop);
}

void Speakers::control(Channel channel, const Controls& controls) {
  if (const auto found = streams_.find(channel); found != streams_.end()) found->second->controls = controls;
}

void Speakers::stop(Channel channel) { streams_.erase(channel); }

void Speakers::update() {
  std::erase_if(streams_, [this](const auto& entry) { return !entry.second->update(suspended_); });
}

}  // namespace wf
