#pragma once
// Takes the addresses that the pages hand to the desktop (Qt.openUrlExternally)
// instead of opening a browser, so that tests read them.

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace vorn::qmlbench {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    explicit UrlRecorder(QObject* parent = nullptr);
    ~UrlRecorder() override;

    QStringList urls() const;
    void clear();

public slots:
    void openUrl(const QUrl& url);

private:
    QStringList m_urls;
};

} // namespace vorn::qmlbench
