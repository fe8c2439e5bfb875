#pragma once

#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace corvane {

/// What a contact sheet shows. docs/models.md describes the options of `corvane --sheet`.
struct SheetOptions {
    std::string file;
    /// Models, templates, scenes, or folders of them.
    std::vector<std::string> paths;
    /// Names such as "front", or "pitch,yaw".
    std::vector<std::string> views{"quarter"};
    /// Clips, or states of an animator.
    std::vector<std::string> clips;
    /// Seconds. With none, clips and effects are shown at a few moments and all else once.
    std::vector<float> times;
    std::string ground = "sand";
    /// 0 chooses these by what there is to show.
    int cellSize = 0;
    int columns = 0;
    /// Half the height of the view in world units; 0 fits each subject.
    float span = 0;
};

/// Draws the subjects into one labelled PNG. False when any of them logged an error; the rest are drawn all the same.
/// It runs an engine of its own, so none may be running.
bool writeContactSheet(const SheetOptions& sheet, const EngineOptions& engine);

}  // namespace corvane
