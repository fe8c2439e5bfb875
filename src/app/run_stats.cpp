/*
 * Gathers the timings of a run and writes them as JSON, with memory use and a hash of the game's
 * state. A measured frame gives one simulation sample and a reported draw gives one draw sample,
 * so the two lists can differ in length. The draw callback adds to a running total that
 * measureFrame resets beforehand and takes off afterwards. Percentiles, the hash and the type list
 * are worked out only on writing.
 */
#include "app/run_stats.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/script/profile_view.h"
#include "engine/core/lists.h"
#include "engine/data/json.h"
#include "engine/data/type.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "services/device/device_service.h"
#include "services/services.h"

namespace corvane {
namespace {

/// FNV-1a, which is the same on every machine.
class StateHash {
public:
    void addText(std::string_view bytes) {
        for (const unsigned char byte : bytes) value = (value ^ byte) * 0x100000001b3;
    }

    // Goes depth first, parent before children, so a changed order of siblings changes the hash as
    // a changed value does.
    void addTree(const SceneObject& object) {
        addText(object.name());
        addBytes(object.isActiveSelf());
        addBytes(object.localPosition());
        addBytes(object.localRotation());
        addBytes(object.localScale());
        for (const SceneObject* child : object.childrenInPlace()) addTree(*child);
    }

    std::string text() const { return fmt::format("{:016x}", value); }

private:
    // Hashes the raw memory, so T must have no padding bytes, and 0.0 and -0.0 count as different.
    template <class T>
    void addBytes(const T& plain) {
        addText({reinterpret_cast<const char*>(&plain), sizeof plain});
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

std::string hashOfState() {
    StateHash hash;
    hash.addText(toJson(viewProfile().toData()));
    for (const Ref<SceneObject>& object : Scenes::topLevelObjects()) hash.addTree(*object);
    return hash.text();
}

// Sorts its own copy, so the caller's list keeps its order. The index is cut down, not rounded:
// with 5 samples p99 is at 0.99 * 4 = 3.96, so index 3, the second largest. No samples give zeros.
DataNode summary(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto at = [&](double share) {
        return samples.empty() ? 0.0f
                               : samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
    };
    return DataNode::map({{"median", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}});
}

/// The game's own reading of its heap, as the memory checker shows it.
long heapMegabytes() { return static_cast<long>(service<DeviceService>().allocatedBytes() >> 20); }

// Linux gives ru_maxrss in kibibytes, so 204800 becomes 200.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

RunStats::RunStats() { Graphics::get().frameDrawn.add(this, &RunStats::onFrameDrawn); }

void RunStats::onFrameDrawn(const FrameStats& drawn) {
    drawMs.push_back(static_cast<float>(drawn.drawMs));
    drawMsInThisFrame += drawn.drawMs;
    mostDrawCalls = std::max(mostDrawCalls, drawn.drawCalls);
    mostTriangles = std::max(mostTriangles, drawn.triangles);
}

void RunStats::measureFrame(Engine& engine, double realSeconds) {
    drawMsInThisFrame = 0;
    const auto begin = std::chrono::steady_clock::now();
    engine.frame(realSeconds);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - begin;
    // Drawing reported during the frame is taken off: 12 ms with 4 ms of drawing leaves 8. The two
    // are timed separately, hence the floor at zero.
    simulationMs.push_back(static_cast<float>(std::max(0.0, elapsed.count() - drawMsInThisFrame)));
}

void RunStats::write(const std::string& file) const {
    DataNode typesStarted = DataNode::list();
    for (const TypeInfo* type : Types::started()) typesStarted.items().emplace_back(type->name);

    std::ofstream out(file);
    out << toJson(DataNode::map({{"frames", simulationMs.size()},
                                 {"simMs", summary(simulationMs)},
                                 {"drawMs", summary(drawMs)},
                                 {"drawCalls", mostDrawCalls},
                                 {"triangles", mostTriangles},
                                 {"peakRssMb", peakMegabytes()},
                                 {"heapMb", heapMegabytes()},
                                 {"stateHash", hashOfState()},
                                 {"typesStarted", typesStarted}}),
                  JsonLayout::Indented)
        << std::endl;
    // The std::endl above has flushed, so a failed write already shows in the stream's state.
    if (!out) throw std::runtime_error("Cannot write the statistics to " + file);
}

void writeTypesStarted(const std::string& file) {
    const std::vector<const TypeInfo*> started = Types::started();
    std::ofstream out(file);
    for (const TypeInfo* type : Types::all()) {
        // Types without a create function are left out.
        if (type->create) out << (contains(started, type) ? "+ " : "- ") << type->name << '\n';
    }
    if (!out) throw std::runtime_error("Cannot write the types to " + file);
}
}  // namespace corvane
