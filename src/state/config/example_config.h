#pragma once

#include "state/config/list_config.h"

namespace corvane {

CORVANE_ENUM(ExampleIds, ID_NONE, ID_FIRST, ID_SECOND);

struct ExampleSpecs : IListItem<ExampleIds> {
    static void describe(Type<ExampleSpecs>& type) {
        type.base<IListItem>();
        DESCRIBE_FIELDS(type, exampleString, exampleInt);
    }

    std::string exampleString;
    int exampleInt = 0;
};

/// The smallest complete table, to copy for a new one. Only tests use it.
class ExampleConfig : public ListConfig<ExampleSpecs, ExampleIds> {};

}  // namespace corvane
