#pragma once

#include "engine/scene/component.h"

namespace corvane {

class MeshRenderer;

/// The nebula behind the galaxy map, which fades from one chapter's to the next.
class GalaxyBackground : public Component {
public:
    static void describe(Type<GalaxyBackground>& type);

    /// The first call shows the backdrop at once.
    void SetChapter(int chapterNumber);

private:
    void animateBackgroundAlpha(float value);
    void backgroundAlphaAnimationComplete();

    /// Holds the settled backdrop.
    Ref<MeshRenderer> MeshRendererBack;
    /// Used only during a fade.
    Ref<MeshRenderer> MeshRendererFront;
    int currentChapterNumber = -1;
};

}  // namespace corvane
