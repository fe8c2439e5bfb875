#pragma once

#include <string>
#include <vector>

#include "engine/data/asset.h"

namespace corvane {

/// The names of bot players, one to a line. Empty lines count, so the file must not end with a line break.
class NamesFetcher {
public:
    explicit NamesFetcher(const AssetRef<TextAsset>& fileWithNames = {});

    const std::vector<std::string>& getList() const { return namesList; }

private:
    std::vector<std::string> namesList;
};

}  // namespace corvane
