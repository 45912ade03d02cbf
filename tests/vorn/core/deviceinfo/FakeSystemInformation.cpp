/*
 * Registers the fake as the process-wide system and adapter memory, and answers from the
 * containers a test fills.
 */
#include "FakeSystemInformation.h"

namespace vorn::test {

// Installed for the fake's lifetime, so that the code under test finds it.
FakeSystemInformation::FakeSystemInformation()
{
    vorn::sysinfo::setSystemInformation(this);
    vorn::sysinfo::setGraphicsAdapterMemory(this);
}

FakeSystemInformation::~FakeSystemInformation()
{
    vorn::sysinfo::setSystemInformation(nullptr);
    vorn::sysinfo::setGraphicsAdapterMemory(nullptr);
}

// A key matches as part of the query text. QMap iterates in key order, so with several matches the
// alphabetically first key wins, not the one added first.
QByteArray FakeSystemInformation::query(const QString& queryText)
{
    queries.append(queryText);
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (queryText.contains(it.key()))
            return it.value();
    }
    return {};
}

std::optional<quint64> FakeSystemInformation::dedicatedMemoryOfFirstAdapter(quint16 vendorId)
{
    if (!adapterMemory.contains(vendorId))
        return std::nullopt;
    return adapterMemory.value(vendorId);
}

} // namespace vorn::test
