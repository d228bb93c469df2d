namespace vz { int EngineStub() { return 0; } }
