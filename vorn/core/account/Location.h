#pragma once
// The PC's position, reported with its model number, BIOS serial number and
// memory size to the web service ("/app/info/host/update"); the count of
// main-window restores with which the pages pace their requests; and the
// system's location settings.

#include <QObject>

namespace vorn::core {
class HostReportFacts;
class WebServiceAccess;
}

class Location : public QObject {
    Q_OBJECT

public:
    // The one object of the program, over the device information; it sends
    // reports once the start-up has connected the web service.
    static Location* instance();

    // host and web are not owned; without web no report is sent.
    explicit Location(vorn::core::HostReportFacts* host, vorn::core::WebServiceAccess* web = nullptr,
                      QObject* parent = nullptr);

    void setWebServiceAccess(vorn::core::WebServiceAccess* web);

    // Builds and sends one report; waits for the answer while events flow.
    void sendlocation(double latitude, double longitude);

signals:
    void sendQmlLocation(bool isSend);

public slots:
    // One position request; its report follows when a position arrives.
    void getlocation();
    void openWindowsLoca();
    int getAllowQmlPostLocation();
    void setAllowQmlPostLocation();

private:
    void postReport(const QByteArray& body);

    int restoreCount = 0;
    vorn::core::HostReportFacts* m_host = nullptr;
    vorn::core::WebServiceAccess* m_web = nullptr;
};
