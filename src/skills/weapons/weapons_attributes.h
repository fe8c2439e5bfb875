#pragma once

#include "engine/core/curve.h"
#include "engine/data/asset.h"

namespace corvane {

/// A weapon value that varies with an input, such as the spread by shot or the damage by heat.
class WeaponsAttributes : public Asset {
public:
    virtual float GetValue(float time) const = 0;
};

class ConstSystem : public WeaponsAttributes {
public:
    static void describe(Type<ConstSystem>& type);

    float GetValue(float) const override { return value; }

    float value = 0;
};

class CurveSystem : public WeaponsAttributes {
public:
    static void describe(Type<CurveSystem>& type);

    /// 1 when the curve has no keys.
    float GetValue(float time) const override;

    Curve curveValues;
};

}  // namespace corvane
