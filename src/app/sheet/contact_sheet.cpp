/*
 * Draws the given content as one picture, a grid of photographs. `subjectsAt` turns each given
 * path into content paths, `photograph` sizes the display for a subject and has the stage take its
 * pictures, and `arrange` pastes them all into one sheet. An error in the log does not stop the
 * drawing; it only makes the result false.
 */
#include "app/sheet/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "app/sheet/sheet_stage.h"
#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/data/resources.h"
#include "engine/render/model/model.h"
#include "engine/render/screen.h"
#include "engine/scene/object_description.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_rect.h"

namespace corvane {
namespace {

constexpr int kDefaultCell = 400;
constexpr int kPreferredWidth = 2000;
constexpr int kMoments = 4;
constexpr int kGap = 4;
constexpr Pixel kBackground{11, 18, 38, 255};

bool canBeShown(const DataNode& document) {
    if (isSceneDocument(document)) return true;
    // The mere presence of `abstract` excludes a template, whatever its value.
    if (isTemplateDocument(document)) return !document.find("abstract");
    return Resources::typeOf(document) == &typeInfo<Model>();
}

/// A folder stands for all in it that can be shown.
std::vector<std::string> subjectsAt(std::string path) {
    // Accepts a path as typed in a shell: `content/a/b.yaml` becomes `a/b`, and `a/` becomes `a`.
    if (path.starts_with("content/")) path.erase(0, path.find('/') + 1);
    if (path.ends_with(".yaml")) path.resize(path.rfind('.'));
    if (path.ends_with('/')) path.pop_back();

    std::vector<std::string> paths = Content::list(path);
    // An empty listing means that the path is no folder, so it must be a subject itself. Asking
    // for something that cannot be shown is an error here, while in a folder such items are passed
    // over.
    if (paths.empty() && !canBeShown(Content::referencedBy(path))) {
        throw std::runtime_error(path + " is not a model, a template or a scene");
    }
    if (paths.empty()) return {path};
    std::erase_if(paths,
                  [](const std::string& item) { return !Content::find(item) || !canBeShown(*Content::find(item)); });
    return paths;
}

/// Scenes and screens need the shape of the real screen; the rest get a square.
std::vector<PixelImage> photograph(const std::string& path, SheetStage& stage, const SheetOptions& sheet) {
    const DataNode& document = *Content::find(path);
    // The template is loaded just to see whether it is a piece of UI; the stage gets the path.
    const Ref<SceneObject> original = isTemplateDocument(document) ? loadTemplate(path) : Ref<SceneObject>();
    const EngineOptions& engine = Engine::options();
    if (isSceneDocument(document) || (original && original->find<UiRect>())) {
        const int height = sheet.cellSize > 0 ? sheet.cellSize : engine.height;
        // Multiplies before dividing, as these are integers: a height of 540 for a 1920 by 1080
        // engine gives 960. The size must be set before the stage takes its pictures.
        Screen::setDisplaySize(height * engine.width / engine.height, height);
    } else {
        const int side = sheet.cellSize > 0 ? sheet.cellSize : kDefaultCell;
        Screen::setDisplaySize(side, side);
    }
    return isSceneDocument(document) ? stage.photographScene(path) : stage.photograph(path);
}

// Needs at least one picture, since the maximum of an empty range is undefined. The largest width
// and height set the size of each cell.
PixelImage arrange(const std::vector<PixelImage>& pictures, int columns) {
    const int width = std::ranges::max(pictures, {}, &PixelImage::width).width();
    const int height = std::ranges::max(pictures, {}, &PixelImage::height).height();
    const int count = static_cast<int>(pictures.size());
    // The moments of one clip or effect stay in one row.
    const int fitting = std::max(1, kPreferredWidth / width);
    // Rounds down to a multiple of 4 where at least 4 fit: a width of 400 fits 5 and gives 4
    // columns, a width of 200 fits 10 and gives 8. A width of 600 keeps its 3.
    if (columns <= 0) columns = fitting < kMoments ? fitting : fitting - fitting % kMoments;
    columns = std::min(columns, count);

    // Rounds up, so that a part-filled row counts: 5 pictures in 4 columns need 2 rows.
    const int rows = (count + columns - 1) / columns;
    // Gaps lie only between cells, so the last one is taken off: 4 columns of 400 make 1612
    // pixels.
    PixelImage sheet(columns * (width + kGap) - kGap, rows * (height + kGap) - kGap, kBackground);
    for (int i = 0; i < count; ++i)
        sheet.paste(pictures[i], i % columns * (width + kGap), i / columns * (height + kGap));
    return sheet;
}

}  // namespace

bool writeContactSheet(const SheetOptions& sheet, const EngineOptions& engineOptions) {
    bool isSound = true;
    Engine engine(engineOptions);
    // Added before the stage is built, so that errors from building it count too.
    Log::messages().add(
        Callback<const LogMessage&>::unowned([&](const LogMessage& message) { isSound &= !message.isError(); }));

    SheetStage stage(engine, sheet);
    std::vector<PixelImage> pictures;
    for (const std::string& given : sheet.paths) {
        for (const std::string& path : subjectsAt(given)) {
            for (PixelImage& picture : photograph(path, stage, sheet)) pictures.push_back(std::move(picture));
        }
    }
    // Folders may yield no subjects without an error, and `arrange` cannot take an empty list.
    if (pictures.empty()) throw std::runtime_error("There is nothing to draw");
    arrange(pictures, sheet.columns).writePng(sheet.file);
    return isSound;
}

}  // namespace corvane
