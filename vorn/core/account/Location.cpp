/*
 * Finds the PC's position and reports it with host facts to the web service. A request creates its
 * own position source, whose answer is queued into the report step or, on an error, ends in the
 * log. The report step gathers the serial number, model and memory size, starts an address lookup
 * for the log, and posts the body, waiting in a nested event loop. Web access may be set after
 * construction; without it the report is dropped. Outcomes of the post go to the log, not to the
 * caller.
 */
#include "core/account/Location.h"

#include "core/account/HostReportFacts.h"
#include "core/account/LocationReport.h"
#include "core/base/QuitBegun.h"
#include "core/base/VornTiming.h"
#include "core/account/WebServiceAccess.h"
#include "geo/PositionSource.h"
#include "geo/ReverseGeocoding.h"
#include "programs/ProcessLauncher.h"
#include "timing/Timing.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtDebug>

namespace {

const QString reportPath = QStringLiteral("/app/info/host/update");
const QString defaultSerialText = QStringLiteral("Default string");
constexpr int successCode = 200;

// The stream is returned by value, so the caller's text joins the prefix and the line is written
// when the temporary ends with the caller's statement.
QDebug reportLog()
{
    return qDebug() << "<" << "Location::sendlocation" << ">";
}

QDebug reportWarning()
{
    return qWarning() << "<" << "Location::sendlocation" << ">";
}

// The source has given its one answer; it goes once the handler has run.
void release(QGeoPositionInfoSource* source)
{
    // Removes just the connections whose receiver is the source itself, which is why getlocation()
    // names the source as context of both handlers. A second answer then starts no second report.
    QObject::disconnect(source, nullptr, source, nullptr);
    source->deleteLater();
}

void logAddress(const vorn::geo::GeocodeAnswer& answer)
{
    qDebug() << "Analyzing Longitude and Latitude as National Positions";
    if (!answer.errorText.isEmpty())
        qWarning() << "Latitude and longitude analysis Error: " << answer.errorText;
    else if (!answer.addresses.isEmpty())
        qDebug() << "Location:" << answer.addresses.first();
}

void logReply(const QByteArray& body)
{
    // An empty body, as after a failed connection, goes on to the parser, which rejects it; the
    // log then shows this line and "Json Error!" for the one reply.
    if (body.isEmpty())
        reportLog() << "Server connection rejected!!";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        reportWarning() << "Json Error!";
        return;
    }
    if (!document.isObject()) {
        reportLog() << "json is not Object!";
        return;
    }
    const QJsonObject reply = document.object();
    if (!reply.contains(QLatin1String("code"))) {
        reportLog() << "Not contains code!";
        return;
    }
    // Anything but a whole number becomes 0: a reply with "code": "200" as text is logged as an
    // error with code 0.
    const int code = reply.value(QLatin1String("code")).toInt();
    if (code == successCode) {
        reportLog() << "Location update success!";
        return;
    }
    reportLog() << QStringLiteral("Update error!, error code: %1").arg(code);
    if (reply.contains(QLatin1String("msg")))
        reportWarning() << "Error message: " << reply.value(QLatin1String("msg")).toString();
}

} // namespace

Location* Location::instance()
{
    static Location* const one = new Location(&vorn::core::deviceHostReportFacts());
    return one;
}

Location::Location(vorn::core::HostReportFacts* host, vorn::core::WebServiceAccess* web,
                   QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_web(web)
{
}

// Null is accepted and makes postReport() drop reports until another object is set.
void Location::setWebServiceAccess(vorn::core::WebServiceAccess* web)
{
    m_web = web;
}

void Location::getlocation()
{
    // Owned here too: a source that never answers, or whose deletion is still
    // pending, goes with the Location.
    QGeoPositionInfoSource* source = vorn::geo::createPositionSource(this);
    qDebug() << "QGeoPositionInfoSource: " << source;
    // Without a source the call ends here, and sendQmlLocation is not emitted; the same holds when
    // the source reports an error.
    if (!source) {
        qDebug() << "Qt Positioning module not found";
        return;
    }
    qDebug() << "Timing acquisition position";
    connect(
        source, &QGeoPositionInfoSource::positionUpdated, source,
        [this, source](const QGeoPositionInfo& info) {
            release(source);
            // Copied out now, because the source and its answer may be gone when the queued step
            // runs.
            const double latitude = info.coordinate().latitude();
            const double longitude = info.coordinate().longitude();
            // A source may answer inside requestUpdate (a replayed file does);
            // the report waits with events flowing, which must not happen
            // inside the source's own call, nor delete it under its feet.
            QMetaObject::invokeMethod(
                this,
                [this, latitude, longitude] {
                    // Tells QML that a position was found, not that it was sent: the report starts
                    // only after this signal.
                    emit sendQmlLocation(true);
                    sendlocation(latitude, longitude);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    connect(
        source, &QGeoPositionInfoSource::errorOccurred, source,
        [source](QGeoPositionInfoSource::Error error) {
            release(source);
            qDebug() << error << "Error";
            qDebug() << "Get location failed!";
        },
        Qt::DirectConnection);
    // Comes after both connections, since an answer given inside this call would otherwise find no
    // handler.
    source->requestUpdate(vorn::timing::scaled(vorn::core::timing::locationUpdateTimeoutMs));
}

void Location::sendlocation(double latitude, double longitude)
{
    qDebug() << "Resolve Address...";
    vorn::core::LocationReportValues values;
    values.latitude = latitude;
    values.longitude = longitude;
    qDebug().noquote() << "Latitude:" << vorn::core::coordinateText(latitude);
    qDebug().noquote() << "Longitude:" << vorn::core::coordinateText(longitude);

    const QByteArray output = m_host->biosSerialNumberOutput();
    const QString text = QString::fromUtf8(output).trimmed();
    qDebug() << "Raw outputData new:" << output;
    qDebug() << "Formatted serialNumber new:" << text;
    // Output of white space alone, such as "\r\n", trims to nothing and ends the report before
    // anything is posted. Text from which no serial number can be taken does not stop it.
    if (text.isEmpty()) {
        qWarning() << "No serial number found new.";
        return;
    }
    values.serialNumber = vorn::core::serialNumberFromQueryText(text);
    if (values.serialNumber.isEmpty())
        qWarning() << "No valid serial number retrieved new.";
    // Sent as it is all the same: the service learns that the BIOS has none.
    if (values.serialNumber.isEmpty() || values.serialNumber == defaultSerialText)
        qDebug() << "No valid serial number retrieved new.";
    qDebug() << "Final extracted serial number new:" << values.serialNumber;

    // The provider belongs to this report: an address still pending when
    // the report is done is never logged.
    const std::unique_ptr<vorn::geo::GeocodingProvider> geocoding =
        vorn::geo::createGeocodingProvider(QStringLiteral("osm"));
    // The address goes to the log alone and the report does not wait for it. It can still arrive
    // while postReport() runs its event loop, as the provider lives until this function returns.
    geocoding->reverseGeocode(latitude, longitude, logAddress);

    values.productModel = m_host->productModel();
    values.memorySize = m_host->memorySize();
    postReport(vorn::core::locationReportBody(values));
}

void Location::postReport(const QByteArray& body)
{
    if (!m_web) {
        reportWarning() << "No web service connected; the report is not sent.";
        return;
    }
    // Its wait on this thread would hold up the steps at quit for as long as
    // the service takes: the quit ends only the waits that run when it comes.
    if (vorn::core::quitHasBegun()) {
        reportWarning() << "The program quits; the report is not sent.";
        return;
    }
    QNetworkAccessManager manager;
    // Also bounds the wait below: when the transfer stalls, the timeout aborts the reply, which
    // emits finished and ends the loop.
    manager.setTransferTimeout(
        vorn::timing::scaled(vorn::core::timing::locationReportTransferTimeoutMs));
    QNetworkRequest request(m_web->serviceUrl(reportPath));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/json;charset=UTF-8"));
    // Sent as it stands, with no scheme word in front; with an empty token the request goes out
    // without the header.
    const QString token = m_web->requestToken();
    if (!token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), token.toLatin1());

    QNetworkReply* reply = manager.post(request, body);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit the signal again, so entering the loop would
    // wait without end. Clicks and keys are held back until the loop ends, while timers and
    // network events still run and may call into this object.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The reply goes with its manager at the end of this call.
    logReply(reply->readAll());
}

void Location::openWindowsLoca()
{
    qDebug() << "openWindowsLocation Enter |";
    vorn::programs::launcher().startDetached(
        {QStringLiteral("control.exe"),
         {QStringLiteral("/name"), QStringLiteral("Microsoft.LocationAndOtherSensors")},
         {},
         {}});
    qDebug() << "openWindowsLocation Leave |";
}

// A count rather than a flag: two calls of setAllowQmlPostLocation() after a reading of 3 give 5,
// and nothing in this code lowers it.
int Location::getAllowQmlPostLocation()
{
    return restoreCount;
}

void Location::setAllowQmlPostLocation()
{
    restoreCount += 1;
}
