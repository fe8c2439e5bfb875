#pragma once

#include "backend/native/base_data.h"
#include "backend/native/native_utils.h"

namespace corvane {

/// The one text that an account keeps on the backend: for this game, the profile. Empty when it has stored none.
class SCPackageData : public BaseData {
public:
    using BaseData::BaseData;

    static SCPackageData Construct();
    static DataArray<SCPackageData> ConstructArray(int ArraySize);

    template <class T>
    std::optional<T> GetPackageAsObject() const {
        return native::Utils::DeserializeData<T>(native::Utils::NotNullString(Package()));
    }

    SOCIAL_PACKAGE_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// Its times are Unix seconds.
class SCEventData : public BaseData {
public:
    using BaseData::BaseData;

    SOCIAL_EVENT_FIELDS(CORVANE_RECORD_PROPERTY)
};

/// One named configuration; `Type` is its name.
class SCConfigsTypeMap : public BaseData {
public:
    using BaseData::BaseData;

    template <class T>
    std::optional<T> GetConfigAsObject() const {
        return native::Utils::DeserializeData<T>(native::Utils::NotNullString(Config()));
    }

    SOCIAL_CONFIG_FIELDS(CORVANE_RECORD_PROPERTY)
};

}  // namespace corvane
