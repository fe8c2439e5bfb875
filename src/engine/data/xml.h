#pragma once

#include <string>
#include <string_view>

#include "engine/data/data_node.h"

// The data-contract XML form of a record: an element for each field, an element for each list item named after its
// type, and `i:nil="true"` for a missing value.
//
//     <PlayerData><coins>5</coins><skills><string>DASH</string></skills><language i:nil="true"/></PlayerData>

namespace corvane {

/// Starts directly with the root element. Throws `DataError` for a key that is no valid element name.
std::string toXml(const DataNode& record, std::string_view rootName);

/// Reads the content of the root element, which must be called `rootName`. Namespaces are ignored and every scalar
/// becomes a text. Safe on any input; throws `DataError`.
///
/// The form alone cannot tell a list of one record or enum from a record of one field, nor an empty list from an empty
/// text. They come out as a map of one entry and as an empty text, which the codecs accept for a stored list.
DataNode parseXml(std::string_view text, std::string_view rootName);

}  // namespace corvane
