#pragma once
// A download's body written to its file as it comes (the exchange's download
// branch), so that it never sits in memory whole: counted against the file's
// bound, which a length announced beyond it or a body growing beyond it
// breaks; the file is begun under its path when the body begins. A broken
// bound, a path refused, a file that cannot be begun or written, a body
// that is not the length it announced, and one that cannot be told whole
// (encoded, or ending with the connection without a length) give the
// transfer up. The network library holds little of the body at a time, so
// memory stays small however fast the sender and however slow the disk. The
// body of an HTTP error status is read and dropped: the reply fails by its
// status.

#include "web/frame/WebExchange.h"

#include <QMetaObject>

class QNetworkReply;

namespace vorn::web {

class DownloadStream {
public:
    DownloadStream(QNetworkReply* reply, DownloadFile& file);
    // The reply may outlive it: it is told nothing more.
    ~DownloadStream();
    DownloadStream(const DownloadStream&) = delete;
    DownloadStream& operator=(const DownloadStream&) = delete;

    // Once the reply has finished: the rest of the body written, and the
    // file of an empty body begun.
    void finish();
    bool givenUp() const { return m_givenUp; }
    // Given up for the bound.
    bool tooLarge() const { return m_tooLarge; }
    // Ended short of (or beyond) the length it announced.
    bool cut() const { return m_cut; }
    // Came encoded, or ended with the connection without a length.
    bool unchecked() const { return m_unchecked; }

private:
    void take();
    bool begin();
    void giveUp();

    QNetworkReply* m_reply;
    DownloadFile& m_file;
    QMetaObject::Connection m_announced;
    QMetaObject::Connection m_arrived;
    qint64 m_received = 0;
    bool m_begun = false;
    // The body is the file's, not an error status's.
    bool m_wanted = false;
    bool m_givenUp = false;
    bool m_tooLarge = false;
    bool m_cut = false;
    bool m_unchecked = false;
};

} // namespace vorn::web
