#pragma once

#include <string>
#include <vector>

#include "platform/core/singleton.h"
#include "shell/prelude.h"

namespace shell {

inline constexpr const char* SPLASH_SCENE = "0.SplashScene";
inline constexpr const char* MAIN_SCENE = "1.MainScene";
inline constexpr const char* GAME_SCENE = "2.GameScene";
inline constexpr const char* UPGRADE_SCENE = "Menu_UpgradeScene";
inline constexpr const char* INVEN_SCENE = "Menu_InvenScene";
inline constexpr const char* STORE_SCENE = "Menu_StoreScene";
inline constexpr const char* DUNGEON_SCENE = "Menu_DungeonScene";
inline constexpr const char* AGE_LINE_SCENE = "AgeLineScene";
inline constexpr const char* MOVE_TIME_LINE_SCENE = "MoveTimeLineScene";

// The scenes that the back button and the back key return to.
class SceneStack : public Singleton<SceneStack> {
public:
    void Push(std::string sceneName) { _sceneStack.push_back(std::move(sceneName)); }
    // Throws std::logic_error when it is empty.
    std::string Pop();
    // Loads the scene that Pop gives. A back press that a transition overtook has used up an entry, so with none left
    // it loads the home.
    void GoBack();
    void Clear() { _sceneStack.clear(); }
    bool IsEmpty() const { return _sceneStack.empty(); }

private:
    std::vector<std::string> _sceneStack;
};

}  // namespace shell
