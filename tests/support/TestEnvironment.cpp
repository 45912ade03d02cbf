#include "support/TestEnvironment.h"

#include "support/OwnCacheFolder.h"

#include <QByteArray>
#include <QSet>

// Generated per test executable by vorn_add_test: the test discovery script
// cannot carry a list of variables to each test.
extern const char* const vornTestEnvironment[];

namespace vorn::test {

void applyTestEnvironment()
{
    QSet<QByteArray> fromCaller;
    for (const char* const* entry = vornTestEnvironment; *entry; ++entry) {
        const QByteArray item(*entry);
        const QByteArray name = item.left(item.indexOf('='));
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.constData()))
            fromCaller.insert(name);
    }
    for (const char* const* entry = vornTestEnvironment; *entry; ++entry) {
        const QByteArray item(*entry);
        const int eq = item.indexOf('=');
        if (eq > 0 && !fromCaller.contains(item.left(eq)))
            qputenv(item.left(eq).constData(), item.mid(eq + 1));
    }
    useOwnCacheFolder();
}

} // namespace vorn::test
