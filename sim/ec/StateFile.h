#pragma once
// A saved EC state, a verb line each, written whole or not at all: beside
// its place first, then renamed over it, so that a stop cut short leaves the
// last state that was saved.

#include <string>
#include <vector>

namespace vorn::ecsim {

bool writeStateFile(const std::string& path, const std::vector<std::string>& lines, std::string& error);

} // namespace vorn::ecsim
