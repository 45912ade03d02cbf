#pragma once
// What the stand-in service's tests share: the sample fixture, fixtures of
// their own in a temporary folder, and signing in over a raw connection.

#include "RawHttpClient.h"

#include <QJsonObject>
#include <QTemporaryDir>

namespace vorn::websim {
class WebSim;
}

namespace vorn::websim::test {

QString sampleFixture();

// A fixture folder of the test's own, starting as a copy of the sample.
class TempFixture {
public:
    TempFixture();
    QString path() const { return m_dir.path(); }
    void writeDocument(const QString& name, const QJsonObject& document) const;
    void writeFile(const QString& relative, const QByteArray& content) const;

private:
    QTemporaryDir m_dir;
};

// Signs in on the connection and returns the token ("" when refused).
QByteArray signIn(RawHttpClient& client, const WebSim& sim);

// A request with the token in its "Authorization" header and a JSON body.
QByteArray authorizedJson(const QByteArray& path, const QByteArray& token, const QJsonObject& body);

} // namespace vorn::websim::test
