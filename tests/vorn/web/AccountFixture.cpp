#include "AccountFixture.h"

#include "web/RequestBodies.h"

#include "support/EventWaits.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QThreadPool>
#include <QUrl>

namespace vorn::test {

void AccountFixture::SetUp()
{
    WebClientFixture::SetUp();
    log = std::make_unique<LogCapture>();
    const QMetaObject* meta = client->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().startsWith("user"))
            m_spies.push_back({QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(client.get(), method)});
    }
}

void AccountFixture::TearDown()
{
    // Requests still in flight end before the log is read.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    m_spies.clear();
    const QStringList lines = log->lines();
    for (const QString& text : std::as_const(m_secrets)) {
        // Also as a form body carries it; a code only as a number of its own,
        // not as four digits of a phone number or a size.
        const QRegularExpression secret((QStringLiteral("(?<![0-9])") + QRegularExpression::escape(text) +
                                         QStringLiteral("(?![0-9])")));
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(secret) || QUrl::fromPercentEncoding(line.toUtf8()).contains(secret))
                << "a secret in the log: " << line.toStdString();
    }
    log.reset();
    WebClientFixture::TearDown();
}

bool AccountFixture::waitForLine(const QString& line)
{
    // A reader on the pool may write the handler's line too: the handler has
    // run once the pool is idle and what it posted has been delivered.
    const bool seen = waitUntil([&] {
        return log->lines().mid(m_mark).contains(line) && QThreadPool::globalInstance()->activeThreadCount() == 0;
    });
    QCoreApplication::processEvents();
    return seen;
}

QStringList AccountFixture::takeSignals()
{
    QStringList names;
    for (const auto& [name, spy] : m_spies) {
        if (!spy->isEmpty())
            names << name;
        spy->clear();
    }
    return names;
}

QStringList AccountFixture::answer(const std::function<void()>& request, const QString& handlerLine)
{
    m_mark = log->lines().size();
    takeSignals();
    request();
    EXPECT_TRUE(waitForLine(handlerLine)) << "no line " << handlerLine.toStdString();
    return takeSignals();
}

void AccountFixture::expectAnswers(const QString& path, const std::vector<ReplyCase>& cases,
                                   const std::function<void()>& request)
{
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim->script("POST", path, c.reply);
        EXPECT_EQ(answer(request, c.handlerLine), c.answer);
        for (const QString& line : c.lines)
            EXPECT_TRUE(log->hasLine(line)) << line.toStdString();
    }
}

QJsonObject AccountFixture::lastForm(const QString& path) const
{
    const auto requests = received(path);
    return requests.isEmpty() ? QJsonObject() : vorn::websim::formDataObject(requests.last().body);
}

QJsonObject AccountFixture::lastJson(const QString& path) const
{
    const auto requests = received(path);
    return requests.isEmpty() ? QJsonObject() : vorn::websim::jsonObject(requests.last().body);
}

} // namespace vorn::test
