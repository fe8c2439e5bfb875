/*
 * Passes the shell's classes to `registerTypes` in themed groups, from one function that takes no
 * input and keeps no state. The classes are template arguments, so a name that no included header
 * declares stops the build instead of failing at run time.
 */
#include "shell/shell_types.h"

#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/options_panel_audio_sliders_handler.h"
#include "shell/audio/play_music.h"
#include "shell/audio/sound_config.h"
#include "shell/audio/sound_triggers.h"
#include "shell/audio/source_keepers.h"
#include "shell/connectivity/check_internet_connection.h"
#include "shell/connectivity/internet_connection_manager.h"
#include "shell/consent/data_privacy.h"
#include "shell/consent/popup_handler_gdpr.h"
#include "shell/crash_reports/crash_report_initializer.h"
#include "shell/deep_links/deeplink.h"
#include "shell/device/device_memory_verification.h"
#include "shell/device/quality_manager.h"
#include "shell/localization/language_select_popup_handler.h"
#include "shell/localization/localize_this.h"
#include "shell/localization/localizer.h"
#include "shell/main_thread/main_thread_exec_manager.h"
#include "shell/notifications/push_notifications_manager.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/social/game_services_buttons.h"
#include "shell/social/social_manager.h"
#include "shell/start_up/load_scene_change.h"
#include "shell/start_up/loading_screen_robot.h"
#include "shell/support/customer_support.h"
#include "shell/support/error_reporting.h"
#include "shell/support/rate_us_popup_handler.h"
#include "shell/support/save_failure_notice.h"
#include "shell/transitions/fade_manager.h"
#include "shell/transitions/transition_manager.h"

namespace corvane {

// A new shell class needs its header included above and its name in one of these packs; nothing
// here finds classes by itself.
void registerShellTypes() {
    // The queue for the main thread and the remote configuration are registered in this first
    // call, ahead of the classes in the later ones.
    registerTypes<AnalyticsManager, AttributionIntegration, CrashReportInitializer, MainThreadExecManager,
                  RemoteConfigManager>();
    registerTypes<Localizer, LocalizeThis, LocalizeMultiple, LanguageSelectPopupHandler, LanguageButtonScript>();
    registerTypes<TransitionManager, FadeManager, InternetConnectionManager, CheckInternetConnection>();
    registerTypes<LoadSceneChange, LoadingScreenRobot, PopupHandlerGDPR, DataPrivacyButton, DataPrivacyText>();
    registerTypes<ErrorReporting, TolvCustomerSupport, SupportButton, OpenWebsite, RateUsPopupHandler,
                  SaveFailureNotice>();
    // `PushNotificationsManager` is listed but its record, `AndroidPushNotification`, is not: that
    // one is plain data held in the manager's list.
    registerTypes<SocialManager, GameServicesLoginButton, GameServicesAchievementsButton, PushNotificationsManager>();
    registerTypes<Deeplink>();
    registerTypes<DeviceMemoryVerification, AdjustingMenuEffectsToPerformance>();
    registerTypes<AudioManager, SoundConfig, PlayMusic, OptionsPanelAudioSlidersHandler>();
    // Some headers declare several of the listed classes, so the packs and the includes do not
    // match one to one.
    registerTypes<EnableDisableSoundAsset, EnableDisableSoundPlayer, ButtonSound, AnimationEventToSoundMapper,
                  ChangeAudioSourceVolumeOnPlayerDistance, TurnOffAudioSourceIfSfxAreOff>();
}

}  // namespace corvane
