/*
 * Defines the process-wide texts and switches the four tray ones by language. The lookup touches
 * no global; applyTrayMenuTexts copies its result into them and sends no signal, so a display
 * changes only when its texts are read again.
 */
#include "SharedTexts.h"

QString startupLanguage;
int startupButtonWidth = 0;

QString checkUpdateText;
QString downloadUpdateText;
QString updateNowText;
QString quitAppText;

QString dockConnectedText;
QString graphicsConnectedText;

namespace vorn::texts {

TrayMenuTexts trayMenuTextsFor(const QString& language)
{
    // Each braced list follows the field order of TrayMenuTexts: check, download, update now,
    // quit. All four are QString, so a swapped pair would compile and label the wrong entry.
    if (language == QLatin1String("Chinese"))
        return {QStringLiteral("检查更新"), QStringLiteral("下载更新"), QStringLiteral("立即更新"),
                QStringLiteral("退出应用")};
    if (language == QLatin1String("Korean"))
        return {QStringLiteral("업데이트 확인"), QStringLiteral("업데이트 다운로드"),
                QStringLiteral("지금 업데이트 하기"), QStringLiteral("Vorn App 종료")};
    if (language == QLatin1String("Japanese"))
        return {QStringLiteral("更新を確認"), QStringLiteral("ｱｯﾌﾟﾃﾞｰﾄのﾀﾞｳﾝﾛｰﾄﾞ"),
                QStringLiteral("今すぐ更新します"), QStringLiteral("App終了")};
    return {QStringLiteral("Check for updates"), QStringLiteral("Download updates"),
            QStringLiteral("Update now"), QStringLiteral("Quit Vorn App")};
}

void applyTrayMenuTexts(const QString& language)
{
    const TrayMenuTexts texts = trayMenuTextsFor(language);
    checkUpdateText = texts.checkUpdate;
    downloadUpdateText = texts.downloadUpdate;
    updateNowText = texts.updateNow;
    quitAppText = texts.quitApp;
}

} // namespace vorn::texts
