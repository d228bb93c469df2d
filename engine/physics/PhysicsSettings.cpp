/*
 * Turns a layer given in data as text or as a number into a LayerName, reporting through the
 * context when a value has neither form or falls outside the range.
 */
#include "engine/physics/PhysicsSettings.h"

namespace vz {

bool FieldCodec<LayerName>::Read(LayerName& out, const DataValue& v, DataContext& ctx) {
    if (v.IsString()) {
        if (v.AsString().empty()) {
            ctx.Error("expected a layer name or number, found an empty name");
            return false;
        }
        out = {v.AsString(), -1};
        return true;
    }
    int number = 0;
    if (!v.IsNumber() || !FieldCodec<int>::Read(number, v, ctx)) {
        if (!v.IsNumber()) ctx.Error(std::string("expected a layer name or number, found ") + DataValue::KindName(v.GetKind()));
        return false;
    }
    // This also refuses -1, so no number can produce the value that marks a layer given by name.
    if (number < 0 || number > 31) {
        ctx.Error("a layer is a number from 0 to 31");
        return false;
    }
    out = {std::string(), number};
    return true;
}

} // namespace vz
