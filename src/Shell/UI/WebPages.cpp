/*
 * Opens each page through one helper, which looks up the address by its setting name at every call
 * and, when it is empty, logs a warning instead of opening the browser.
 */
#include "Shell/UI/WebPages.h"

#include <string>
#include <string_view>

#include "Engine/core/App.h"
#include "Engine/core/Log.h"
#include "Services/AdConfig.h"

namespace {

void openConfigured(eng::App& app, std::string_view setting) {
    const std::string url = services::AdConfig::project().setting(setting);
    if (url.empty()) {
        eng::log::warn("No {} in the configuration; nothing opens", setting);
        return;
    }
    app.openUrl(url);
}

}  // namespace

void openPrivacyPolicy(eng::App& app) { openConfigured(app, "privacyPolicyUrl"); }
void openStorePage(eng::App& app) { openConfigured(app, "storePageUrl"); }
