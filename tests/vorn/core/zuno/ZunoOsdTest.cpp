/*
 * Loads a small main window with a display window inside it and checks where a Zuno key or a power
 * mode brings its entry. While the main window is hidden, the entry goes to the display window's
 * showMessage(); while it is visible, it goes out as modeKeyPressed. The settings object is not
 * handed these windows, so it has to find them itself.
 */
#include "ZunoFixture.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>

using vorn::test::ZunoFixture;

namespace {

// The root window and the display window as the user interface names them.
const QByteArray windows = R"(
import QtQuick
Window {
    objectName: "mainWindow"
    width: 300; height: 200; visible: false
    property alias osd: osd
    Window {
        id: osd
        objectName: "osdWindow"
        width: 200; height: 200; visible: false
        property var messages: []
        function showMessage(msg, svgPath) { messages = messages.concat([msg + " " + svgPath]) }
    }
}
)";

class ZunoOsdTest : public ZunoFixture {
protected:
    void SetUp() override
    {
        ZunoFixture::SetUp();
        engine.loadData(windows);
        ASSERT_EQ(engine.rootObjects().size(), 1);
        mainWindow = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        ASSERT_NE(mainWindow, nullptr);
        // The display window is a child, not a root object of the engine, so it is reached through
        // the alias.
        osd = qvariant_cast<QQuickWindow*>(mainWindow->property("osd"));
        ASSERT_NE(osd, nullptr);
    }

    // Each message is the entry's text and its picture's path, joined by a blank.
    QStringList shown() const { return osd->property("messages").toStringList(); }

    QQmlApplicationEngine engine;
    // Both windows belong to the engine and are valid only as long as it lives.
    QQuickWindow* mainWindow = nullptr;
    QQuickWindow* osd = nullptr;
};

} // namespace

TEST_F(ZunoOsdTest, WithTheMainWindowHiddenTheDisplayWindowShowsTheEntry)
{
    pressZunoKey(22);
    EXPECT_TRUE(osd->isVisible());
    EXPECT_TRUE(osd->flags().testFlag(Qt::WindowStaysOnTopHint));
    // "high" selects the performance entry, and "hide" then shows that entry a second time. Key 24
    // adds nothing, so these five calls leave four messages.
    zuno->updateWindowPopup(QStringLiteral("high"));
    zuno->updateWindowPopup(QStringLiteral("hide")); // keeps the entry shown last
    pressZunoKey(24);                                 // no entry: nothing
    pressZunoKey(23);
    EXPECT_EQ(shown(), QStringList({"禁用触摸板 ../Resources/Zuno/ZunoTouchpadOff.svg",
                                    "性能模式 ../Resources/Zuno/ZunoModeKey3.svg",
                                    "性能模式 ../Resources/Zuno/ZunoModeKey3.svg",
                                    "启用触摸板 ../Resources/Zuno/ZunoTouchpadOn.svg"}));
}

TEST_F(ZunoOsdTest, WithTheMainWindowVisibleTheEntryGoesOutAsASignal)
{
    mainWindow->show();
    QSignalSpy pressed(zuno.get(), &ZunoFunctionSetting::modeKeyPressed);
    // It has to come first: no entry has been selected yet, so the signal carries two empty
    // strings.
    zuno->updateWindowPopup(QStringLiteral("hide"));
    zuno->updateWindowPopup(QStringLiteral("low"));
    zuno->updateWindowPopup(QStringLiteral("balance"));
    ASSERT_EQ(pressed.size(), 3);
    EXPECT_EQ(pressed.at(0), (QVariantList{QString(), QString()})) << "nothing selected yet";
    EXPECT_EQ(pressed.at(1), (QVariantList{"省电模式", "../Resources/Zuno/ZunoModeKey1.svg"}));
    EXPECT_EQ(pressed.at(2), (QVariantList{"均衡模式", "../Resources/Zuno/ZunoModeKey2.svg"}));
    // The display window stays hidden and gets no message while the main window takes the signals.
    EXPECT_FALSE(osd->isVisible());
    EXPECT_EQ(shown(), QStringList());
}
