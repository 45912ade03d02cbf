/*
 * Gives the tests a writable copy of the fixture and the raw requests to reach the service with.
 * TempFixture fills its temporary folder from the sample when constructed; later writes add or
 * replace files there and leave the sample as it was. signIn sends the login and extracts the
 * token, which authorizedJson then puts into the header of a later request.
 */
#include "WebSimTestSupport.h"

#include "web/WebSim.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace vorn::websim::test {

QString sampleFixture()
{
    return QStringLiteral(VORN_WEBSIM_SAMPLE_FIXTURE);
}

TempFixture::TempFixture()
{
    const QDir sample(sampleFixture());
    QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The path below the sample is kept, so a/b.json lands at a/b.json in the temporary
        // folder. Its parent is made first because QFile::copy creates no folders.
        const QString target = m_dir.filePath(sample.relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

void TempFixture::writeDocument(const QString& name, const QJsonObject& document) const
{
    writeFile(name + QStringLiteral(".json"), QJsonDocument(document).toJson());
}

void TempFixture::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString target = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(target).path());
    QFile file(target);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray signIn(RawHttpClient& client, const WebSim& sim)
{
    client.send(RawHttpClient::loginRequest(sim.serviceAccountName(), sim.serviceAccountPassword()));
    const std::optional<RawReply> reply = client.readReply();
    if (!reply)
        return {};
    // A body that is not JSON, or lacks either key, yields empty values along the way and ends as
    // an empty token, just as a missing reply does.
    const QJsonObject data = QJsonDocument::fromJson(reply->body).object().value(QStringLiteral("data")).toObject();
    return data.value(QStringLiteral("Authorization")).toString().toLatin1();
}

QByteArray authorizedJson(const QByteArray& path, const QByteArray& token, const QJsonObject& body)
{
    return RawHttpClient::request("POST", path, QJsonDocument(body).toJson(),
                                  {"Content-Type: application/json;charset=UTF-8", "Authorization: " + token});
}

} // namespace vorn::websim::test
