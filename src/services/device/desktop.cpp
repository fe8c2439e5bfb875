/*
 * Answers questions about the computer and passes small requests to the desktop, mostly through
 * SDL, with Linux and C library calls where those tell more. The functions share no state, and
 * those that can fail say so in their result, as 0, false, Unknown or an empty optional.
 */
#include "services/device/desktop.h"

#include <SDL2/SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the address sanitizer through __has_feature. The test is nested because a
// compiler without it could not parse the call; GCC defines the macro asked for below.
#define CORVANE_CHECKED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_CHECKED_HEAP 1
#endif
#ifdef CORVANE_CHECKED_HEAP
#include <sanitizer/allocator_interface.h>
#endif

#include "engine/core/text.h"

namespace corvane::desktop {

std::string operatingSystem() {
    utsname system{};
    // The fallback gives only the platform's name, without a release.
    if (uname(&system) != 0) return SDL_GetPlatform();
    return std::string(system.sysname) + " " + system.release;
}

int memoryMegabytes() { return SDL_GetSystemRAM(); }

std::int64_t allocatedBytes() {
#ifdef CORVANE_CHECKED_HEAP
    // The checked build's allocator keeps the heap itself, and the C library's figures stay at 0.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted in hblkhd alone, so both figures are
    // needed.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

int processorCount() { return SDL_GetCPUCount(); }

int processorMegahertz() {
    std::ifstream description("/proc/cpuinfo");
    for (std::string line; std::getline(description, line);) {
        // The first processor listed speaks for them all. The fraction is cut off, so 2893.202
        // gives 2893; a missing file, line or number gives 0.
        if (line.starts_with("cpu MHz")) return static_cast<int>(parseFloat(split(line, ':').back()).value_or(0));
    }
    return 0;
}

DeviceLanguage language() {
    // The order is the usual precedence of locale variables. The first that is not empty decides,
    // even if its language is unknown: with LC_ALL=C, a French LANG is not looked at.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return languageOfLocale(locale);
    }
    return DeviceLanguage::Unknown;
}

DeviceLanguage languageOfLocale(std::string_view locale) {
    using enum DeviceLanguage;
    // The Chinese rows with a country must stand before plain zh, which would otherwise match
    // zh_TW first through its language part.
    constexpr std::pair<std::string_view, DeviceLanguage> kLanguages[] = {
        {"zh_CN", ChineseSimplified},
        {"zh_SG", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"zh_HK", ChineseTraditional},
        {"zh", Chinese},
        {"en", English},
        {"fr", French},
        {"it", Italian},
        {"de", German},
        {"es", Spanish},
        {"pt", Portuguese},
        {"ko", Korean},
        {"ja", Japanese},
        {"ru", Russian},
        {"th", Thai},
        {"pl", Polish},
        {"sv", Swedish},
        {"nl", Dutch},
        {"da", Danish},
    };
    // Encoding and modifier are cut off: "de_AT.UTF-8" becomes "de_AT", which matches no row in
    // full but does match "de" without its country.
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [name, spoken] : kLanguages) {
        if (name == withCountry || name == withCountry.substr(0, withCountry.find('_'))) return spoken;
    }
    return Unknown;
}

void keepScreenAwake() { SDL_DisableScreenSaver(); }

bool openAddress(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

void setClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::optional<int> showDialog(const NativeDialog& dialog) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // Taken by reference, because each button keeps a pointer into the label's text, which must
    // live until the box closes. Its id is its index, as the size is read before the button is
    // added.
    for (const std::string& label : dialog.buttons)
        buttons.push_back({0, static_cast<int>(buttons.size()), label.c_str()});

    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = dialog.title.c_str(),
                                 .message = dialog.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = -1;
    // The id stays negative when the box is closed without a button, which gives the same empty
    // result as a box that could not be shown.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return {};
    return pressed;
}

}  // namespace corvane::desktop
