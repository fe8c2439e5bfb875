/*
 * Converts `DataNode` trees to XML text and back through a pugixml document. Writing goes down
 * from `toXml` through `fill`, which names list items after their kind and refuses map keys
 * outside a narrow set of characters. Reading goes down from `parseXml` through `readElement`,
 * which has only the element names to tell a list from a map, so the item names of both directions
 * must agree. No state outlasts a call.
 */
#include "engine/data/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/core/text.h"
#include "engine/data/nesting.h"

namespace corvane {
namespace {

constexpr const char* kNilNamespace = "http://www.w3.org/2001/XMLSchema-instance";

/// Elements that can only be list items, since no field is called so.
constexpr std::string_view kItemNames[] = {"anyType", "boolean", "double", "float",        "int",
                                           "long",    "short",   "string", "unsignedByte", "unsignedInt"};

// Nulls, lists and maps fall to the default. An integer such as 3000000000 does not fit 32 bits
// and becomes a `long`.
const char* itemName(const DataNode& item) {
    switch (item.kind()) {
        case DataNode::Kind::Bool: return "boolean";
        case DataNode::Kind::Int: return std::in_range<int>(item.asInt64()) ? "int" : "long";
        case DataNode::Kind::Float: return "float";
        case DataNode::Kind::Text: return "string";
        default: return "anyType";
    }
}

pugi::xml_node appendElement(pugi::xml_node parent, const std::string& name) {
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // The test for an empty name comes first because `front` needs a character. A colon is refused
    // too: on reading, `withoutPrefix` would cut `a:b` down to `b`.
    if (name.empty() || !std::ranges::all_of(name, isAllowed) || isDigit(name.front())) {
        throw DataError({}, fmt::format("'{}' cannot be the name of an XML element", name));
    }
    return parent.append_child(name.c_str());
}

void fill(pugi::xml_node element, const DataNode& node) {
    if (node.isNull()) {
        element.append_attribute("i:nil") = true;
    } else if (node.isList()) {
        for (const DataNode& item : node.items()) fill(element.append_child(itemName(item)), item);
    } else if (node.isMap()) {
        for (const auto& [key, value] : node.entries()) fill(appendElement(element, key), value);
    } else {
        element.text() = node.asText().c_str();
    }
}

// Without a colon `find` gives `npos`, which wraps to 0 when 1 is added, so the whole name stays;
// `i:nil` becomes `nil`.
std::string_view withoutPrefix(std::string_view name) { return name.substr(name.find(':') + 1); }

bool isNil(pugi::xml_node element) {
    return element.find_attribute([](pugi::xml_attribute it) { return withoutPrefix(it.name()) == "nil"; }).as_bool();
}

// Needs at least one child. One `<string>` makes a list by its name and two `<item>` make one by
// repetition, but a single `<item>` stays a map.
bool areListItems(const DataNode::Map& children) {
    const std::string& name = children.front().key;
    if (std::ranges::find(kItemNames, name) != std::end(kItemNames)) return true;
    return children.size() > 1 && std::ranges::all_of(children, [&](const auto& child) { return child.key == name; });
}

DataNode readElement(pugi::xml_node element, std::size_t depth) {
    checkNesting(depth);
    if (isNil(element)) return {};

    DataNode::Map children;
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            children.push_back({std::string(withoutPrefix(child.name())), readElement(child, depth + 1)});
        } else {
            // A CDATA section splits a text into several nodes, so the pieces are joined.
            text += child.value();
        }
    }
    if (children.empty()) return text;
    if (!areListItems(children)) return children;

    DataNode::List items;
    for (DataNode::Entry& child : children) items.push_back(std::move(child.value));
    return items;
}

}  // namespace

std::string toXml(const DataNode& record, std::string_view rootName) {
    pugi::xml_document document;
    pugi::xml_node root = appendElement(document, std::string(rootName));
    root.append_attribute("xmlns:i") = kNilNamespace;
    fill(root, record);

    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(text).str();
}

DataNode parseXml(std::string_view text, std::string_view rootName) {
    pugi::xml_document document;
    // `parse_ws_pcdata_single` keeps blank text only where it is the sole content of its element:
    // `<string> </string>` keeps its space, while the indentation between elements is dropped.
    const auto result = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) throw DataError({}, fmt::format("XML error at byte {}: {}", result.offset, result.description()));

    const pugi::xml_node root = document.document_element();
    if (withoutPrefix(root.name()) != rootName) throw DataError({}, fmt::format("expected XML of a {}", rootName));
    return readElement(root, 0);
}

}  // namespace corvane
