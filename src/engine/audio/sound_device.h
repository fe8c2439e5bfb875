#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

namespace corvane {

struct SoundRecipe;

/// The sound card. It synthesises each recipe on a thread of its own at first use, so no frame waits for samples: an
/// effect begins as soon as it is ready, and a song joins in at the place it would have reached by then.
class SoundDevice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };
    /// One playing of one recipe.
    struct Channel;

    /// Null when the machine has no sound device.
    static std::unique_ptr<SoundDevice> open();
    ~SoundDevice();

    /// The sound starts at the next `update` and plays to its end, whether or not the caller keeps the channel.
    std::shared_ptr<Channel> start(std::shared_ptr<const SoundRecipe> recipe);
    static void adjust(Channel& channel, const Settings& settings);
    /// Silences the channel for good, without a click.
    static void cut(Channel& channel);

    void setPaused(bool paused);
    /// Once a frame.
    void update();

    int soundingCount() const;

private:
    struct Context;
    using Recipe = std::shared_ptr<const SoundRecipe>;

    explicit SoundDevice(std::unique_ptr<Context> opened);

    /// False when the channel is over.
    bool advance(Channel& channel, std::int64_t now);
    bool begin(Channel& channel, unsigned buffer, std::int64_t now);
    void playInStep(const Channel& channel) const;
    void freeUnusedBuffers();
    std::int64_t clockNanoseconds() const;

    std::unique_ptr<Context> context;
    std::map<Recipe, std::shared_future<unsigned>> buffers;
    std::vector<std::shared_ptr<Channel>> channels;
    bool isPaused = false;
};

}  // namespace corvane
