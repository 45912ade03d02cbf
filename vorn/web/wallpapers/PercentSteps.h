#pragma once
// The progress of a picture download as the gallery is told it: a percent
// (cut toward zero) only once it is at least 5 points above the last one
// reported, which starts at -1; nothing while the total is unknown.

#include <QtGlobal>

#include <optional>

namespace vorn::web {

std::optional<int> nextPercentStep(int& lastReported, qint64 received, qint64 total);

} // namespace vorn::web
