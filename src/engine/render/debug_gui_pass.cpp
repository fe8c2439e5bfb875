/*
 * Runs one Dear ImGui frame for each run() and converts the result into quads. Input is copied
 * into ImGui's IO, the components then draw into one window as large as the screen, and the
 * triangles ImGui produces are copied into the draw list. Rectangles and captions recorded while
 * the components draw answer covers() and buttonCentre() until the next run() clears them. ImGui
 * counts y from the top and the engine from the bottom, so positions are flipped on the way in and
 * again on the way out.
 */
#include "engine/render/debug_gui_pass.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace corvane {

namespace {

/// Twice the design size of the built-in font, which then stays legible at any size in use.
constexpr float kFontPixels = 26;

// Pairs each ImGui key with the engine's. The engine key's number doubles as the index into
// KeysDown, in the constructor and in feedInput() alike, so it must stay within that array.
constexpr std::array<std::pair<ImGuiKey, Key>, 7> kEditingKeys{{{ImGuiKey_LeftArrow, Key::Left},
                                                                {ImGuiKey_RightArrow, Key::Right},
                                                                {ImGuiKey_Home, Key::Home},
                                                                {ImGuiKey_End, Key::End},
                                                                {ImGuiKey_Delete, Key::Delete},
                                                                {ImGuiKey_Backspace, Key::Backspace},
                                                                {ImGuiKey_Enter, Key::Enter}}};

// Fetching the texture data also builds the atlas, which NewFrame requires. The bytes stay the
// atlas's own, so they are copied into the image.
PixelImage paintFont(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    fonts.AddFontDefault(&config);
    unsigned char* bytes = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsRGBA32(&bytes, &width, &height);
    PixelImage image(width, height);
    std::memcpy(image.pixels().data(), bytes, image.pixels().size_bytes());
    return image;
}

}  // namespace

DebugGuiPass::DebugGuiPass() : _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui keeps no window settings on disk.
    io.IniFilename = nullptr;
    // Promises that vertex offsets are honoured, which lets a list grow past what 16-bit indices
    // can reach. fillDrawList() keeps the promise by adding VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [guiKey, key] : kEditingKeys) io.KeyMap[guiKey] = static_cast<int>(key);
    // With no padding, controls placed by the cursor alone start at the same corner that
    // rectangles are measured from.
    ImGui::GetStyle().WindowPadding = {0, 0};
    ImGui::GetStyle().WindowBorderSize = 0;
    _font.setImage(paintFont(*io.Fonts));
}

DebugGuiPass::~DebugGuiPass() { ImGui::DestroyContext(_context); }

void DebugGuiPass::run() {
    // NewFrame reads the IO fields, so they must be filled before it.
    feedInput();
    // Restarting the count gives the n-th control the same id in every frame. ImGui recognises a
    // held button or a focused field by that id.
    _controlCount = 0;
    _claimedAreas.clear();
    _buttons.clear();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    Engine::runDebugGui();
    ImGui::End();
    ImGui::Render();
    fillDrawList(*ImGui::GetDrawData());
}

// On a screen 1080 high, an item from 100 to 150 below the top becomes a rectangle from 930 to 980
// above the bottom. Describes the item made last, so it must be called before the next one.
Rect DebugGuiPass::lastControlArea() {
    const ImVec2 topLeft = ImGui::GetItemRectMin();
    const ImVec2 bottomRight = ImGui::GetItemRectMax();
    const float height = ImGui::GetIO().DisplaySize.y;
    return Rect::fromMinMax({topLeft.x, height - bottomRight.y}, {bottomRight.x, height - topLeft.y});
}

void DebugGuiPass::claimLastControl() { _claimedAreas.push_back(lastControlArea()); }

bool DebugGuiPass::covers(Vec2 pixel) const {
    return std::ranges::any_of(_claimedAreas, [pixel](const Rect& area) { return area.contains(pixel); });
}

void DebugGuiPass::noteLastButton(std::string_view caption) {
    _buttons.emplace_back(std::string(caption), lastControlArea());
}

std::optional<Vec2> DebugGuiPass::buttonCentre(std::string_view caption) const {
    const auto found =
        std::ranges::find_if(_buttons, [caption](const auto& button) { return button.first == caption; });
    if (found == _buttons.end()) return std::nullopt;
    return found->second.center();
}

void DebugGuiPass::feedInput() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::size().x, Screen::size().y};
    // ImGui asserts that time moves forward between frames, so a delta of zero is raised to a tiny
    // step.
    io.DeltaTime = std::max(Time::unscaledDelta(), 1e-4f);
    io.MousePos = {Input::pointerPosition().x, Screen::size().y - Input::pointerPosition().y};
    // The first touch acts as the left mouse button. A lifted touch already counts as up while it
    // is still listed, which is what lets a button report its release.
    io.MouseDown[0] = !Input::touches().empty() && !Input::touches().front().isLifted();
    io.MouseWheel = Input::wheel();
    for (const auto& [guiKey, key] : kEditingKeys) {
        // A key pressed and let go between two frames is no longer held, but must still register
        // once.
        io.KeysDown[static_cast<int>(key)] = Input::isHeld(key) || Input::wasPressed(key);
    }
    io.AddInputCharactersUTF8(Input::typedText().c_str());
}

void DebugGuiPass::fillDrawList(const ImDrawData& drawn) {
    const float height = drawn.DisplaySize.y;
    _drawList.clear();
    for (const ImDrawList* list : std::span(drawn.CmdLists, drawn.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // ClipRect holds left, top, right and bottom, so after the flip w gives the lower edge
            // and y the upper.
            _drawList.setClip(Rect::fromMinMax({clip.x, height - clip.w}, {clip.z, height - clip.y}));
            const std::span<QuadVertex> corners = _drawList.addQuads(&_font, static_cast<int>(command.ElemCount / 3));
            // Each triangle becomes a quad whose last corner is repeated.
            for (unsigned corner = 0; corner < corners.size(); ++corner) {
                // Corners 4, 5, 6 and 7 read indices 3, 4, 5 and 5 of the command: the second quad
                // is the second triangle, and its other half has no area.
                const unsigned index = command.IdxOffset + corner / 4 * 3 + std::min(corner % 4, 2u);
                const ImDrawVert& vertex = list->VtxBuffer.Data[command.VtxOffset + list->IdxBuffer.Data[index]];
                // ImGui packs a colour with red in the lowest byte, so on a little-endian machine
                // its bytes already lie in the order red, green, blue, alpha.
                corners[corner] = {{vertex.pos.x, height - vertex.pos.y, 0},
                                   {vertex.uv.x, vertex.uv.y},
                                   std::bit_cast<Pixel>(vertex.col)};
            }
        }
    }
}

}  // namespace corvane
