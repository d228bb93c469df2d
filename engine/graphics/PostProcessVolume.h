#pragma once
// A post-processing object of a scene: while it is active and enabled, the window applies
// its profile (bloom, colour grading … named by the profile). Lower quality presets switch
// it off by deactivating its object.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace vz {

class PostProcessVolume final : public Behaviour {
    VZ_TYPE(PostProcessVolume, Behaviour)
public:
    static void Describe(Schema<PostProcessVolume>& s) { s.Field("profile", &PostProcessVolume::_profile); }

    const std::string& Profile() const { return _profile; }
    void SetProfile(std::string profile) { _profile = std::move(profile); }

private:
    std::string _profile;
};

} // namespace vz
