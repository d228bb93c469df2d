#pragma once
// A relic's button in the book: opens the book's information bubble with the relic's
// picture and name, growing from the button towards its bubble point.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

#include <string>

class RelicsButton final : public vz::Behaviour {
    VZ_TYPE(RelicsButton, vz::Behaviour)
public:
    static void Describe(vz::Schema<RelicsButton>& s) {
        s.Field("_relicIcon", &RelicsButton::_relicIcon)
            .Field("_relicName", &RelicsButton::_relicName)
            .Field("_infoBubblePosition", &RelicsButton::_infoBubblePosition)
            .Method("OnRelicButtonCick", &RelicsButton::OnRelicButtonCick);
    }
    void OnRelicButtonCick();

private:
    vz::Ref<vz::Image> _relicIcon;
    std::string _relicName;
    vz::ObjectRef _infoBubblePosition;
    vz::Vec3 _startPosition{0.f};
    vz::Vec3 _endPosition{0.f};
};
