// The menu's two-step onboarding: the player picks a country and confirms, then picks an avatar and confirms. The
// picks are kept as names and the progress as two flags; confirming the avatar is an interstitial place.
// The scene sets `countryPanels` and `avatarPanel` (one entry per button: its name, its button and the highlight
// shown while it is picked), the confirm buttons `CountrySelect` and `AvatarSelect` (bound to ConfirmSelection() and
// ConfirmSelectionAvatar(), and starting non-interactable so that only a pick makes them usable), and the two step
// panels `Country` and `Avatar`. Moving from the country step to the avatar step, and closing the panel after it, are
// the confirm buttons' own further bindings: these operations only record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Button.h"

class CountryHandler : public eng::Component {
public:
    struct CountryPanel {
        std::string countryName;
        eng::Ref<eng::Button> panelButton;
        eng::Ref<eng::Object> highlightImage;
    };
    struct AvatarPanel {
        std::string avatarName;
        eng::Ref<eng::Button> panelButton;
        eng::Ref<eng::Object> highlightImage;
    };

    std::vector<CountryPanel> countryPanels;
    std::optional<CountryPanel> currentSelected;
    eng::Ref<eng::Button> CountrySelect;
    eng::Ref<eng::Button> AvatarSelect;
    eng::Ref<eng::Object> Country;
    eng::Ref<eng::Object> Avatar;
    std::optional<AvatarPanel> currentSelectedAvatar;
    std::vector<AvatarPanel> avatarPanel;

    // Opens the step that is due; hides nothing.
    void onEnable() override;
    // Binds every entry's button.
    void start() override;
    void OnCountryClicked(const CountryPanel& entry);
    // Marks the country step done, with or without a pick.
    void ConfirmSelection();
    void OnAvatarClick(const AvatarPanel& entry);
    // The avatar place's interstitial, not waited for; then marks the avatar step done, with or without a pick.
    void ConfirmSelectionAvatar();
};
