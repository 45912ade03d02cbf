// The updater window on two screens, the primary one on the right: it opens
// in the middle of the primary screen, not straddling the two.
#include "AppUpdate.h"

#include "support/QtPrinters.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>

#include <gtest/gtest.h>

TEST(UpdaterWindowPlacement, InTheMiddleOfThePrimaryScreen)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test's two screens";
    AppUpdate updater;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("appUpdater"), &updater);
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    ASSERT_NE(window, nullptr);

    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(primary, QRect(1280, 0, 1920, 1080));
    EXPECT_EQ(window->position(), QPoint(1280 + (1920 - 1100) / 2, (1080 - 670) / 2));
    EXPECT_TRUE(primary.contains(window->geometry()));
}
