/*
 * Draws developer controls through Dear ImGui, placing them by rectangles counted in pixels from
 * the top left of the current ImGui window. A button or text field call moves the cursor if it has
 * a rectangle, holds a Control for identity and style, emits the widget, and then reports where it
 * landed to the run's DebugGuiPass, which answers later hit tests. Areas and scroll areas are
 * ImGui child windows kept on a stack, so they close innermost first. Drawing needs an ImGui frame
 * in progress; the two static queries read what the pass has recorded.
 */
#include "engine/render/debug_gui.h"

#include <imgui.h>

#include "engine/core/run_state.h"
#include "engine/render/debug_gui_pass.h"
#include "engine/scene/engine.h"

namespace corvane {

namespace {

ImVec2 toGui(Vec2 point) { return {point.x, point.y}; }
ImVec4 toGui(const Color& color) { return {color.r, color.g, color.b, color.a}; }

/// Where the content of the screen, or of the open scroll area, begins.
Vec2 origin() { return {ImGui::GetWindowPos().x - ImGui::GetScrollX(), ImGui::GetWindowPos().y - ImGui::GetScrollY()}; }

// ImGui calls this through ImGuiInputTextFlags_CallbackResize when an edit needs another length.
// Resizing can move the string's storage, so Buf must point at the new place before ImGui writes
// into it.
int resizeText(ImGuiInputTextCallbackData* edit) {
    auto& text = *static_cast<std::string*>(edit->UserData);
    text.resize(edit->BufTextLen);
    edit->Buf = text.data();
    return 0;
}

}  // namespace

class DebugGui::Control {
public:
    // What is pushed here stays in force until the destructor pops it, so a Control has to outlive
    // the call that emits its widget. The id is a running number: two buttons with the same
    // caption do not clash, but a control keeps its ImGui state between frames only while the same
    // number of ids is taken before it.
    explicit Control(const DebugGui& gui) {
        ImGui::PushID(runState<DebugGuiPass>().nextControlId());
        ImGui::PushStyleColor(ImGuiCol_Text, toGui(gui.color));
        // The factor is relative to the size the font was built at: fontSize 16 at scale 2 on a
        // 26-pixel font gives 32 / 26, about 1.23. It must be set before PushFont, which works out
        // the current text size from it.
        ImGui::GetFont()->Scale = gui.fontSize * gui.scale / ImGui::GetFont()->FontSize;
        ImGui::PushFont(ImGui::GetFont());
        // The gaps grow with the scale too, so that a scaled layout is the same layout, larger.
        const ImGuiStyle& style = ImGui::GetStyle();
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            {style.FramePadding.x * gui.scale, style.FramePadding.y * gui.scale});
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing,
                            {style.ItemSpacing.x * gui.scale, style.ItemSpacing.y * gui.scale});
    }
    Control(const Control&) = delete;
    ~Control() {
        // The count must match the PushStyleVar calls in the constructor.
        ImGui::PopStyleVar(2);
        ImGui::PopFont();
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
};

// ImGui needs an EndChild for each BeginChild before the surrounding window ends, also when a
// component returns between a begin and its end.
DebugGui::~DebugGui() {
    while (!_openChildren.empty()) closeChild();
}

bool DebugGui::covers(Vec2 pixel) { return Engine::hasDebugGui() && runState<DebugGuiPass>().covers(pixel); }

std::optional<Vec2> DebugGui::buttonCentre(std::string_view caption) {
    if (!Engine::hasDebugGui()) return std::nullopt;
    return runState<DebugGuiPass>().buttonCentre(caption);
}

// Paints straight into the window's draw list, so it makes no ImGui item: the cursor stays where
// it is, and there is nothing to claim taps for.
void DebugGui::fill(const Rect& area) {
    ImGui::GetWindowDrawList()->AddRectFilled(toGui(origin() + area.min() * scale),
                                              toGui(origin() + area.max() * scale), ImGui::GetColorU32(toGui(color)));
}

void DebugGui::label(const Rect& area, std::string_view text, Align align) {
    if (text.empty()) return;
    const Control control(*this);
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    // For a 200 by 80 area and a 50 by 20 text at scale 1, 150 by 60 is spare: Center shifts the
    // text by 75 and 30, MiddleLeft by 0 and 30, TopLeft not at all. Text larger than the area
    // makes the spare negative, so centred text sticks out equally on both sides.
    const Vec2 spare = area.size() * scale - Vec2{size.x, size.y};
    const Vec2 share{align == Align::Center ? 0.5f : 0, align == Align::TopLeft ? 0 : 0.5f};
    const Vec2 place = origin() + area.min() * scale + spare * share;
    const auto draw = [&](Vec2 at) {
        ImGui::GetWindowDrawList()->AddText(toGui(at), ImGui::GetColorU32(ImGuiCol_Text), text.data(),
                                            text.data() + text.size());
    };
    draw(place);
    if (bold) draw(place + Vec2{1, 0});
}

void DebugGui::label(std::string_view text) {
    const Control control(*this);
    // A string view need not end in a null character, which this call relies on, hence the copy.
    ImGui::TextUnformatted(std::string(text).c_str());
}

bool DebugGui::button(const Rect& area, std::string_view caption) {
    moveTo(area);
    return addButton(caption, area.size());
}

bool DebugGui::button(std::string_view caption, float width) { return addButton(caption, {width, 0}); }

bool DebugGui::addButton(std::string_view caption, Vec2 size) {
    const Control control(*this);
    const bool isReleased = ImGui::Button(std::string(caption).c_str(), toGui(size * scale));
    // This and claimTaps() read the rectangle of the last ImGui item, so no other item may come
    // between the button and them.
    runState<DebugGuiPass>().noteLastButton(caption);
    claimTaps();
    return isReleased;
}

bool DebugGui::textField(const Rect& area, std::string& text) {
    moveTo(area);
    return editText(text, area.width * scale);
}

// The available width is already in screen pixels, so unlike a rectangle's width it is not
// multiplied by the scale.
bool DebugGui::textField(std::string& text) { return editText(text, ImGui::GetContentRegionAvail().x / 2); }

bool DebugGui::editText(std::string& text, float width) {
    const Control control(*this);
    ImGui::SetNextItemWidth(width);
    // The buffer size includes the terminating null, for which a string has room beyond its
    // capacity.
    const bool isChanged =
        ImGui::InputText("", text.data(), text.capacity() + 1, ImGuiInputTextFlags_CallbackResize, resizeText, &text);
    claimTaps();
    return isChanged;
}

void DebugGui::textArea(const Rect& area, std::string_view text) {
    moveTo(area);
    const Control control(*this);
    // The field edits a copy, which is thrown away.
    std::string shown(text);
    ImGui::InputTextMultiline("", shown.data(), shown.size() + 1, toGui(area.size() * scale),
                              ImGuiInputTextFlags_ReadOnly);
    claimTaps();
}

void DebugGui::sameRow() { ImGui::SameLine(); }

void DebugGui::beginArea(const Rect& area) {
    moveTo(area);
    ImGui::BeginChild(
        runState<DebugGuiPass>().nextControlId(), toGui(area.size() * scale), false,
        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground);
    _openChildren.push_back(false);
}

// Acts only if the innermost open child is an area, so a call too many, or one made inside a
// scroll area, closes nothing.
void DebugGui::endArea() {
    if (!_openChildren.empty() && !_openChildren.back()) closeChild();
}

void DebugGui::beginScroll(const Rect& area, Vec2& scroll, Vec2 contentSize, Bars bars) {
    moveTo(area);
    // Applies to the next window begun, so nothing may begin one before openScroll() does. A size
    // of zero leaves ImGui to measure the content.
    ImGui::SetNextWindowContentSize(toGui(contentSize * scale));
    openScroll(area.size() * scale, scroll, bars);
}

void DebugGui::beginScroll(Vec2& scroll, Bars bars) { openScroll({}, scroll, bars); }

void DebugGui::openScroll(Vec2 size, Vec2& scroll, Bars bars) {
    ImGuiWindowFlags flags = ImGuiWindowFlags_HorizontalScrollbar;
    if (bars == Bars::AlwaysVertical) flags |= ImGuiWindowFlags_AlwaysVerticalScrollbar;
    ImGui::BeginChild(runState<DebugGuiPass>().nextControlId(), toGui(size), false, flags);
    _openChildren.push_back(true);
    ++_openScrolls;

    // The caller's value wins only where the caller has changed it since the last frame.
    ImGuiStorage& memory = *ImGui::GetStateStorage();
    // The value last handed to the caller is kept in the child window's own storage and starts at
    // 0. If it is 40 and the user scrolls to 55, the caller still passes 40 and receives 55; if
    // the caller passes 100, that differs from 40 and becomes the new position.
    float& lastX = *memory.GetFloatRef(ImGui::GetID("x"));
    scroll.x == lastX ? void(scroll.x = ImGui::GetScrollX()) : ImGui::SetScrollX(scroll.x);
    lastX = scroll.x;
    // Fetching this entry may insert it and move the storage, so lastX must not be used from here
    // on.
    float& lastY = *memory.GetFloatRef(ImGui::GetID("y"));
    scroll.y == lastY ? void(scroll.y = ImGui::GetScrollY()) : ImGui::SetScrollY(scroll.y);
    lastY = scroll.y;
}

void DebugGui::endScroll() {
    if (!_openChildren.empty() && _openChildren.back()) closeChild();
}

void DebugGui::closeChild() {
    const bool isScroll = _openChildren.back();
    _openChildren.pop_back();
    ImGui::EndChild();
    if (!isScroll) return;
    // EndChild has just made the child an item of its parent, and that item is what gets claimed.
    // Counting down first lets the outermost scroll area claim itself, while one nested in another
    // still claims nothing.
    --_openScrolls;
    claimTaps();
}

/// A scroll area claims its whole window, and nothing of what has scrolled out of it.
void DebugGui::claimTaps() const {
    if (_openScrolls == 0) runState<DebugGuiPass>().claimLastControl();
}

void DebugGui::moveTo(const Rect& area) const { ImGui::SetCursorScreenPos(toGui(origin() + area.min() * scale)); }

}  // namespace corvane
