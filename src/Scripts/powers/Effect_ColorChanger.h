// A tint marker on some effect templates: it holds the image to tint and, for now, does nothing with it.
// Scene data: `CanvasImage`.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace eng {
class Image;
}

class Effect_ColorChanger : public eng::Component {
public:
    eng::Ref<eng::Image> CanvasImage;
};
