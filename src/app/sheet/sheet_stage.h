#pragma once

#include <string>
#include <vector>

#include "app/sheet/contact_sheet.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/pixel_image.h"

namespace corvane {

class SceneObject;

/// Photographs one subject after another in the scene "ContactSheet", each picture as large as the screen.
class SheetStage {
public:
    SheetStage(Engine& runningEngine, const SheetOptions& sheet);

    /// One picture for each view, clip and time. `path` is that of a model or a template.
    std::vector<PixelImage> photograph(const std::string& path);
    /// One picture for each time.
    std::vector<PixelImage> photographScene(const std::string& path);

private:
    struct Take {
        Ref<SceneObject> original;
        Vec2 view;
        std::string clip;
    };

    std::vector<PixelImage> photograph(const Take& take, const std::string& name);
    /// Puts a fresh copy on the stage, with its clip started.
    void setUp(const Take& take);
    std::vector<float> timesFor(const Take& take) const;
    void runUntil(float time);
    void addOutline(std::vector<Vec3>& points) const;
    void aimCamera(const std::vector<Vec3>& points, float pitch) const;
    int triangleCount() const;

    Engine& engine;
    const SheetOptions& options;
    Ref<SceneObject> subject;
    float clock = 0;
};

}  // namespace corvane
