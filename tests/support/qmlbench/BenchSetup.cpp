/*
 * Prepares the process in three steps: the cache folder at construction, then style, font rule and
 * window type, then a Bench made for the engine it is given.
 */
#include "BenchSetup.h"

#include "Bench.h"
#include "core/window/FramelessWindow.h"
#include "fonts/FontRule.h"
#include "support/OwnCacheFolder.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace vorn::qmlbench {

BenchSetup::BenchSetup()
{
    vorn::test::useOwnCacheFolder();
}

void BenchSetup::applicationAvailable()
{
    // The style must be chosen before any QML that imports Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // As the programs do at their start.
    vorn::fonts::applyFontRule();
    qmlRegisterType<FramelessWindow>("an.window", 1, 0, "FramelessWindow");
}

void BenchSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    new Bench(engine);
}

} // namespace vorn::qmlbench
