/*
 * Runs the tray icon, its menu and the update button, whose label and click follow the update
 * results. The button first triggers a check through updateAction; a result then changes its text
 * and rewires its click, either back to checking or to showing the window and raising the signal
 * again. The state is kept only in the label, from which changeText reads it back. Two polling
 * timers look after the tooltip and close the menu once the pointer has left. buildMenu must run
 * before the constructor's connections, since it creates the actions they use.
 */
#include "core/window/TrayIconController.h"

#include "core/window/ApplicationUpdateClient.h"
#include "core/window/RootWindow.h"
#include "core/base/VornTiming.h"
#include "texts/SharedTexts.h"
#include "timing/Timing.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWidgetAction>
#include <QWindow>
#include <QtDebug>

using vorn::texts::TrayMenuTexts;
using vorn::texts::trayMenuTextsFor;

namespace {

const QString plainIconPath = QStringLiteral(":/Vorn.ico");
// Relative to the working directory, unlike the plain icon, which comes from the program's
// resources.
const QString badgePath = QStringLiteral("./function/action.png");
const QString tooltipText = QStringLiteral("Vorn");

// Also searched by updateStateOf: a language missing here would have its labels taken for
// UpdateNow.
const QStringList trayLanguages = {QStringLiteral("Chinese"), QStringLiteral("Korean"),
                                   QStringLiteral("Japanese"), QStringLiteral("English")};

const char* const menuStyle =
    "QMenu {    background-color: transparent;    border: none;    margin: 0px;    padding: 0px;}";
const char* const panelStyle =
    "QWidget {    background-color: white;    border: 1px solid gray;    border-radius: 10px;"
    "    width: 145px;    height: 87px;}";
const char* const buttonStyle =
    "QPushButton {    font-family: 'Microsoft YaHei';    text-align: left;    padding: 5px 20px;"
    "    background-color: transparent;    margin: 0;    border-radius: 5px;    border: none;"
    "    width: 97px;    height: 26px;}QPushButton:hover {    background-color: #f0f0f0;}";

constexpr int menuWidth = 160;
constexpr int menuHeight = 100;
constexpr int panelMargin = 3;
constexpr int panelSpacing = 3;
constexpr int buttonGap = 2;

// "Chinese", "Korean" and "Japanese" name themselves; every other word is English.
QString trayLanguageFor(const QString& lang)
{
    return trayLanguages.contains(lang) ? lang : QStringLiteral("English");
}

struct Balloon {
    QString title;
    QString message;
};

Balloon lowBatteryBalloonFor(const QString& language)
{
    if (language == QLatin1String("Chinese"))
        return {QStringLiteral("Vorn Zuno - 电量不足"),
                QStringLiteral("Zuno的电量低于20%，请切换至省电模式或者及时充电。")};
    if (language == QLatin1String("Korean"))
        return {QStringLiteral("Vorn Zuno - 배터리 부족"),
                QStringLiteral("Zuno 배터리가 20% 미만입니다. 절전 모드로 변경하거나 지금 충전해 주세요.")};
    if (language == QLatin1String("Japanese"))
        return {QStringLiteral("Vorn Zuno - バッテリー残量低下"),
                QStringLiteral("Zunoの電池残量が20%以下です。省電力モードに切替えるか、すぐに充電してください。")};
    return {QStringLiteral("Vorn Zuno - Low Battery"),
            QStringLiteral("Battery level of Zuno is below 20%. Switch to Power Saving Mode or charge immediately.")};
}

enum class UpdateState { Check, Download, UpdateNow };

// Finds the state from the label in any of the languages, since the label may still be in the
// previous one. A Korean download text misses the first loop, matches in the second and gives
// Download. Anything unknown counts as UpdateNow, so check and download labels must match these
// texts exactly.
UpdateState updateStateOf(const QString& buttonText)
{
    for (const QString& name : trayLanguages) {
        if (trayMenuTextsFor(name).checkUpdate == buttonText)
            return UpdateState::Check;
    }
    for (const QString& name : trayLanguages) {
        if (trayMenuTextsFor(name).downloadUpdate == buttonText)
            return UpdateState::Download;
    }
    return UpdateState::UpdateNow;
}

QString stateText(UpdateState state, const TrayMenuTexts& texts)
{
    switch (state) {
    case UpdateState::Check:
        return texts.checkUpdate;
    case UpdateState::Download:
        return texts.downloadUpdate;
    case UpdateState::UpdateNow:
        break;
    }
    return texts.updateNow;
}

// The plain icon with the badge in its lower right quarter.
QIcon badgeIcon()
{
    const QPixmap plain(plainIconPath);
    QPixmap result(plain.size());
    // A new pixmap starts with undefined content, which would show in the icon's transparent
    // parts.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, plain);
    // For a 64 x 64 icon the badge is scaled to 32 x 32 and drawn at (32, 32).
    const int halfWidth = plain.width() / 2;
    const int halfHeight = plain.height() / 2;
    // A badge file that cannot be loaded gives a null pixmap, and the result is the plain icon
    // alone.
    const QPixmap badge = QPixmap(badgePath).scaled(halfWidth, halfHeight, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    painter.drawPixmap(halfWidth, halfHeight, badge);
    painter.end();
    return QIcon(result);
}

} // namespace

TrayIconController::TrayIconController(QQmlApplicationEngine* engine, ApplicationUpdateClient* updates)
    : engine(engine)
    // The start-up language until the first switch, so that the balloon
    // speaks the language of the menu from the start.
    , language(trayLanguageFor(startupLanguage))
    , updates(updates)
{
    trayIcon = new QSystemTrayIcon(QIcon(plainIconPath), this);
    // Only a warning: Qt adds the icon by itself if a tray appears later.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qWarning() << "System tray is not available on this platform.";
    trayIcon->setToolTip(tooltipText);
    trayIcon->show();

    buildMenu();

    if (updates) {
        connect(updates, &ApplicationUpdateClient::appUpdateResult, this,
                &TrayIconController::handleAppUpdateResult);
        connect(updates, &ApplicationUpdateClient::appDownLoadResult, this,
                &TrayIconController::handleAppDownLoadResult);
    }
    connect(trayIcon, &QSystemTrayIcon::activated, this, &TrayIconController::iconActivated);
    if (updates) {
        // Slots run in the order of connection, so the request goes out before the window is
        // shown. Without a client the click still shows the window.
        connect(updateAction.get(), &QAction::triggered, updates,
                &ApplicationUpdateClient::appUpdateRequestThread);
    }
    connect(updateAction.get(), &QAction::triggered, this, &TrayIconController::showWin);
    connect(quitAction.get(), &QAction::triggered, this, &TrayIconController::exitApp);

    menuLeaveTimer = new QTimer(this);
    connect(menuLeaveTimer, &QTimer::timeout, this, &TrayIconController::hideMenuIfLeft);
    // The position at opening is the reference for the first tick, so a pointer still resting on
    // the icon does not close the menu at once.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        lastCursorPos = QCursor::pos();
        menuLeaveTimer->start(vorn::timing::scaled(vorn::core::timing::trayMenuLeaveIntervalMs));
    });
    connect(menu, &QMenu::aboutToHide, menuLeaveTimer, &QTimer::stop);

    hovered = false;
    hoverTimer = new QTimer(this);
    connect(hoverTimer, &QTimer::timeout, this, &TrayIconController::updateTooltip);
    hoverTimer->start(vorn::timing::scaled(vorn::core::timing::trayHoverIntervalMs));
    // Starts empty to match hovered; updateTooltip sets the text when the pointer arrives.
    trayIcon->setToolTip(QString());
}

TrayIconController::~TrayIconController()
{
    hoverTimer->stop();
    menuLeaveTimer->stop();
    // The icon only refers to its menu; nothing else would release it.
    delete menu.data();
}

void TrayIconController::buildMenu()
{
    menu = new QMenu();
    // These flags replace QMenu's own, the popup type among them; hideMenuIfLeft closes the menu
    // when the pointer goes elsewhere.
    menu->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    menu->setFixedSize(menuWidth, menuHeight);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(QLatin1String(menuStyle));

    auto* panel = new QWidget();
    panel->setStyleSheet(QLatin1String(panelStyle));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    layout->setSpacing(panelSpacing);

    // Neither action is added to the menu; the buttons trigger them, and the constructor connects
    // what they do.
    updateAction = std::make_unique<QAction>(checkUpdateText);
    quitAction = std::make_unique<QAction>(quitAppText);
    updateButton = new QPushButton(checkUpdateText);
    quitButton = new QPushButton(quitAppText);
    updateButton->setStyleSheet(QLatin1String(buttonStyle));
    quitButton->setStyleSheet(QLatin1String(buttonStyle));
    wireCheckClick();
    connect(quitButton, &QPushButton::clicked, quitAction.get(), &QAction::trigger);

    layout->addSpacing(buttonGap);
    layout->addWidget(updateButton);
    layout->addWidget(quitButton);
    layout->addSpacing(buttonGap);

    // The menu owns this action and the action owns the panel, so deleting the menu also frees the
    // panel and both buttons.
    auto* panelAction = new QWidgetAction(menu);
    panelAction->setDefaultWidget(panel);
    menu->addAction(panelAction);
    trayIcon->setContextMenu(menu);
    trayIcon->show();
}

void TrayIconController::wireCheckClick()
{
    // Drops whatever the click did before; otherwise one click could both check and announce, and
    // repeated results would stack up connections.
    disconnect(updateButton, &QPushButton::clicked, nullptr, nullptr);
    connect(updateButton, &QPushButton::clicked, updateAction.get(), &QAction::trigger);
}

void TrayIconController::wireAnnounceClick(void (ApplicationUpdateClient::*signal)(int))
{
    disconnect(updateButton, &QPushButton::clicked, nullptr, nullptr);
    connect(updateButton, &QPushButton::clicked, this, &TrayIconController::showWin);
    connect(updateButton, &QPushButton::clicked, this, &TrayIconController::normalToTray);
    // Runs after the two slots that bring the window up. The signal also reaches this object's own
    // handler, which sets the label and wires the button again in the middle of the click;
    // connections made during an emission are not called in it, so the announcement does not
    // repeat.
    connect(updateButton, &QPushButton::clicked, this, [this, signal] {
        if (updates)
            emit(updates->*signal)(0);
    });
}

void TrayIconController::showBadge()
{
    trayIcon->setIcon(badgeIcon());
}

void TrayIconController::handleAppUpdateResult(int result)
{
    // A click that announces comes back here with 0, so that value has to keep the button in its
    // download state. Values outside 0 to 3 change nothing.
    if (result == 0 || result == 2) {
        showBadge();
        updateButton->setText(downloadUpdateText);
        wireAnnounceClick(&ApplicationUpdateClient::appUpdateResult);
    } else if (result == 1 || result == 3) {
        trayIcon->setIcon(QIcon(plainIconPath));
        const QString checkText =
            language.isEmpty() ? checkUpdateText : trayMenuTextsFor(language).checkUpdate;
        updateButton->setText(checkText);
        updateAction->setText(checkText);
        // Back to checking: a click after "no update" starts a new check
        // rather than announcing the update that was found before.
        wireCheckClick();
    }
}

void TrayIconController::handleAppDownLoadResult(int result)
{
    // A failed download leaves icon, label and click alone, so the button still offers what it did
    // before.
    if (result != 0)
        return;
    showBadge();
    updateButton->setText(updateNowText);
    wireAnnounceClick(&ApplicationUpdateClient::appDownLoadResult);
}

void TrayIconController::updateTooltip()
{
    const bool inside = trayIcon->geometry().contains(QCursor::pos());
    // The tooltip is touched only on entering and leaving, not at each tick.
    if (inside && !hovered) {
        trayIcon->setToolTip(tooltipText);
        hovered = true;
    } else if (!inside && hovered) {
        trayIcon->setToolTip(QString());
        hovered = false;
    }
}

void TrayIconController::hideMenuIfLeft()
{
    const QPoint position = QCursor::pos();
    // Closes only after a movement: a pointer at rest outside leaves the menu up. If it went from
    // (900, 700) to (400, 300) since the last tick and the menu does not cover that point, the
    // menu is hidden.
    if (menu && position != lastCursorPos && !menu->geometry().contains(position) && menu->isVisible())
        menu->hide();
    lastCursorPos = position;
}

void TrayIconController::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is the plain click; Qt shows the context menu by itself.
    if (reason == QSystemTrayIcon::Trigger)
        normalToTray();
}

void TrayIconController::changeText(QString lang)
{
    language = trayLanguageFor(lang);
    const TrayMenuTexts texts = trayMenuTextsFor(language);
    quitButton->setText(texts.quitApp);
    // Reads the old label before it is overwritten, as nothing else records the state. The click
    // wiring stays, since only the language changes.
    const QString text = stateText(updateStateOf(updateButton->text()), texts);
    updateButton->setText(text);
    updateAction->setText(text);
    vorn::texts::applyTrayMenuTexts(language);
}

void TrayIconController::onShowZunoBetteryLow()
{
    const Balloon balloon = lowBatteryBalloonFor(language);
    trayIcon->setIcon(QIcon(plainIconPath));
    trayIcon->setToolTip(tooltipText);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qWarning().noquote() << "System tray is not available; message not shown:" << balloon.title;
    trayIcon->showMessage(balloon.title, balloon.message, QSystemTrayIcon::Information,
                          vorn::core::timing::trayBalloonDisplayMs);
}

void TrayIconController::showWin()
{
    emit showWindows();
}

void TrayIconController::minimizeToTray()
{
    // Minimises rather than hides. Without a root window nothing happens, here and in the next two
    // methods.
    if (QWindow* window = vorn::core::rootWindow(engine))
        window->showMinimized();
}

void TrayIconController::maximizeToTray()
{
    if (QWindow* window = vorn::core::rootWindow(engine))
        window->showMaximized();
}

void TrayIconController::normalToTray()
{
    if (QWindow* window = vorn::core::rootWindow(engine))
        window->showNormal();
}

void TrayIconController::exitApp()
{
    // Has to come before quit(): where quitting first asks the windows to close, FramelessWindow
    // refuses until allowClose(true), which a receiver of closeApp can still call at this point.
    emit closeApp();
    QCoreApplication::quit();
}
