#pragma once
// The line protocol of the simulated EC: one verb per line sets up a scenario
// (attach, detach, set, event, ...), turns a fault knob, or reads what the EC
// observed. Empty lines and lines starting with "#" do nothing.

#include "ec/EcModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorn::ecsim {

struct VerbAnswer {
    bool ok = true;
    std::vector<std::string> lines; // the answer, or the error text when not ok
};

VerbAnswer runVerb(EcModel& model, std::string_view line);

} // namespace vorn::ecsim
