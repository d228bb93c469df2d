#pragma once
// A short message that shows itself and goes ("Ad not available"): its own animation
// (trigger "ShowPopupText") fades the text in and out again.
#include "engine/scene/Behaviour.h"

#include <string>

namespace vz {
class Animator;
class Text;
}

class PopupText final : public vz::Behaviour {
    VZ_TYPE(PopupText, vz::Behaviour)
public:
    static void Describe(vz::Schema<PopupText>& s);

    void SetAndShowPopupText(const std::string& text);
    const std::string& ShownText() const;

protected:
    void OnCreated() override;

private:
    vz::Ref<vz::Text> _textPopupText;
    vz::Ref<vz::Animator> _animator;
};
