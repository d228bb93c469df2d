/*
 * Deactivates its object when the broadcast layout type differs from its own.
 */
#include "game/core/ConfigurationPath.h"

#include "game/core/InGameEvents.h"

void ConfigurationPath::OnEnabled() { _onSetConfigurationType = InGameEvents::SetConfigurationType.Connect<&ConfigurationPath::OnSetConfigurationType>(this); }

void ConfigurationPath::OnSetConfigurationType(Enumerations::ConfigurationPathType pathType) {
    // A match changes nothing; this never switches an object on.
    if (pathType != _configurationType) Object().SetActive(false);
}
