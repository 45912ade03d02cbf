#pragma once
// The exchanges that the application's quit ends, so that nothing of the
// network holds up the program's end (its thread pool is waited for, with no
// events for it any more): every exchange registers its reply while it runs;
// the quit aborts every one registered then, and any registered later at
// once, and from then on no exchange starts. Any thread.

class QNetworkReply;

namespace vorn::web {

// Whether the quit has begun, so that an exchange must not start. The line,
// when given, is logged then.
bool quitRefuses(const char* quitLine);

class ExchangeAtQuit {
public:
    // The line, when given, is logged as the quit aborts this exchange.
    ExchangeAtQuit(QNetworkReply* reply, const char* quitLine);
    ~ExchangeAtQuit();
    ExchangeAtQuit(const ExchangeAtQuit&) = delete;
    ExchangeAtQuit& operator=(const ExchangeAtQuit&) = delete;

private:
    QNetworkReply* m_reply;
};

} // namespace vorn::web
