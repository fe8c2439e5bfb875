#pragma once

#include "engine/core/color.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace corvane {

class Image;
class Material;
class Text;

/// The flag of one star on the results screen.
struct StarContainer {
    struct Look {
        Color flag;
        Color center;
        Color text;
    };

    static void describe(Type<StarContainer>& type);

    Look look() const;
    /// `material` goes on the flag and its star; none gives the plain look.
    void show(bool isObtained, const Look& colors, const AssetRef<Material>& material) const;

    Ref<Image> flagCenterImage;
    Ref<Image> flagImage;
    Ref<Image> starIconSuccess;
    Ref<Image> starIconFail;
    Ref<Text> description;
    /// Its parent is the row that is shown or hidden.
    Ref<Text> timerText;
};

}  // namespace corvane
