#pragma once
// Catalogues of named content entries (sprites, audio items, materials, animation
// controllers …). An entry type is a record with Describe and names its catalogue:
//
//     struct SpriteInfo { static constexpr std::string_view Catalog = "sprites"; … };
//
// Its entries come from content/catalogs/<catalog>.json: {"entries": {"name": {…}}}.
#include "engine/core/DataContext.h"
#include "engine/core/DataValue.h"
#include "engine/core/Schema.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class CatalogBase {
public:
    virtual ~CatalogBase() = default;
    virtual const void* Find(std::string_view name) const = 0;
    virtual void Load(const DataValue& entries, DataContext& ctx) = 0;
    virtual std::vector<std::string> Names() const = 0;
};

template <class Entry> class Catalog final : public CatalogBase {
public:
    const void* Find(std::string_view name) const override {
        auto it = _entries.find(name);
        return it == _entries.end() ? nullptr : &it->second;
    }
    const Entry* Get(std::string_view name) const { return static_cast<const Entry*>(Find(name)); }
    void Load(const DataValue& entries, DataContext& ctx) override {
        if (!entries.IsObject()) {
            ctx.Error("expected an object of entries");
            return;
        }
        for (const auto& [name, value] : entries.Members()) {
            auto scope = ctx.Push(name);
            Entry e{};
            if constexpr (requires(Entry& x) { x.name; }) e.name = name;
            if (FieldCodec<Entry>::Read(e, value, ctx)) _entries.insert_or_assign(name, std::move(e));
        }
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> out;
        for (const auto& [k, _] : _entries) out.push_back(k);
        return out;
    }
    void Put(std::string name, Entry e) { _entries.insert_or_assign(std::move(name), std::move(e)); }

private:
    std::map<std::string, Entry, std::less<>> _entries;
};

// The catalogue kinds the engine and the game declare; each content set makes one of each.
class CatalogKinds {
public:
    using Factory = std::function<std::unique_ptr<CatalogBase>()>;
    template <class Entry> static void Declare() {
        Add(std::string(Entry::Catalog), [] { return std::make_unique<Catalog<Entry>>(); });
    }
    static void Add(std::string name, Factory factory);
    static const std::vector<std::pair<std::string, Factory>>& All();
};

} // namespace vz
