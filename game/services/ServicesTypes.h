#pragma once
// Registers the services' behaviours, the start-up hook and the SDK stand-ins' connection.
void RegisterServicesTypes();
