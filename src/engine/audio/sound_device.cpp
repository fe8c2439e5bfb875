#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/audio/synth/recipe.h"
#include "engine/audio/synth/signal.h"
#include "engine/audio/synth/synthesiser.h"
#include "engine/core/quiet_terminal.h"

namespace corvane {
namespace {

constexpr int kMostSounding = 96;
constexpr float kLoudestGain = 4;
/// The mixer spreads a mono sound over both speakers at 0.6 of its strength, but passes a stereo one straight through.
constexpr float kMonoMakeUp = 1.68f;
constexpr double kNanosecond = 1e-9;
/// Long enough for the mixer to have ramped a cut channel down to silence.
constexpr double kCutSeconds = 0.05;
/// Hides the jump into the middle of a song.
constexpr double kJoinSeconds = 0.25;
constexpr int kMostTriesToJoin = 3;

ALuint makeBuffer(const SoundRecipe& recipe) {
    const Samples samples = synthesise(recipe);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(samples.values[0])), synth::kSampleRate);
    return buffer;
}

bool isReady(const std::shared_future<unsigned>& buffer) {
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

double secondsBetween(std::int64_t earlier, std::int64_t later) { return (later - earlier) * kNanosecond; }

}  // namespace

struct SoundDevice::Context {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{alcOpenDevice(nullptr), &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> state{nullptr, &alcDestroyContext};
};

struct SoundDevice::Channel {
    void applySettings(std::int64_t now) const {
        const double joined = std::min(secondsBetween(begunAt, now) / kJoinSeconds, 1.0);
        const float scale = recipe->isSong() ? static_cast<float>(joined) : kMonoMakeUp;
        alSourcef(source, AL_GAIN, isCut ? 0 : settings.gain * scale);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop);
    }

    void release() {
        if (source != 0) alDeleteSources(1, &source);
        source = 0;
    }

    Recipe recipe;
    Settings settings;
    /// 0 while the samples are still being made.
    ALuint source = 0;
    bool isCut = false;
    /// Readings of the device's clock.
    std::optional<std::int64_t> askedAt, silencedAt;
    std::int64_t begunAt = 0;
};

std::unique_ptr<SoundDevice> SoundDevice::open() {
    const QuietTerminal quiet;
    auto context = std::make_unique<Context>();
    if (!context->device) return nullptr;

    // The limiter keeps a crowded fight from clipping.
    const ALCint attributes[] = {
        ALC_FREQUENCY, synth::kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    context->state.reset(alcCreateContext(context->device.get(), attributes));
    if (!context->state || !alcMakeContextCurrent(context->state.get())) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(context)));
}

SoundDevice::SoundDevice(std::unique_ptr<Context> opened) : context(std::move(opened)) {}

SoundDevice::~SoundDevice() {
    for (const auto& channel : channels) channel->release();
    for (const auto& [recipe, buffer] : buffers) alDeleteBuffers(1, &buffer.get());
    alcMakeContextCurrent(nullptr);
}

std::shared_ptr<SoundDevice::Channel> SoundDevice::start(Recipe recipe) {
    // The key keeps the recipe alive for as long as the thread may read it.
    if (!buffers.contains(recipe)) buffers[recipe] = std::async(std::launch::async, makeBuffer, std::cref(*recipe));
    channels.push_back(std::make_shared<Channel>());
    channels.back()->recipe = std::move(recipe);
    return channels.back();
}

void SoundDevice::adjust(Channel& channel, const Settings& settings) { channel.settings = settings; }

void SoundDevice::cut(Channel& channel) { channel.isCut = true; }

void SoundDevice::setPaused(bool paused) {
    isPaused = paused;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(context->device.get());
}

void SoundDevice::update() {
    if (isPaused) return;
    const std::int64_t now = clockNanoseconds();
    for (std::shared_ptr<Channel>& channel : channels) {
        if (!advance(*channel, now)) {
            channel->release();
            channel = nullptr;
        }
    }
    std::erase(channels, nullptr);
    freeUnusedBuffers();
}

bool SoundDevice::advance(Channel& channel, std::int64_t now) {
    if (!channel.askedAt) channel.askedAt = now;

    if (channel.source == 0) {
        if (channel.isCut) return false;
        const std::shared_future<unsigned>& buffer = buffers.at(channel.recipe);
        return !isReady(buffer) || begin(channel, buffer.get(), now);
    }

    if (channel.isCut && !channel.silencedAt) channel.silencedAt = now;
    if (channel.silencedAt && secondsBetween(*channel.silencedAt, now) > kCutSeconds) return false;
    channel.applySettings(now);

    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool SoundDevice::begin(Channel& channel, unsigned buffer, std::int64_t now) {
    const bool isSong = channel.recipe->isSong();
    if (!isSong && soundingCount() >= kMostSounding) return false;
    alGenSources(1, &channel.source);
    if (channel.source == 0) return false;

    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, isSong);
    alSourcef(channel.source, AL_MAX_GAIN, kLoudestGain);
    channel.begunAt = now;
    channel.applySettings(now);
    if (isSong) {
        playInStep(channel);
    } else {
        alSourcePlay(channel.source);
    }
    return true;
}

/// Songs asked for in one frame stay together to the sample, however long each took to make.
void SoundDevice::playInStep(const Channel& channel) const {
    const std::size_t length = synth::samplesIn(lengthOf(*channel.recipe));
    for (int tries = 0; tries < kMostTriesToJoin; ++tries) {
        const std::int64_t now = clockNanoseconds();
        const std::size_t missed = synth::samplesIn(secondsBetween(*channel.askedAt, now) * channel.settings.pitch);
        alSourceRewind(channel.source);
        alSourcei(channel.source, AL_SAMPLE_OFFSET, static_cast<ALint>(missed % length));
        alSourcePlay(channel.source);
        // The clock moves whenever the mixer runs, which would have left this song one block behind.
        if (clockNanoseconds() == now) return;
    }
}

/// Effects stay for as long as their clip is loaded. Songs are large, and are made again when they are next played.
void SoundDevice::freeUnusedBuffers() {
    std::erase_if(buffers, [this](const auto& entry) {
        const auto& [recipe, buffer] = entry;
        if (!recipe->isSong() && recipe.use_count() > 1) return false;
        const auto playsIt = [&](const auto& channel) { return channel->recipe == recipe; };
        if (std::ranges::any_of(channels, playsIt) || !isReady(buffer)) return false;
        alDeleteBuffers(1, &buffer.get());
        return true;
    });
}

int SoundDevice::soundingCount() const {
    return static_cast<int>(std::ranges::count_if(channels, [](const auto& one) { return one && one->source != 0; }));
}

std::int64_t SoundDevice::clockNanoseconds() const {
    ALCint64SOFT clock = 0;
    alcGetInteger64vSOFT(context->device.get(), ALC_DEVICE_CLOCK_SOFT, 1, &clock);
    return clock;
}

}  // namespace corvane
