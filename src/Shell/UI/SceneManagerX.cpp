#include "Shell/UI/SceneManagerX.h"

#include "Settings/Keys.h"

void SceneManagerX::start() {
    // Any other value leaves both parts as the scene has them.
    switch (settings().get(keys::PrivacyDone)) {
        case 1:
            Privacy_Data->setActive(false);
            Menu_Data->setActive(true);
            break;
        case 0:
            Privacy_Data->setActive(true);
            Menu_Data->setActive(false);
            break;
        default:
            break;
    }
}
