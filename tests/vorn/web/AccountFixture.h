#pragma once
// Account-request tests: the web client against the stand-in web service,
// with every account signal recorded and the log captured. Each test names the
// passwords and codes it uses; no log line of the test may hold one.

#include "WebClientFixture.h"

#include "web/ScriptedReply.h"

#include "support/LogCapture.h"
#include "support/QtPrinters.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorn::test {

// A reply the service is made to give, and how the client answers it.
struct ReplyCase {
    const char* name;
    vorn::websim::ScriptedReply reply;
    QString handlerLine;
    QStringList answer;
    // Further lines the reading writes.
    QStringList lines = {};
};

class AccountFixture : public WebClientFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Waits for the result handler's line (every handler writes one) among
    // the lines since the last request that answer() ran.
    bool waitForLine(const QString& line);
    // The account signals emitted since the last call, in their order of
    // declaration, each once.
    QStringList takeSignals();
    // Runs a request and returns the signals that answered it, once the
    // handler's line is there.
    QStringList answer(const std::function<void()>& request, const QString& handlerLine);

    // Each case in turn: its reply scripted on the path, the request run,
    // its answer and lines checked.
    void expectAnswers(const QString& path, const std::vector<ReplyCase>& cases,
                       const std::function<void()>& request);

    // What the last request to a path carried: the form's "data" object, or
    // the JSON body.
    QJsonObject lastForm(const QString& path) const;
    QJsonObject lastJson(const QString& path) const;

    // Marks texts that must never reach the log.
    void secret(const QString& text) { m_secrets.append(text); }

    std::unique_ptr<LogCapture> log;

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
    QStringList m_secrets;
    qsizetype m_mark = 0;
};

} // namespace vorn::test
