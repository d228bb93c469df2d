#pragma once
// One named pool of short-lived effect objects (scene data).
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"

#include <string>

struct Pool {
    static constexpr std::string_view TypeName = "Pool";
    std::string Name;
    vz::TemplateRef Template;
    int Size = 0;
    static void Describe(vz::Schema<Pool>& s) { s.Field("Name", &Pool::Name).Field("Template", &Pool::Template).Field("Size", &Pool::Size); }
};
