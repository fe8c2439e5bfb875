/*
 * Connects the options panel's sliders and mute switches to the profile and the mixer. A slider
 * change is stored in the profile and heard at once, but savePlayerData is called only from save.
 * The switches change the profile through setSoundOptions and then redraw the mute images.
 */
#include "shell/audio/options_panel_audio_sliders_handler.h"

#include "engine/audio/mixer.h"
#include "engine/scene/describe.h"
#include "engine/ui/slider.h"
#include "shell/audio/audio_manager.h"
#include "state/game_data.h"

namespace corvane {
namespace {

constexpr float kSampleInterval = 0.2f;

}  // namespace

void OptionsPanelAudioSlidersHandler::describe(Type<OptionsPanelAudioSlidersHandler>& type) {
    DESCRIBE_FIELDS(type, MsxSlider, SfxSlider, AudioMixer, MsxMuteImage, SfxMuteImage);
    DESCRIBE_METHODS(type, onMsxSliderChanged, onSfxSliderChanged, save, toggleMusic, toggleEffects);
}

void OptionsPanelAudioSlidersHandler::onStart() {
    const GameData& hub = *GameData::Instance();
    MsxSlider->setValue(hub.GetMsxVolume());
    SfxSlider->setValue(hub.GetSfxVolume());
    AudioManager::setMusicVolume(*AudioMixer, hub.GetMsxVolume());
    AudioManager::setEffectsVolume(*AudioMixer, hub.GetSfxVolume());
    refreshMuteImages();
}

void OptionsPanelAudioSlidersHandler::onMsxSliderChanged(float value) {
    GameData::Instance()->SetMsxVolume(value);
    AudioManager::setMusicVolume(*AudioMixer, value);
}

void OptionsPanelAudioSlidersHandler::onSfxSliderChanged(float value) {
    GameData::Instance()->SetSfxVolume(value);
    // The new level is set before the sample below is played, so the player hears the volume just
    // chosen.
    AudioManager::setEffectsVolume(*AudioMixer, value);

    // The first change is the panel's own, when it shows the stored volume.
    if (!std::exchange(StartSettingUpdated, true)) return;
    if (Time::realNow() - LastSfxSliderSoundPlayedTime < kSampleInterval) return;
    // The stamp moves only when a sample plays. With changes at 0, 0.1 and 0.25 seconds the first
    // and third sound; moving it on every change would keep a steady drag silent.
    LastSfxSliderSoundPlayedTime = Time::realNow();
    playSound(SoundIds::SOUND_PLAYER_WEAPON);
}

void OptionsPanelAudioSlidersHandler::save() { GameData::Instance()->savePlayerData(); }

void OptionsPanelAudioSlidersHandler::toggleMusic() {
    GameData& hub = *GameData::Instance();
    // setSoundOptions takes both switches, so the one that is not being toggled is passed back as
    // it stands.
    hub.setSoundOptions(hub.isSoundEnabled(), !hub.isMusicEnabled());
    refreshMuteImages();
}

void OptionsPanelAudioSlidersHandler::toggleEffects() {
    GameData& hub = *GameData::Instance();
    hub.setSoundOptions(!hub.isSoundEnabled(), hub.isMusicEnabled());
    refreshMuteImages();
}

void OptionsPanelAudioSlidersHandler::refreshMuteImages() {
    // The images mean "off", hence the negation: each is shown while its switch is off.
    MsxMuteImage->setActive(!GameData::Instance()->isMusicEnabled());
    SfxMuteImage->setActive(!GameData::Instance()->isSoundEnabled());
}

}  // namespace corvane
