// The content files' JSON reader (Content::ParseJson) against the JSON library the content
// was first read with (comments allowed, nesting measured by its parse callback). The input
// is the text itself.
// Contract: the reader accepts a text exactly when the library does with at most 128 levels
// of nesting, and then reads the library's value (members in file order, a key named twice
// in its first place with its last value, an integer beyond 64 bits as a float); a refused
// text says "nested deeper than 128 levels" exactly when the library went deeper before any
// fault, and otherwise the library's own message.
#include "engine/content/Content.h"
#include "engine/core/DataValue.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/JsonReference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using Json = vz::test::LibraryJson;
using vz::test::FromLibrary;
using vz::test::SameData;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The library, as the content used it: the deepest level its callback saw, and its value.
    int deepest = 0;
    const Json::parser_callback_t measure = [&deepest](int depth, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, depth);
        return depth <= vz::Content::kMaxJsonDepth;
    };
    const Json library = Json::parse(text, measure, false, true);
    const bool tooDeep = deepest > vz::Content::kMaxJsonDepth;
    const bool accepted = !tooDeep && !library.is_discarded();

    std::string error;
    const auto read = vz::Content::ParseJson(text, error);
    VZ_FUZZ_REQUIRE(read.has_value() == accepted, accepted ? "the library accepts it" : "the library refuses it: " + error);
    if (!accepted) {
        if (tooDeep) {
            VZ_FUZZ_REQUIRE(error == "nested deeper than 128 levels", error);
        } else {
            const std::string message = vz::test::LibraryRefusal(text);
            VZ_FUZZ_REQUIRE(error == message, error + " / the library: " + message);
        }
        return 0;
    }
    VZ_FUZZ_REQUIRE(SameData(*read, FromLibrary(library)), "the library reads another value");
    return 0;
}
