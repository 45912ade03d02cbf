#include "core/window/RootWindow.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

// A window with a modal pop-up, open: the overlay holds the pop-up's item and
// the dimmer that the style gives a modal pop-up.
constexpr const char* windowWithOpenPopup = R"(
import QtQuick
import QtQuick.Controls.Basic
ApplicationWindow {
    width: 300; height: 200; visible: true
    Popup { width: 100; height: 100; modal: true; Component.onCompleted: open() }
}
)";

QQuickItem* dimmerOf(QObject* root)
{
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!window)
        return nullptr;
    for (QQuickItem* layer : window->contentItem()->childItems())
        if (layer->inherits("QQuickOverlay"))
            for (QQuickItem* item : layer->childItems())
                if (item->inherits("QQuickRectangle"))
                    return item;
    return nullptr;
}

} // namespace

// Qt deletes a pop-up's dimmer later than the pop-up: when the windows went
// only with the engine, no event loop ran after them and the dimmer, with its
// document's compiled data, was never deleted.
TEST(RootWindowTeardown, APopupOpenAtTheEndLeavesNoDimmerBehind)
{
    bool dimmerDeleted = false;
    {
        QQmlApplicationEngine engine;
        engine.loadData(windowWithOpenPopup);
        ASSERT_EQ(engine.rootObjects().size(), 1);
        QQuickItem* dimmer = dimmerOf(engine.rootObjects().first());
        ASSERT_NE(dimmer, nullptr);
        QObject::connect(dimmer, &QObject::destroyed, [&dimmerDeleted] { dimmerDeleted = true; });

        vorn::core::destroyRootObjects(engine);
        EXPECT_TRUE(engine.rootObjects().isEmpty());
    }
    EXPECT_TRUE(dimmerDeleted);
}
