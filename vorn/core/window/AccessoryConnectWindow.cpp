/*
 * Turns a reported attachment into one notice by way of two timers. accessoryBehavior, or the
 * constructor for an accessory already there, starts the repeating checkTimer; its ticks ask the
 * accessory source for the type until it names a dock or a graphics dock, then the timer stops and
 * the matching popup is shown unless the restart flag file stands. The single-shot hideTimer
 * closes the popup again. Both popups are built once in the constructor and reused, so later calls
 * only change their text and position.
 */
#include "core/window/AccessoryConnectWindow.h"

#include "core/window/AccessoryTypeSource.h"
#include "core/window/RootWindow.h"
#include "core/base/VornTiming.h"
#include "texts/SharedTexts.h"
#include "timing/Timing.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

namespace {

const QString dockType = QStringLiteral("dock");
const QString graphicsType = QStringLiteral("graphics");
const QString graphicsCirraType = QStringLiteral("graphicscirra");
const QString restartGpuFlagFile = QStringLiteral("./restartGpuFlag.ini");

// The base name is a prefix of the two full names, so replacing it in a text that already holds a
// full name would double the ending.
const QString graphicsName = QStringLiteral("Vorn Graphics");
const QString ardoName = QStringLiteral("Vorn Graphics Ardo");
const QString cirraName = QStringLiteral("Vorn Graphics Cirra");

constexpr int dockPopUpId = 1;
constexpr int ardoPopUpId = 2;
constexpr int cirraPopUpId = 5;

const vorn::core::AccessoryPopupLook dockLook{"Dock", "./vorndock.webp"};
const vorn::core::AccessoryPopupLook graphicsLook{"Gpu", "./VornGraphics.webp"};

// The connected line after a language switch; %1 is the accessory's name.
QString connectedFormat(const QString& lang)
{
    // The languages are matched by their English names; another value, an empty one included, gets
    // the English line.
    if (lang == QLatin1String("Chinese"))
        return QStringLiteral("Vorn %1 已接入");
    if (lang == QLatin1String("Korean"))
        return QStringLiteral("Vorn %1 연결됨");
    if (lang == QLatin1String("Japanese"))
        return QStringLiteral("Vorn %1 が接続されました");
    return QStringLiteral("Vorn %1 is connected");
}

// True when the flag file was there: the notice after a restart is skipped,
// and the file is removed so that the next one shows.
bool consumeRestartFlag()
{
    if (!QFile::exists(restartGpuFlagFile))
        return false;
    if (QFile::remove(restartGpuFlagFile))
        qDebug() << "RestartGpuFlag File deleted successfully.";
    else
        qDebug() << "Failed to delete RestartGpuFlag file.";
    // True even when the removal failed; the file then still stands and skips the following notice
    // as well.
    return true;
}

QRect primaryScreenGeometry()
{
    // Without a screen the rectangle is empty, with width and height 0; a later check sees the
    // real size as a change and places the popups anew.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

AccessoryConnectWindow::AccessoryConnectWindow(QQmlApplicationEngine* engine,
                                               vorn::core::AccessoryTypeSource* accessory)
    : engine(engine)
    , accessory(accessory)
{
    connected = false;
    checkTimer = new QTimer(this);
    connect(checkTimer, &QTimer::timeout, this, &AccessoryConnectWindow::checkScreenStatus);

    const QRect screen = primaryScreenGeometry();
    lastScreenWidth = screen.width();
    lastScreenHeight = screen.height();

    vorn::core::AccessoryPopup dock = vorn::core::buildAccessoryPopup(dockLook, dockConnectedText);
    // The popup has no parent widget, so the unique_ptr is its only owner. The label kept beside
    // it is a child of the popup and must not be used after it.
    dockPopup.reset(dock.window);
    dockTextLabel = dock.textLabel;
    connect(dock.restoreButton, &QPushButton::clicked, this, &AccessoryConnectWindow::restoreWindow);

    // Changes the text in place and must meet it only once: a second pass would make "Vorn
    // Graphics Ardo" into "Vorn Graphics Ardo Ardo". A type not known yet counts as Ardo here;
    // accessoryBehavior corrects the label later.
    graphicsConnectedText.replace(graphicsName,
                                  accessoryType() == graphicsCirraType ? cirraName : ardoName);
    vorn::core::AccessoryPopup graphics =
        vorn::core::buildAccessoryPopup(graphicsLook, graphicsConnectedText);
    graphicsPopup.reset(graphics.window);
    graphicsTextLabel = graphics.textLabel;
    connect(graphics.restoreButton, &QPushButton::clicked, this,
            &AccessoryConnectWindow::restoreWindow);
    placePopups();

    hideTimer = new QTimer(this);
    hideTimer->setSingleShot(true);
    // One timer serves both popups, as closing the one that is not shown has no effect.
    connect(hideTimer, &QTimer::timeout, dockPopup.get(), &QWidget::close);
    connect(hideTimer, &QTimer::timeout, graphicsPopup.get(), &QWidget::close);

    const QString type = accessoryType();
    // An accessory attached before this object existed gets its notice too, without waiting for a
    // report.
    if (type == dockType || isGraphicsType(type))
        startCheck();

    // These connections only log. The popups follow a new resolution through checkScreen, at the
    // next tick of the check.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        connect(primary, &QScreen::geometryChanged, this,
                &AccessoryConnectWindow::onScreenGeometryChanged);
        connect(primary, &QScreen::logicalDotsPerInchChanged, this,
                &AccessoryConnectWindow::onScreenDpiChanged);
    }
}

AccessoryConnectWindow::~AccessoryConnectWindow()
{
    if (checkTimer->isActive())
        checkTimer->stop();
}

QString AccessoryConnectWindow::accessoryType() const
{
    return accessory ? accessory->accessoryType() : QString();
}

bool AccessoryConnectWindow::isGraphicsType(const QString& type) const
{
    return type == graphicsType || type == graphicsCirraType;
}

void AccessoryConnectWindow::startCheck()
{
    connected = true;
    // Starting a running timer begins its interval afresh, so reports in quick succession end in a
    // single notice.
    checkTimer->start(vorn::timing::scaled(vorn::core::timing::accessoryCheckIntervalMs));
}

void AccessoryConnectWindow::accessoryBehavior(int popUpId)
{
    // Swaps only the product name, which is the same in each language, so the label keeps its
    // current translation. With id 5, "Vorn Graphics Ardo is connected" becomes "Vorn Graphics
    // Cirra is connected"; a label that already has the right name stays as it is.
    if (popUpId == ardoPopUpId || popUpId == cirraPopUpId) {
        QString text = graphicsTextLabel->text();
        if (popUpId == ardoPopUpId)
            text.replace(cirraName, ardoName);
        else
            text.replace(ardoName, cirraName);
        graphicsTextLabel->setText(text);
    }
    if (popUpId == dockPopUpId || popUpId == ardoPopUpId || popUpId == cirraPopUpId) {
        startCheck();
    } else {
        // Stops only a notice still to come; a popup already on screen stays until hideTimer or
        // its button closes it.
        connected = false;
        checkTimer->stop();
    }
}

void AccessoryConnectWindow::checkScreenStatus()
{
    if (!connected) {
        checkTimer->stop();
        return;
    }
    // Comes before the popup is shown, so that it appears at the place for the current resolution.
    checkScreen();
    const QString type = accessoryType();
    QWidget* popup = type == dockType ? dockPopup.get()
                   : isGraphicsType(type) ? graphicsPopup.get()
                                          : nullptr;
    // The report can arrive before the source knows the type. The timer keeps running then, and
    // the next tick asks again.
    if (!popup)
        return;
    // Stopped before the flag is looked at: a suppressed notice is used up as well and does not
    // appear at the next tick.
    checkTimer->stop();
    if (!consumeRestartFlag())
        showPopup(popup);
}

void AccessoryConnectWindow::showPopup(QWidget* popup)
{
    popup->show();
    hideTimer->start(vorn::timing::scaled(vorn::core::timing::accessoryPopupHideMs));
}

void AccessoryConnectWindow::checkScreen()
{
    const QRect screen = primaryScreenGeometry();
    if (screen.width() == lastScreenWidth && screen.height() == lastScreenHeight)
        return;
    lastScreenWidth = screen.width();
    lastScreenHeight = screen.height();
    placePopups();
}

void AccessoryConnectWindow::placePopups()
{
    vorn::core::placeAccessoryPopup(dockPopup.get(), lastScreenWidth, lastScreenHeight);
    vorn::core::placeAccessoryPopup(graphicsPopup.get(), lastScreenWidth, lastScreenHeight);
}

void AccessoryConnectWindow::restoreWindow()
{
    if (QWindow* window = vorn::core::rootWindow(engine))
        window->showNormal();
    // Read at the click, not when the notice appeared: if the accessory is gone by then, the
    // window still comes back but no page is asked for.
    const QString type = accessoryType();
    if (type == dockType)
        emit toDockAccesssory();
    else if (isGraphicsType(type))
        emit toGpuAccessory();
}

void AccessoryConnectWindow::changeExpanderText(QString lang)
{
    // Builds both lines anew from the format. "Vorn %1" with "Graphics Cirra" again yields the
    // full "Vorn Graphics Cirra", the name accessoryBehavior searches for at the next report.
    const QString format = connectedFormat(lang);
    dockTextLabel->setText(format.arg(QStringLiteral("Dock")));
    graphicsTextLabel->setText(format.arg(accessoryType() == graphicsCirraType
                                              ? QStringLiteral("Graphics Cirra")
                                              : QStringLiteral("Graphics Ardo")));
}

void AccessoryConnectWindow::onScreenAdded(QScreen*)
{
    qDebug() << "Screen added!";
}

void AccessoryConnectWindow::onScreenRemoved(QScreen*)
{
    qDebug() << "Screen removed!";
}

void AccessoryConnectWindow::onScreenGeometryChanged(QRect geometry)
{
    qDebug() << "Screen resolution changed to:" << geometry.size();
}

void AccessoryConnectWindow::onScreenDpiChanged(double dpi)
{
    qDebug() << "Screen DPI changed to:" << dpi;
}
