/*
 * Reads tags from left to right while keeping the current style, and copies that style into each
 * span it adds. Colours and sizes are stacks, so their closing tags return to the value before,
 * while bold is a single switch that does not nest. What cannot be read as a tag stays in the
 * text.
 */
#include "engine/ui/text/markup.h"

#include "engine/core/text.h"
#include "engine/data/codec.h"

namespace corvane {
namespace {

std::optional<Color> colorNamed(const std::string& name) {
    for (const std::string& spelling : {name, toLower(name)}) {
        try {
            return fromData<Color>(spelling);
        } catch (const DataError&) {
            // Not a colour, so not a tag.
        }
    }
    return std::nullopt;
}

class MarkupReader {
public:
    void addText(std::string_view characters) {
        if (!characters.empty()) add(TextSpan::Kind::Characters, characters);
    }

    /// False when what stood between the brackets is no tag.
    bool applyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = toLower(trim(tag.substr(0, equals)));
        if (equals == std::string_view::npos) return applyBareTag(name);

        const std::string value = replaceAll(trim(tag.substr(equals + 1)), "\"", "");
        if (name == "color") return push(colors, colorNamed(value));
        if (name == "size") {
            const std::optional<float> size = parseFloat(value);
            // An empty optional compares as less than 0, so this also refuses a value that is no
            // number.
            return size > 0.f && push(sizes, size);
        }
        if (name != "icon" && name != "sprite") return false;
        add(name == "icon" ? TextSpan::Kind::Icon : TextSpan::Kind::Sprite, value);
        return true;
    }

    std::vector<TextSpan> spans;

private:
    template <class T>
    static bool push(std::vector<std::optional<T>>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(value);
        return value.has_value();
    }

    bool applyBareTag(const std::string& name) {
        if (name == "b" || name == "/b") {
            bold = name == "b";
        } else if (name == "/color") {
            // The bottom entry, which stands for no colour of its own, must stay because add()
            // reads back(). A surplus closing tag still counts as a tag and is not shown.
            if (colors.size() > 1) colors.pop_back();
        } else if (name == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    void add(TextSpan::Kind kind, std::string_view content) {
        spans.push_back({kind, std::string(content), colors.back(), sizes.back(), bold});
    }

    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<std::optional<float>> sizes{std::nullopt};
    bool bold = false;
};

}  // namespace

std::vector<TextSpan> parseMarkup(std::string_view text) {
    MarkupReader reader;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<')) {
        const std::size_t close = text.find_first_of("<>", open + 1);
        // Added before the tag is applied, so that it takes the style that held until then.
        reader.addText(text.substr(0, open));
        if (close != text.npos && text[close] == '>' && reader.applyTag(text.substr(open + 1, close - open - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket itself becomes text and the search resumes just after it, so a real
            // tag further on is still found.
            reader.addText("<");
            text.remove_prefix(open + 1);
        }
    }
    reader.addText(text);
    // `spans` is a member, so without the move it would be copied.
    return std::move(reader.spans);
}

}  // namespace corvane
