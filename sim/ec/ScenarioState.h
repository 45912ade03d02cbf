#pragma once
// The EC's state as a scenario: verb lines that rebuild it on a model fresh
// from power-on. Saving writes them, loading runs them. Knobs and
// observations belong to a test run and are not part of the state.

#include "ec/EcModel.h"
#include "ec/ScenarioVerbs.h"

#include <istream>
#include <string>
#include <vector>

namespace vorn::ecsim {

std::vector<std::string> stateAsVerbs(const EcModel& model);

// Runs every line; stops at the first failing one and names its line number.
VerbAnswer runScript(EcModel& model, std::istream& script);

} // namespace vorn::ecsim
