#pragma once
// Registers the types several subsystems share (screens switched by their canvas group,
// the particle-effect service).
void RegisterSharedTypes();
