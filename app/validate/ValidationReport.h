#pragma once
// What `vezer validate` found: one line for every break of a scene-data rule, naming the
// rule, the scene (or file) and the object; and the rules whose objects this content does
// not hold at all ("not in this content"), which pass.
#include <string>
#include <string_view>
#include <vector>

namespace vz {

struct ValidationFinding {
    std::string rule;      // e.g. "nearest-next"
    std::string where;     // the scene, template or file
    std::string object;    // the object's name, "" for the scene or file as a whole
    std::string message;
    // "[nearest-next] Room1_Jungle_2: P07: …"
    std::string Line() const;
};

class ValidationReport {
public:
    void Fail(std::string_view rule, std::string_view where, std::string_view object, std::string message);
    // The rule's objects are not in this content: nothing to check.
    void Absent(std::string_view rule, std::string message);

    bool Passed() const { return _findings.empty(); }
    const std::vector<ValidationFinding>& Findings() const { return _findings; }
    const std::vector<std::string>& AbsentNotes() const { return _absent; }
    // Whether some finding belongs to `rule`.
    bool Breaks(std::string_view rule) const;

private:
    std::vector<ValidationFinding> _findings;
    std::vector<std::string> _absent;
};

} // namespace vz
