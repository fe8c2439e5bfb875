#pragma once

#include "state/hub/accessor_family.h"
#include "state/util/names_fetcher.h"

namespace corvane {

class TopBarHandler;

/// What many screens share and no feature owns. None of it is saved.
class GameDataMenus : public AccessorFamily<GameDataMenus> {
public:
    static void describe(Type<GameDataMenus>& type);

    /// One slot for what the back key does. A screen keeps the action it finds and puts it back when it closes.
    void setAndroidBackButtonAction(Callback<> action) { _androidBackButtonAction = std::move(action); }
    Callback<> getAndroidBackButton() const { return _androidBackButtonAction; }
    /// Has the key swallowed.
    void disableAndroidBackButton();
    /// False when the slot is empty.
    bool executeAndroidBackButtonAction() const;

    void setRootWindowOnStack(Ref<SceneObject> go) { currentWindowStack = {go}; }
    void pushWindowOnStack(Ref<SceneObject> go) { currentWindowStack.push_back(go); }
    /// Does nothing when no window is open.
    void popLastWindowFromStack();
    /// The name of the top window; empty when there is none.
    std::string getCurrentScreenName() const;

    /// Previews the XP of an upgrade in the top bar, and takes that back. They do nothing without a top bar.
    void setTopBarUpgradedXp(int upgradedXpValue);
    void setTopBarAfterClosedUpgrade();

    bool shouldShowCutscene() const { return _shouldShowCutscenes; }
    void enableCutscenes(bool enabled) { _shouldShowCutscenes = enabled; }

    /// Names for bot players.
    const std::vector<std::string>& getPlayerNames() const { return _namesFetcher.getList(); }
    /// Whether remote configuration knows a newer version than the installed one.
    static bool shouldGameAskForUpdate();

protected:
    void readPlayerNames() { _namesFetcher = NamesFetcher(playerNamesFile); }

private:
    AssetRef<TextAsset> playerNamesFile;
    bool _shouldShowCutscenes = false;

    NamesFetcher _namesFetcher;
    Callback<> _androidBackButtonAction;
    std::vector<Ref<SceneObject>> currentWindowStack;
    /// The menu's top bar, looked for by name when none is known.
    Ref<TopBarHandler> _topBar;

    TopBarHandler* topBar();
};

}  // namespace corvane
