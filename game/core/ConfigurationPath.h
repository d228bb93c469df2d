#pragma once
// The root of one layout variant inside a room scene; variants whose type the current
// room does not pick switch themselves off.
#include "engine/scene/Behaviour.h"
#include "game/core/Enumerations.h"

class ConfigurationPath final : public vz::Behaviour {
    VZ_TYPE(ConfigurationPath, vz::Behaviour)
public:
    static void Describe(vz::Schema<ConfigurationPath>& s) { s.Field("_configurationType", &ConfigurationPath::_configurationType); }
    Enumerations::ConfigurationPathType ConfigurationType() const { return _configurationType; }
    void OnSetConfigurationType(Enumerations::ConfigurationPathType pathType);

protected:
    void OnEnabled() override;

private:
    Enumerations::ConfigurationPathType _configurationType = Enumerations::ConfigurationPathType::PATH_0;
    vz::Connection _onSetConfigurationType;
};
