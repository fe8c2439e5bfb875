/*
 * Describes a row's colour on top of the fields that IListItem describes.
 */
#include "state/config/color_config.h"

namespace corvane {

void ColorSpecs::describe(Type<ColorSpecs>& type) {
    type.base<IListItem>();
    DESCRIBE_FIELDS(type, color);
}

}  // namespace corvane
