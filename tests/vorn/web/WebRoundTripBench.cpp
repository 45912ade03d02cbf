// Measures, side by side in one run against the stand-in web service on
// loopback, the round trip of one JSON request of the web client (its token
// exchange included, each on a network access manager of its own) beside a
// bare GET of an empty resource, on a new manager and on a kept one.
// Prints the median and the range in milliseconds for each. Not a test.

#include "web/frame/WebExchange.h"

#include "web/ScriptedReply.h"
#include "web/WebSim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void getEmpty(QNetworkAccessManager& manager, const QUrl& url)
{
    QNetworkReply* reply = manager.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    reply->deleteLater();
}

struct Series {
    const char* name;
    std::function<void()> run;
    QList<double> ms;
};

void print(Series& series)
{
    std::sort(series.ms.begin(), series.ms.end());
    const double median = series.ms.at(series.ms.size() / 2);
    std::printf("%-44s median %7.3f ms  range %7.3f .. %7.3f ms  (%lld rounds)\n", series.name, median,
                series.ms.first(), series.ms.last(), static_cast<long long>(series.ms.size()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    vorn::websim::WebSim sim(QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE));
    if (!sim.start()) {
        std::fprintf(stderr, "stand-in web service: %s\n", qPrintable(sim.errorString()));
        return 1;
    }
    qputenv("VORN_WEBSERVICEHOST", sim.host().toLatin1());
    qputenv("VORN_WEBSERVICEPORT", QByteArray::number(sim.port()));
    qputenv("VORN_WEBSERVICESCHEME", "http");
    qputenv("VORN_SERVICEACCOUNTNAME", sim.serviceAccountName().toUtf8());
    qputenv("VORN_SERVICEACCOUNTPASSWORD", sim.serviceAccountPassword().toUtf8());
    const QString emptyPath = QStringLiteral("/bench/empty");
    sim.script("GET", emptyPath, vorn::websim::ScriptedReply::raw({}));
    const QUrl emptyUrl(sim.baseUrl() + emptyPath);
    // The client's log lines would be measured too; they go nowhere here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const QJsonObject body{{QStringLiteral("appVersion"), QStringLiteral("1.60")},
                           {QStringLiteral("hostProductModel"), QStringLiteral("bench")}};
    QNetworkAccessManager kept;
    Series series[]{
        {"web client JSON request (with its token)",
         [&] { vorn::web::postJson(QStringLiteral("/app/upgrade/app/check"), body); }, {}},
        {"bare GET of an empty resource, new manager",
         [&] {
             QNetworkAccessManager manager;
             getEmpty(manager, emptyUrl);
         },
         {}},
        {"bare GET of an empty resource, kept manager", [&] { getEmpty(kept, emptyUrl); }, {}},
    };
    // Interleaved, so that the machine's load falls on all alike.
    for (int round = 0; round < rounds; ++round) {
        for (Series& s : series) {
            QElapsedTimer clock;
            clock.start();
            s.run();
            s.ms << clock.nsecsElapsed() / 1e6;
            sim.clearReceived();
        }
    }
    for (Series& s : series)
        print(s);
    return 0;
}
