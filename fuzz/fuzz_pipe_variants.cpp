// The pipe puzzle's layout files (PipeLayout::Parse, Write and LoadVariants), then the board
// the puzzle screen lays out from one. The input is one file of "PipePuzzleVariantsJson".
// Contract: a rejected file says why — "not JSON", "not a JSON array", or that it has
// elements and none is an object with numeric "PipeIndex", "Type" and "Rotation_Z" — and the
// folder's other files stay usable while it is skipped; an accepted file gives one piece for
// each such element of type 0, 1 or 2 (other elements are left out), in file order, with the file's
// whole 32-bit index (else −1, which names no cell) and the angle's nearest float (0 when
// that is infinite);
// Write → Parse gives the pieces back and writes the same text again. On the board (the
// shipped "PipePuzzleScreen" outside the first room, this layout the only one it may play)
// a cell shows a piece exactly when a piece names it, and is active (turnable) exactly
// when a straight or curve piece names it.
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Runtime.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ShippedContent.h"
#include "game/GameTypes.h"
#include "game/core/PlayerData.h"
#include "game/puzzles/pipe/PipeData.h"
#include "game/puzzles/pipe/PuzzleCube.h"
#include "game/puzzles/pipe/PuzzleCubesGroup.h"
#include "game/puzzles/pipe/RotatePuzzleScreen.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Simulation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The shipped layout files (resource path → text).
std::vector<std::pair<std::string, std::string>> ShippedLayouts() {
    std::vector<std::pair<std::string, std::string>> layouts;
    const std::string folder = std::string(PipeLayout::VariantsFolder) + "/";
    for (const auto& [path, text] : vz::fuzz::Shipped().resources)
        if (path.rfind(folder, 0) == 0) layouts.emplace_back(path, text);
    return layouts;
}

// What Parse must give, worked out from the document by the documented rule.
struct Expected {
    std::string problem;                 // "" when accepted
    std::vector<PipeData> pieces;
};

Expected ByTheRule(const std::string& text) {
    Expected e;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {"not JSON", {}};
    if (!doc.is_array()) return {"not a JSON array", {}};
    std::size_t shaped = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& element = doc[i];
        auto number = [&](const char* key) { return element.is_object() && element.contains(key) && element[key].is_number(); };
        if (!number("PipeIndex") || !number("Type") || !number("Rotation_Z")) continue;
        ++shaped;
        const double type = element["Type"].get<double>();
        if (type != 0.0 && type != 1.0 && type != 2.0) continue;
        const double index = element["PipeIndex"].get<double>();
        PipeData piece;
        const bool whole = std::floor(index) == index && index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max();
        piece.PipeIndex = whole ? static_cast<int>(index) : -1;
        piece.Type = static_cast<PipeType>(static_cast<int>(type));
        const double angle = element["Rotation_Z"].get<double>();
        // The nearest float, or 0 when that is infinite.
        const float largest = std::numeric_limits<float>::max();
        const double step = std::ldexp(1.0, 104);   // between the two largest floats
        const double magnitude = std::fabs(angle);
        piece.Rotation_Z = !std::isfinite(angle) || magnitude >= largest + step / 2 ? 0.f
                         : magnitude > largest                                    ? (angle > 0 ? largest : -largest)
                                                                                  : static_cast<float>(angle);
        e.pieces.push_back(piece);
    }
    if (!doc.empty() && shaped == 0) return {"no element is an object with numeric \"PipeIndex\", \"Type\" and \"Rotation_Z\"", {}};
    return e;
}

void CheckParse(const std::string& text) {
    std::string problem;
    const auto pieces = PipeLayout::Parse(text, "fuzz", problem, false);
    const Expected expected = ByTheRule(text);
    if (!pieces) {
        VZ_FUZZ_REQUIRE(!expected.problem.empty(), "a layout by the rule is rejected: " + problem);
        VZ_FUZZ_REQUIRE(problem == expected.problem, problem + " (expected: " + expected.problem + ")");
        return;
    }
    VZ_FUZZ_REQUIRE(expected.problem.empty(), "accepted, but by the rule: " + expected.problem);
    VZ_FUZZ_REQUIRE(pieces->size() == expected.pieces.size(), "one piece for each element of a known type");
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        const PipeData& p = (*pieces)[i];
        const PipeData& q = expected.pieces[i];
        VZ_FUZZ_REQUIRE(std::isfinite(p.Rotation_Z), "piece " + std::to_string(i) + " has a finite angle");
        VZ_FUZZ_REQUIRE(p.PipeIndex == q.PipeIndex && p.Type == q.Type, "piece " + std::to_string(i));
        VZ_FUZZ_REQUIRE(p.Rotation_Z == q.Rotation_Z, "piece " + std::to_string(i) + " angle");
    }
    const std::string written = PipeLayout::Write(*pieces);
    std::string again;
    const auto reread = PipeLayout::Parse(written, "written", again, false);
    VZ_FUZZ_REQUIRE(reread && *reread == *pieces, "Write then Parse gives the pieces back: " + again);
    VZ_FUZZ_REQUIRE(PipeLayout::Write(*reread) == written, "writing again gives the same text");
}

// The input among the shipped files: it is usable exactly when Parse accepts it, and the
// shipped files stay usable beside it, in load order.
void CheckFolder(const std::string& text, bool accepted) {
    const std::string fuzzed = std::string(PipeLayout::VariantsFolder) + "/PipeVariant03a.json";
    static const auto layouts = ShippedLayouts();
    std::map<std::string, std::string> files(layouts.begin(), layouts.end());
    auto resources = std::make_unique<vz::MemoryResources>();
    for (const auto& [path, layout] : files) resources->Set(path, layout);
    resources->Set(fuzzed, text);
    vz::Platform::SetResources(std::move(resources));
    if (accepted) files[fuzzed] = text;
    std::vector<std::string> expected;
    for (const auto& [path, layout] : files) expected.push_back(layout);
    VZ_FUZZ_REQUIRE(PipeLayout::LoadVariants() == expected, "the usable files are the shipped ones and the input when it is a layout");
}

// "PipePuzzleScreen" and the templates it names, and those they name (a template is named
// by its name in quotes): a board is built from these alone, far faster than from all.
std::map<std::string, std::string> ScreenTemplates() {
    const auto& all = vz::fuzz::Shipped().templates;
    std::map<std::string, std::string> reached;
    std::vector<std::string> next = {"PipePuzzleScreen"};
    while (!next.empty()) {
        const std::string name = next.back();
        next.pop_back();
        auto it = all.find(name);
        if (it == all.end() || reached.count(name)) continue;
        reached.insert(*it);
        for (const auto& [other, text] : all)
            if (!reached.count(other) && it->second.find("\"" + other + "\"") != std::string::npos) next.push_back(other);
    }
    return reached;
}

constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
  "children": [{"name": "PuzzleHolder", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]}]})";

void CheckBoard(const std::string& text, const std::vector<PipeData>& pieces) {
    const vz::fuzz::ShippedContent& shipped = vz::fuzz::Shipped();
    auto content = std::make_unique<vz::Content>();
    content->AddScene("Fuzz", kScene);
    static const std::map<std::string, std::string> templates = ScreenTemplates();
    for (const auto& [name, t] : templates) content->AddTemplate(name, t);
    for (const auto& [label, t] : shipped.assets) content->AddAssets(label, t);
    for (const auto& [kind, t] : shipped.catalogs) content->AddCatalog(kind, t);

    vz::Platform::UseMemoryStandIns();
    vz::Simulation::Reset();
    vz::Random::Seed(1);
    // The first file is never played: the input is the only one the board may pick.
    auto resources = std::make_unique<vz::MemoryResources>();
    resources->Set(std::string(PipeLayout::VariantsFolder) + "/A_never.json", "[]");
    resources->Set(std::string(PipeLayout::VariantsFolder) + "/B.json", text);
    vz::Platform::SetResources(std::move(resources));
    PlayerData::SetCurrentRoom(1);
    RotatePuzzleScreen::Instance = nullptr;
    {
        vz::Runtime runtime(std::move(content));
        runtime.LoadScene("Fuzz");
        runtime.ApplyPendingLoad();
        vz::SceneObject* holder = runtime.FindByPath("Canvas/PuzzleHolder");
        VZ_FUZZ_REQUIRE(holder != nullptr, "the canvas is there");
        vz::TemplateRef screenTemplate = runtime.GetContent().FindTemplate("PipePuzzleScreen");
        VZ_FUZZ_REQUIRE(static_cast<bool>(screenTemplate), "the shipped pipe screen");
        vz::Objects::Spawn(screenTemplate, holder->Position(), vz::kIdentity, holder);
        runtime.RunFrames(2);
        RotatePuzzleScreen* screen = RotatePuzzleScreen::Instance.Get();
        VZ_FUZZ_REQUIRE(screen && screen->Board(), "the screen has its board");
        VZ_FUZZ_REQUIRE(screen->PipePuzzleJSON() == text, "the board plays the input");
        PuzzleCubesGroup* board = screen->Board()->GetComponent<PuzzleCubesGroup>();
        VZ_FUZZ_REQUIRE(board != nullptr, "the board has its cells");
        const auto& cubes = board->AllCubes();
        std::map<int, std::set<PipeType>> named;   // cell → the types of the pieces naming it
        for (const PipeData& p : pieces) named[p.PipeIndex].insert(p.Type);
        auto turnable = [](const std::set<PipeType>& types) { return types.count(PipeType::STRAIGHT) + types.count(PipeType::CURVE) > 0; };
        for (std::size_t i = 0; i < cubes.size(); ++i) {
            PuzzleCube* cube = cubes[i].Get();
            if (!cube) continue;
            const auto it = named.find(static_cast<int>(i));
            const bool hasPiece = it != named.end();
            const std::size_t shown = cube->ParentObject() ? cube->ParentObject()->ChildCount() : 0;
            VZ_FUZZ_REQUIRE((shown > 0) == hasPiece, "cell " + std::to_string(i) + " shows a piece exactly when one names it");
            VZ_FUZZ_REQUIRE(cube->ActivePipe() == (hasPiece && turnable(it->second)),
                            "cell " + std::to_string(i) + " is active exactly when a straight or curve piece names it");
        }
        runtime.RunFrames(3);
    }
    RotatePuzzleScreen::Instance = nullptr;
    vz::Platform::Reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    vz::RegisterEngineTypes();
    RegisterGameTypes();
    (void)vz::fuzz::Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckParse(text);
    std::string problem;
    const auto pieces = PipeLayout::Parse(text, "fuzz", problem, false);
    CheckFolder(text, pieces.has_value());
    // Boards of a sane size only: a file of a million pieces is still read above.
    if (pieces && pieces->size() <= 64) CheckBoard(text, *pieces);
    vz::Platform::Reset();
    return 0;
}
