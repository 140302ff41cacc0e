/*
 * Subscribes LoadNextScene to AdManagerInitializedEvent on enable and unsubscribes it on disable;
 * the handler's only effect is the error for an empty nextSceneName.
 */
#include "Ads/triggers/LoadNextSceneToAds.h"

#include "Ads/EventSystem/EventManager.h"
#include "Engine/core/Log.h"

void LoadNextSceneToAds::onEnable() {
    EventManager::AddListener<AdManagerInitializedEvent>(*this, &LoadNextSceneToAds::LoadNextScene);
}

void LoadNextSceneToAds::onDisable() {
    EventManager::RemoveListener<AdManagerInitializedEvent>(*this, &LoadNextSceneToAds::LoadNextScene);
}

void LoadNextSceneToAds::LoadNextScene(const AdManagerInitializedEvent&) {
    if (nextSceneName.empty()) eng::log::error("Scene name is empty.");
}
