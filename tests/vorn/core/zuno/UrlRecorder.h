#pragma once
// Takes the desktop's opening of local files and folders while it lives, so
// that a test sees what would have been opened and nothing is.

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace vorn::test {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QStringList opened;

public slots:
    void open(const QUrl& url);
};

} // namespace vorn::test
