/*
 * Enabled layout variants hear the chosen type and deactivate their own object on a mismatch; a
 * match changes nothing, so this never reactivates one.
 */
#include "game/core/ConfigurationPath.h"

#include "game/core/InGameEvents.h"

void ConfigurationPath::OnEnabled() { InGameEvents::SetConfigurationType.Add<&ConfigurationPath::OnSetConfigurationType>(this); }
void ConfigurationPath::OnDisabled() { InGameEvents::SetConfigurationType.Remove<&ConfigurationPath::OnSetConfigurationType>(this); }

void ConfigurationPath::OnSetConfigurationType(Enumerations::ConfigurationPathType pathType) {
    if (pathType != _configurationType) Object().SetActive(false);
}
