/*
 * A table of colours by ColorIds; lookups, the default id and pooling all come from ListConfig.
 */
#pragma once

#include "engine/core/color.h"
#include "state/config/color_ids.h"
#include "state/config/list_config.h"

namespace corvane {

struct ColorSpecs : IListItem<ColorIds> {
    static void describe(Type<ColorSpecs>& type);

    Color color;
};

class ColorConfig : public ListConfig<ColorSpecs, ColorIds> {};

}  // namespace corvane
