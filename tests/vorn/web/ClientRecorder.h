#pragma once
// The web client's signals as lines ("mcuUpdateResult 2", "stopProgressBar
// mcu"), in the order the user-interface thread receives them.

#include "web/VornWebClient.h"

#include <QStringList>

namespace vorn::test {

class ClientRecorder {
public:
    explicit ClientRecorder(VornWebClient& client);

    QStringList events;
    // The events that begin with one of the names.
    QStringList only(const QStringList& names) const;
    bool has(const QString& event) const { return events.contains(event); }

private:
    template <typename Owner, typename... Args>
    void record(VornWebClient& client, void (Owner::*signal)(Args...), const char* name);
};

} // namespace vorn::test
