/*
 * Runs the two first-time choices, a country and then an avatar, each made by clicking an entry
 * and confirming. The stored flags CountryPanel and AvatarPanel decide which panel onEnable opens.
 * Both kinds of click go through pick, which moves the highlight and saves the name, and the
 * confirm methods then set the flag for their step.
 */
#include "Shell/UI/CountryHandler.h"

#include "Ads/Managers/PlacementRule.h"
#include "Engine/core/Log.h"
#include "Settings/Keys.h"

namespace {

// A pick: the last one's highlight off, this one's on, the confirm button usable, and the name saved at once.
template <class Entry>
void pick(eng::Settings& settings, std::optional<Entry>& current, const Entry& entry, eng::Button& confirm,
          eng::StringKey key, const std::string& name) {
    // The old highlight goes off before the new one comes on, so clicking the same entry twice
    // leaves it lit.
    if (current) current->highlightImage->setActive(false);
    confirm.interactable = true;
    entry.highlightImage->setActive(true);
    current = entry;
    settings.set(key, name);
    settings.save();
}

}  // namespace

void CountryHandler::onEnable() {
    const int country = settings().get(keys::CountryPanel);
    const int avatar = settings().get(keys::AvatarPanel);
    // Flags 0 and 0 open the country panel, 1 and 0 the avatar panel; once the avatar flag is 1,
    // neither is opened here.
    if (country == 0 && avatar == 0) Country->setActive(true);
    if (country == 1 && avatar == 0) Avatar->setActive(true);
}

void CountryHandler::start() {
    // The handler captures its own copy of the entry, so it doesn't depend on the loop's
    // reference.
    for (const CountryPanel& entry : countryPanels)
        entry.panelButton->onClick.add(*this, "OnCountryClicked", [this, entry] { OnCountryClicked(entry); });
    for (const AvatarPanel& entry : avatarPanel)
        entry.panelButton->onClick.add(*this, "OnAvatarClick", [this, entry] { OnAvatarClick(entry); });
}

void CountryHandler::OnCountryClicked(const CountryPanel& entry) {
    pick(settings(), currentSelected, entry, *CountrySelect, keys::SelectedCountry, entry.countryName);
    eng::log::info("Selected Country: {}", entry.countryName);
}

void CountryHandler::ConfirmSelection() {
    settings().set(keys::CountryPanel, 1);
    if (!currentSelected) {
        eng::log::warn("No country selected!");
        return;
    }
    settings().set(keys::SelectedCountry, currentSelected->countryName);
    // pick has already saved the name; this save also covers the CountryPanel flag set above.
    settings().save();
    eng::log::info("Country Confirmed: {}", currentSelected->countryName);
}

void CountryHandler::OnAvatarClick(const AvatarPanel& entry) {
    pick(settings(), currentSelectedAvatar, entry, *AvatarSelect, keys::Avatar, entry.avatarName);
    eng::log::info("Selected Avatar: {}", entry.avatarName);
}

void CountryHandler::ConfirmSelectionAvatar() {
    // Called before the selection is looked at, so it runs whether or not an avatar was picked.
    PlacementRule(settings(), keys::interPlacement_AvatarSelection);
    settings().set(keys::AvatarPanel, 1);
    if (!currentSelectedAvatar) {
        eng::log::warn("No avatar selected!");
        return;
    }
    settings().set(keys::Avatar, currentSelectedAvatar->avatarName);
    settings().save();
    eng::log::info("Selected Avatar: {}", currentSelectedAvatar->avatarName);
}
