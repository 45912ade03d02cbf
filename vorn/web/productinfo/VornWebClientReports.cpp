// What the PC reports to the service, or asks it: the user's feedback, the
// warranty time, and the activation report (user mode only).

#include "web/VornWebClient.h"

#include "web/frame/LanguageCodes.h"
#include "web/frame/Envelope.h"
#include "web/frame/RequestFrame.h"
#include "web/updates/UpdateCheckPeers.h"

#include "core/base/StartupValues.h"
#include "texts/SharedTexts.h"

#include <QDate>
#include <QDebug>

namespace {

// The reply bytes, or empty after the warning.
QByteArray reportExchange(const QString& path, const QJsonObject& body, const QString& errorLine, bool withErrorText)
{
    const vorn::web::WebReply reply = vorn::web::postJson(path, body);
    // An ok reply with an empty body and a failed post both come back as empty bytes; only the
    // failed one leaves a warning.
    if (reply.ok)
        return reply.body;
    // Only the feedback call adds the reply's error text; the warranty and activation calls log
    // their fixed line alone.
    qWarning().noquote() << errorLine + (withErrorText ? reply.errorText : QString());
    return {};
}

// Turns the date at the front of the text from dashes to slashes. Only the first ten characters
// are parsed, so a time of day behind them is dropped. A text that is no real date, such as one
// with month 13, gives an empty string.
QString endDate(const QString& warrantyTime)
{
    const QDate date = QDate::fromString(warrantyTime.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

} // namespace

// Hands runRequest three steps: the exchange, the check that turns the reply into 0 or -1, and the
// step that acts on this number. The warranty and activation requests below are built the same
// way.
void VornWebClient::addFeedbackInformationRequestThread(QString email, QString content)
{
    qDebug() << "User_Login: Begin to add feedback information.|";
    vorn::web::runRequest(
        this,
        [this, email, content] {
            qDebug() << "User_Login: Request add feedback information Enter|";
            // The lambda holds its own copies of email and content, so it does not depend on the
            // caller's arguments; the serial number is read only now, when the body is built.
            const QJsonObject body{{QStringLiteral("terminalUserEmail"), email},
                                   {QStringLiteral("content"), content},
                                   {QStringLiteral("snCode"), updatePeers.serialNumber()}};
            qDebug() << "User_Login: request json is " << body;
            return reportExchange(QStringLiteral("/feedback/add"), body, QStringLiteral("User_Login: Error:"), true);
        },
        [](const QByteArray& bytes) {
            vorn::web::EnvelopeLog log = vorn::web::topicLog("User_Login: ");
            log.logObject = true;
            log.commaInSearchError = false;
            log.codeLine = "code: )";
            if (!vorn::web::checkEnvelope(bytes, log))
                return -1;
            qDebug() << "User_Login: add feedback information successed.";
            return 0;
        },
        [this](int result) {
            // Any result but 0 counts as a failure, so this step emits exactly one of the two
            // signals.
            if (result == 0) {
                qDebug() << "User_Login: add feedback information successed.";
                emit userAddFeedbackInformationSuccess();
            } else {
                qDebug() << "User_Login: add feedback information failed.";
                emit userAddFeedbackInformationFailed();
            }
        });
}

// Asks for the warranty of this PC by model and serial number. The values leave by signal in the
// second step and the last step only logs, so a refused reply is seen in the log and sends no
// signal.
void VornWebClient::warrantyTimeRequestThread()
{
    vorn::web::runRequest(
        this,
        [this] {
            qDebug() << "WarrantyTime_test: Request warranty time Enter|";
            const QJsonObject body{{QStringLiteral("productModel"), updatePeers.productModel()},
                                   {QStringLiteral("snCode"), updatePeers.serialNumber()}};
            qDebug() << "WarrantyTime_test: Warranty time request json is " << body;
            return reportExchange(QStringLiteral("/host/warranty/time/search"), body,
                                  QStringLiteral("WarrantyTime_test: Error: server error"), false);
        },
        // Its two signals go out from here, on the pool thread.
        [this](const QByteArray& bytes) {
            const std::optional<QJsonObject> reply =
                vorn::web::checkEnvelope(bytes, vorn::web::topicLog("WarrantyTime_test: "));
            if (!reply)
                return -1;
            // A reply without "data" still counts as a success, but neither signal goes out. A
            // "data" that is not an object is read as an empty one, and then both signals carry
            // empty strings.
            if (reply->contains(QLatin1String("data"))) {
                const QJsonObject data = reply->value(QLatin1String("data")).toObject();
                qDebug() << "WarrantyTime_test: obj1 is " << data;
                // The periods count only when they come as JSON strings; toString turns a number
                // such as 24 into an empty string.
                const QString remaining = data.value(QLatin1String("remainingWarrantyPeriod")).toString();
                const QString total = data.value(QLatin1String("totalWarrantyPeriod")).toString();
                const QString warrantyTime = data.value(QLatin1String("warrantyTime")).toString();
                // The end date travels with the total in the second signal; the text it comes from
                // is only logged.
                const QString end = endDate(warrantyTime);
                qDebug() << "WarrantyTime_test: m_requestWarrantyTimeResult for remainingWarrantyPeriod is "
                         << remaining;
                qDebug() << "WarrantyTime_test: m_totalWarrantyPeriod for remainingWarrantyPeriod is " << total;
                qDebug() << "WarrantyTime_test: m_warrantyTime for remainingWarrantyPeriod is " << warrantyTime;
                qDebug() << "WarrantyTime_test: m_warrantyTimeEnd for remainingWarrantyPeriod is " << end;
                emit warrantyTimeSignal(remaining);
                emit warrantyTimeTotalSignal(total, end);
            }
            qDebug() << "WarrantyTime_test: Request warranty time from server successed.";
            return 0;
        },
        [](int result) {
            qDebug() << (result == 0 ? "WarrantyTime_test: Request warranty time successed."
                                     : "WarrantyTime_test: Request warranty time failed.");
        });
}

// The mode is checked only here; a direct call of sendActivationInformationThread sends the report
// in any mode.
void VornWebClient::sendActivationInformation()
{
    if (userMode)
        sendActivationInformationThread();
}

// Sends one report per call. Nothing here remembers an earlier one, so a second call reports
// again, and the outcome goes to the log without a signal.
void VornWebClient::sendActivationInformationThread()
{
    vorn::web::runRequest(
        this,
        [this] {
            qDebug() << "Activation_test: Send activation information Enter|";
            // The body is built when this step runs, so it holds the values of that moment; the
            // language passes through reportLanguage before it is sent.
            const QJsonObject body{{QStringLiteral("productName"), updatePeers.productName()},
                                   {QStringLiteral("productModel"), updatePeers.productModel()},
                                   {QStringLiteral("snCode"), updatePeers.serialNumber()},
                                   {QStringLiteral("cpu"), updatePeers.processor()},
                                   {QStringLiteral("hardDisk"), updatePeers.physicalDrivesSize()},
                                   {QStringLiteral("country"), updatePeers.country()},
                                   {QStringLiteral("language"), vorn::web::reportLanguage(startupLanguage)}};
            qDebug() << "Activation_test: Activation information is " << body;
            return reportExchange(QStringLiteral("/host/activate"), body,
                                  QStringLiteral("Activation_test: Error: server error"), false);
        },
        [](const QByteArray& bytes) {
            vorn::web::EnvelopeLog log = vorn::web::topicLog("Activation_test: ");
            log.codeLine = nullptr;
            if (!vorn::web::checkEnvelope(bytes, log))
                return -1;
            qDebug() << "Activation_test: Send activation information to server for update successed.";
            return 0;
        },
        [](int result) {
            qDebug() << (result == 0 ? "Activation_test: Send activation information to server successed."
                                     : "Activation_test: Send activation information to server failed.");
        });
}
