#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace corvane {

class Engine;
struct FrameStats;

/// Times the frames of a run and writes the figures that `--stats` asks for.
class RunStats : public Tracked {
public:
    RunStats();

    void measureFrame(Engine& engine, double realSeconds);
    /// Throws when the file cannot be written.
    void write(const std::string& file) const;

private:
    void onFrameDrawn(const FrameStats& drawn);

    std::vector<float> simulationMs;
    std::vector<float> drawMs;
    double drawMsInThisFrame = 0;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
};

/// What `--types` asks for: each type that content can name, one a line, after "+" if it started in this run and
/// after "-" if not. Throws when the file cannot be written.
void writeTypesStarted(const std::string& file);

}  // namespace corvane
