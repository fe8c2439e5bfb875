/*
 * Finds installed fonts by family name through fontconfig, shapes runs of characters with HarfBuzz
 * and draws glyphs with FreeType. A face number stands for a family and a weight: faceFor() picks
 * one, shape() returns glyphs that carry it, and rasterise() draws them from it. They reach the
 * faces through Faces::get(), which opens a face on first request and remembers failures. The
 * HarfBuzz buffer and each face's current size are shared state that calls overwrite, so calls on
 * one library must not overlap.
 */
#include "engine/ui/text/font_library.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/string_map.h"

namespace corvane {
namespace {

// Faces are numbered family by family, regular before bold. The ideographs that Chinese, Japanese and Korean share
// are drawn differently in each, so each has a family, and the one that the language prefers is asked first.
constexpr std::array kFamilies = {"Play",
                                  "Noto Sans",
                                  "Noto Sans Thai",
                                  "Noto Sans CJK SC",
                                  "Noto Sans CJK TC",
                                  "Noto Sans CJK HK",
                                  "Noto Sans CJK JP",
                                  "Noto Sans CJK KR",
                                  "Material Design Icons"};
constexpr std::uint8_t kFirstCjkFamily = 3;
constexpr std::uint8_t kCjkFamilies = 5;
// The icon family comes last and is used in its regular weight, so with nine families its face is
// 8 * 2 = 16. faceFor() stops before it.
constexpr std::uint8_t kIconFace = (kFamilies.size() - 1) * 2;

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

struct Face {
    // Set before the first attempt to open, so a missing font is looked up and warned about once.
    bool searched = false;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

// FreeType's 26.6 fixed point, in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

const FcChar8* fontconfigText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

}  // namespace

struct FontLibrary::Faces {
    Faces() {
        FT_Library handle = nullptr;
        FT_Init_FreeType(&handle);
        library.reset(handle);
    }

    /// None when the family is not installed.
    Face* get(std::uint8_t number) {
        Face& face = all.at(number);
        // Face 5 is family 2 in bold, since 5 / 2 = 2 and 5 % 2 = 1.
        if (!std::exchange(face.searched, true)) open(face, kFamilies.at(number / 2), number % 2 == 1);
        return face.outlines ? &face : nullptr;
    }

    void open(Face& face, const char* family, bool bold) {
        if (!config) config.reset(FcInitLoadConfigAndFonts());
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        FcPatternAddString(wanted.get(), FC_FAMILY, fontconfigText(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
        FcChar8* foundFamily = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face outlines = nullptr;
        // fontconfig answers with its nearest match, which can be another family, so the name has
        // to be compared. The strings it hands out belong to `match` and last only as long as that
        // does.
        if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &foundFamily) != FcResultMatch ||
            FcStrCmpIgnoreCase(foundFamily, fontconfigText(family)) != 0 ||
            FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch ||
            FT_New_Face(library.get(), reinterpret_cast<const char*>(file), index, &outlines) != 0) {
            Log::warning(fmt::format("The font \"{}\" is not installed; see packages.txt", family));
            return;
        }
        face.outlines.reset(outlines);

        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(reinterpret_cast<const char*>(file)));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), static_cast<unsigned>(index)));
        // HarfBuzz objects count references, so the font keeps the blob and the face alive after
        // their local owners let go.
        face.shaper.reset(hb_font_create(tables.get()));
    }

    const StringMap<std::uint16_t>& icons() {
        // Filled on first use. Glyph 0 stands for missing characters and is skipped. Without the
        // icon font the map stays empty.
        const Face* face = iconsByName.empty() ? get(kIconFace) : nullptr;
        for (std::uint16_t index = 1; face && index < face->outlines->num_glyphs; ++index) {
            std::array<char, 64> name{};
            FT_Get_Glyph_Name(face->outlines.get(), index, name.data(), name.size());
            iconsByName.emplace(name.data(), index);
        }
        return iconsByName;
    }

    /// Replaces a glyph by one that is `pixels` larger on all sides.
    void grow(FT_Glyph& glyph, float pixels) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library.get(), &stroker);
        FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only and destroys the old glyph, leaving the new one in its
        // place.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Owned<FcConfig, FcConfigDestroy> config;
    // Members are destroyed in reverse order, so the library must be declared before the faces,
    // which still need it while they are released.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::array<Face, kFamilies.size() * 2> all;
    StringMap<std::uint16_t> iconsByName;
};

FontLibrary::FontLibrary() : faces(std::make_unique<Faces>()) {}
FontLibrary::~FontLibrary() = default;

std::optional<std::uint8_t> FontLibrary::faceFor(char32_t character, bool bold) {
    const std::uint8_t preferred = kFirstCjkFamily + cjkChoice;
    for (std::uint8_t asked = 0; asked < kIconFace / 2; ++asked) {
        // The preferred family of ideographs is asked before the others, in the place of the first.
        std::uint8_t family = asked;
        // Swaps two families and leaves the rest: with HK preferred, which is family 5, the order
        // from 3 on is 5, 4, 3, 6, 7.
        if (asked == kFirstCjkFamily) family = preferred;
        if (asked == preferred) family = kFirstCjkFamily;
        const auto number = static_cast<std::uint8_t>(family * 2 + (bold ? 1 : 0));
        const Face* face = faces->get(number);
        // Index 0 means that the face has no glyph for the character.
        if (face && FT_Get_Char_Index(face->outlines.get(), character) != 0) return number;
    }
    return std::nullopt;
}

void FontLibrary::preferCjk(std::string_view region) {
    // An unknown region leaves the first choice.
    cjkChoice = 0;
    for (std::uint8_t choice = 0; choice < kCjkFamilies; ++choice) {
        if (std::string_view(kFamilies.at(kFirstCjkFamily + choice)).ends_with(region)) cjkChoice = choice;
    }
}

std::optional<Glyph> FontLibrary::icon(std::string_view name) {
    const auto found = faces->icons().find(name);
    return found == faces->icons().end() ? std::nullopt : std::optional(Glyph{kIconFace, found->second});
}

std::vector<std::string> FontLibrary::iconNames() {
    std::vector<std::string> names;
    for (const auto& [name, index] : faces->icons()) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

std::vector<ShapedGlyph> FontLibrary::shape(std::uint8_t number, std::u32string_view characters) {
    const Face* face = faces->get(number);
    if (!face) return {};

    hb_buffer_t* buffer = faces->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index becomes the glyph's cluster, which leads back from the shaped glyph to its
    // character.
    for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer, characters[i], i);
    // The guess that follows fills in only what is unset, so it finds the script but keeps this
    // direction.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font measures in the face's own units, so 500 units at 1000 to the em are
    // 0.5.
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / face->outlines->units_per_EM; };

    std::vector<ShapedGlyph> shaped(count);
    for (unsigned i = 0; i < count; ++i) {
        shaped[i] = {{number, static_cast<std::uint16_t>(infos[i].codepoint)},
                     infos[i].cluster,
                     ems(places[i].x_advance),
                     {ems(places[i].x_offset), ems(places[i].y_offset)}};
    }
    return shaped;
}

GlyphBitmap FontLibrary::rasterise(Glyph glyph, float pixelSize, float outline) {
    // At 72 to the inch a point is a pixel, so the size can be given in pixels.
    constexpr FT_UInt kPointsPerInch = 72;
    const Face* face = faces->get(glyph.face);
    if (!face) return {};

    // Light hinting only moves points vertically, so the widths that layout measured stay true.
    const FT_Int32 hinting = glyph.face == kIconFace ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    FT_Face outlines = face->outlines.get();
    FT_Glyph picture = nullptr;
    // Embedded bitmaps are refused because grow() needs an outline to work on.
    if (FT_Set_Char_Size(outlines, 0, toFixed(pixelSize), kPointsPerInch, kPointsPerInch) != 0 ||
        FT_Load_Glyph(outlines, glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(outlines->glyph, &picture) != 0) {
        return {};
    }
    if (outline > 0) faces->grow(picture, outline);
    const bool drawn = FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Owned only now, because growing and converting may each replace the glyph that `picture`
    // points to. After a failed conversion this still frees it.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(picture);
    if (!drawn) return {};

    const auto& source = *reinterpret_cast<FT_BitmapGlyph>(picture);
    GlyphBitmap bitmap{static_cast<int>(source.bitmap.width), static_cast<int>(source.bitmap.rows), source.left,
                       source.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width. The copy is packed, with
        // no padding between rows.
        const unsigned char* first = source.bitmap.buffer + row * source.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace corvane
