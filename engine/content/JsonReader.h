#pragma once
// Reads the text of a content file straight into designer data, in one pass, each value
// read where it is kept (no document of the JSON library first, no copy). It takes the JSON
// the content has always been written in, to the byte: RFC 8259 with `//` and `/* */`
// comments where whitespace may stand, a UTF-8 byte order mark at the start, and a NUL byte
// where a value or the end is awaited read as the end of the text; strings must be
// well-formed UTF-8; an object that names a key twice keeps it in its first place with its
// last value; an integer that does not fit 64 bits becomes a float, and a float beyond the
// double range is an error.
//
// It only tells that a text was refused: Content::ParseJson asks the JSON library for the
// full message then (refusals are rare; files that load are the common case).
//
// Nesting is bounded: `maxDepth` counts the containers around a value, a key or a container
// (the root at 0), so a file nested deeper is refused before it is built.
#include "engine/core/DataValue.h"

#include <string_view>

namespace vz {

class JsonReader {
public:
    enum class Result { Read, Invalid, TooDeep };

    explicit JsonReader(int maxDepth) : _maxDepth(maxDepth) {}
    // `out` holds the value when the result is Read.
    Result Read(std::string_view text, DataValue& out);

private:
    enum class Fail { None, Invalid, TooDeep };
    // Each reads into `out`, a null value.
    bool Value(DataValue& out, int depth);
    bool Array(DataValue& out, int depth);
    bool Object(DataValue& out, int depth);
    bool String(std::string& out);
    bool Number(DataValue& out);
    bool Literal(std::string_view word);
    static void KeepFirstPlaces(std::vector<DataValue::Member>& members);
    // Skips whitespace and comments; false on a broken comment.
    bool Skip() { return (_at < _end && static_cast<unsigned char>(*_at) > ' ' && *_at != '/') || SkipSpace(); }
    bool SkipSpace();
    // The next byte, or 0 at the end (a NUL ends the text where a token is awaited).
    char Peek() const { return _at < _end ? *_at : '\0'; }
    bool Invalid() {
        if (_fail == Fail::None) _fail = Fail::Invalid;
        return false;
    }
    bool TooDeep() {
        _fail = Fail::TooDeep;
        return false;
    }

    int _maxDepth;
    const char* _at = nullptr;
    const char* _end = nullptr;
    Fail _fail = Fail::None;
};

} // namespace vz
