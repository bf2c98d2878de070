#include "platform/audio/speakers.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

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

struct Speakers::Connection {
  Owned<ALCdevice, alcCloseDevice> device;
  Owned<ALCcontext, end_context> context;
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
  std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
  if (output == Output::loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_SHORT_SOFT, ALC_FREQUENCY, loopback_rate});
  }
  attributes.push_back(0);
  const Hush hush;
  auto& [device, context] = *connection_;
  device.reset(output == Output::loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  if (device) context.reset(alcCreateContext(device.get(), attributes.data()));
  if (context) alcMakeContextCurrent(context.get());
}

Speakers::~Speakers() = default;

bool Speakers::audible() const { return connection_->context != nullptr; }

std::vector<std::int16_t> Speakers::listen(std::size_t frames) {
  std::vector<std::int16_t> samples(2 * frames);
  alcRenderSamplesSOFT(connection_->device.get(), samples.data(), static_cast<ALCsizei>(frames));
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
