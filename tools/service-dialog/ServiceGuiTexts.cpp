/*
 * Holds the dialog texts in one function per language, and textsFor picks among them. Each
 * function fills a fresh ServiceGuiTexts and returns it by value, so callers share no state and
 * may change their copy, as textsFor itself does for Armenian. The texts are compiled in, so no
 * translation file has to be found at run time.
 */
#include "ServiceGuiTexts.h"

namespace {

// The literals hold characters outside ASCII, so the compiler must read this file as UTF-8;
// otherwise the texts come out garbled.
ServiceGuiTexts chineseTexts()
{
    // Every field starts as an empty string. One left unset compiles without complaint and shows
    // as a blank label or button, so a field added to the struct has to be set in all four
    // functions.
    ServiceGuiTexts t;
    // The line break splits the heading at a chosen place; the label would otherwise wrap it
    // wherever the width runs out.
    t.question = QStringLiteral("确认要断开\n与 Vorn Graphics 的连接吗？");
    t.questionDetail = QStringLiteral("断开 Vorn Graphics 连接后，如需再度使用，请重新连接。");
    t.driverMissingHeading = QStringLiteral("显卡驱动缺失");
    t.driverMissingDetail = QStringLiteral("Vorn Graphics 已连接，但未检测到显卡驱动，请前往 Vorn APP 升级驱动。若已安装驱动，请保持 Vorn Graphics 连接，并重启设备以加载驱动。");
    t.connectionFaultHeading = QStringLiteral("显卡连接异常");
    // Chinese and Japanese word this detail separately from the missing driver's, so a change to
    // one has to be weighed for the other.
    t.connectionFaultDetail = QStringLiteral("连接了 Vorn Graphics，但系统未加载显卡驱动，请打开 Vorn APP 升级驱动！如已经安装过显卡驱动，请保持显卡坞连接并重启电脑来加载驱动程序。");
    t.disconnectFailedHeading = QStringLiteral("断开显卡连接失败");
    t.disconnectFailedDetail = QStringLiteral("Vorn Graphics 断开连接失败，请重试。");
    t.driverFaultHeading = QStringLiteral("显卡驱动异常");
    t.driverFaultDetail = QStringLiteral("Vorn Graphics 显卡驱动状态异常，请前往 Vorn App 安装显卡驱动补丁。");
    t.yes = QStringLiteral("是");
    t.no = QStringLiteral("否");
    t.ok = QStringLiteral("确定");
    return t;
}

ServiceGuiTexts koreanTexts()
{
    ServiceGuiTexts t;
    t.question = QStringLiteral("Vorn Graphics의 연결을 해제할까요?");
    t.questionDetail = QStringLiteral("Vorn Graphics의 연결을 해제한 이후, 다시 이용하셔야 할 경우 연결을 해주시기 바랍니다.");
    t.driverMissingHeading = QStringLiteral("그래픽 카드 드라이버가 인식되지 않음");
    t.driverMissingDetail = QStringLiteral("Vorn Graphics가 연결되었지만 그래픽 카드 드라이버가 인식되지 않았습니다. Vorn App으로 이동하여 드라이버를 업데이트하세요. 이미 설치되어 있는 경우 Vorn Graphics를 연결한 상태로 두고 기기를 다시 시작하여 드라이버를 로드하세요.");
    t.connectionFaultHeading = QStringLiteral("비정상적인 그래픽 카드 연결");
    // Copies the text assigned above. The order matters: placed before that assignment, this would
    // copy an empty string.
    t.connectionFaultDetail = t.driverMissingDetail;
    t.disconnectFailedHeading = QStringLiteral("그래픽 카드 연결 해제에 실패하였습니다.");
    t.disconnectFailedDetail = QStringLiteral("Vorn Graphics 연결 해제에 실패하였습니다. 다시 시도해주세요.");
    t.driverFaultHeading = QStringLiteral("비정상적인 그래픽 카드 드라이버");
    t.driverFaultDetail = QStringLiteral("그래픽 카드 드라이버의 상태가 비정상적입니다. Vorn 앱으로 이동하여 그래픽 카드 드라이버 패치를 설치하세요.");
    t.yes = QStringLiteral("예");
    t.no = QStringLiteral("아니요");
    t.ok = QStringLiteral("확인");
    return t;
}

ServiceGuiTexts japaneseTexts()
{
    ServiceGuiTexts t;
    t.question = QStringLiteral("とVorn Graphicsとの接続を解除してもよろしいですか？");
    t.questionDetail = QStringLiteral("Vorn Graphics との接続を切断した後、もう一度使用する場合は再接続してください。");
    t.driverMissingHeading = QStringLiteral("グラフィックス カードのドライバがありません");
    t.driverMissingDetail = QStringLiteral("Vorn Graphics は接続されていますが、グラフィックカードのドライバが検出されません。Vorn APPでドライバをアップグレードしてください。ドライバがすでにインストールされている場合は、Vorn Graphics を接続し たまま、デバイスを再起動してドライバをロードしてください。");
    t.connectionFaultHeading = QStringLiteral("グラフィックカードの接続異常");
    t.connectionFaultDetail = QStringLiteral("Vorn Graphics は接続されたが、グラフィックカードのドライバが検出されない。Vorn APPでドライバを更新するドライバが既にインストールされた場合は、Vorn Graphics を接続したまま、デバイスを再起動してドライバをロードする。");
    t.disconnectFailedHeading = QStringLiteral("グラフィックスカードの接続に失敗しました");
    t.disconnectFailedDetail = QStringLiteral("Vorn Graphicsの接続に失敗しました、もう一度お試しください。");
    t.driverFaultHeading = QStringLiteral("グラフィックスカードドライバの異常");
    t.driverFaultDetail = QStringLiteral("Vorn Graphics グラフィックスカードドライバの状態が異常です。Vorn Appに進んでグラフィックスカードドライバパッチをインストールしてください。");
    t.yes = QStringLiteral("はい");
    t.no = QStringLiteral("いいえ");
    t.ok = QStringLiteral("確定");
    return t;
}

ServiceGuiTexts englishTexts()
{
    ServiceGuiTexts t;
    t.question = QStringLiteral("Do you want to disconnect \n Vorn Graphics?");
    t.questionDetail = QStringLiteral("After disconnecting Vorn Graphics, if you need to use it again, please reconnect.");
    t.driverMissingHeading = QStringLiteral("Graphics Card Driver Missing");
    // Detail texts wrap inside a label of 280 by 100 pixels that does not grow, so check how a
    // longer wording fits before extending one.
    t.driverMissingDetail = QStringLiteral("Vorn Graphics is connected, but no graphics card driver was detected. Please go to the Vorn APP to update the driver. If already installed, keep Vorn Graphics connected and restart your device to load the driver.");
    t.connectionFaultHeading = QStringLiteral("Abnormal Graphics Card Connection");
    // Shared as in Korean: a new wording for the missing driver changes the connection fault's
    // detail as well.
    t.connectionFaultDetail = t.driverMissingDetail;
    t.disconnectFailedHeading = QStringLiteral("Failed to Disconnect Graphics Card");
    t.disconnectFailedDetail = QStringLiteral("Disconnection of Vorn Graphics failed, please retry.");
    t.driverFaultHeading = QStringLiteral("Graphics Card Driver Abnormal");
    t.driverFaultDetail = QStringLiteral("The status of the graphics card driver is abnormal. Please go to the Vorn App to install a patch for the graphics card driver.");
    t.yes = QStringLiteral("Yes");
    t.no = QStringLiteral("No");
    t.ok = QStringLiteral("OK");
    return t;
}

} // namespace

ServiceGuiTexts textsFor(QLocale::Language language)
{
    // Only the language counts, not script or territory: Simplified and Traditional Chinese
    // systems both get the same Chinese texts.
    switch (language) {
    case QLocale::Chinese:
        return chineseTexts();
    case QLocale::Korean:
        return koreanTexts();
    case QLocale::Japanese:
        return japaneseTexts();
    // Leaves the switch rather than returning, so that the English texts can still be adjusted
    // below.
    default:
        break;
    }
    // Starts from the full English set, so Armenian differs in the question alone: the space after
    // the line break goes, and the second line begins directly with "Vorn". The other twelve
    // fields stay as they are.
    ServiceGuiTexts t = englishTexts();
    if (language == QLocale::Armenian)
        t.question = QStringLiteral("Do you want to disconnect \nVorn Graphics?");
    return t;
}

