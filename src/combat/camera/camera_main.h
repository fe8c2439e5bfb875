#pragma once

#include "state/persistent.h"

namespace corvane {

class Camera;

/// Keeps the main camera of the current scene at hand.
class CameraMain : public Persistent<CameraMain> {
public:
    /// Still that camera while a cutscene has switched it off. Without a holder, whichever is the main camera now.
    static Ref<Camera> main();

private:
    void onCreate() override;
    void onSceneLoaded(const std::string& name);

    Ref<Camera> _main;
};

}  // namespace corvane
