#pragma once
// The downloads that the application's quit ends, so that no transfer holds
// up the program's end (its thread pool is waited for): a download registers
// its reply while it runs; the quit aborts every one registered then, and any
// registered later at once. Any thread.

class QNetworkReply;

namespace vorn::web {

class DownloadAtQuit {
public:
    // The line, when given, is logged as the quit aborts this download.
    DownloadAtQuit(QNetworkReply* reply, const char* quitLine);
    ~DownloadAtQuit();
    DownloadAtQuit(const DownloadAtQuit&) = delete;
    DownloadAtQuit& operator=(const DownloadAtQuit&) = delete;

private:
    QNetworkReply* m_reply;
};

} // namespace vorn::web
