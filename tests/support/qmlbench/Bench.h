#pragma once
// The bench as the tests see it (the root-context name "bench"): it publishes
// the stand-ins and the start-up values under the program's root-context
// names, lets a test script answers and read what was called, catches the
// addresses handed to the desktop, watches the log for secrets and grabs the
// gallery's pictures.

#include "Gallery.h"
#include "Journal.h"
#include "LogSpy.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

class QQmlEngine;
class FakeAppInfo;

namespace vorn::qmlbench {

class UrlRecorder;

class Bench : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool galleryMode READ galleryMode CONSTANT)
    Q_PROPERTY(QString installationFolder READ installationFolder CONSTANT)

public:
    explicit Bench(QQmlEngine* engine);
    ~Bench() override;

    bool galleryMode() const;
    QString installationFolder() const;

    // Fresh stand-ins, start-up values and text table; nothing recorded,
    // scripted or watched. Called before every test function.
    Q_INVOKABLE void reset();

    Q_INVOKABLE QStringList calls(const QString& prefix = {}) const;
    Q_INVOKABLE int count(const QString& call) const;
    Q_INVOKABLE QVariantList args(const QString& call, int index = -1) const;
    Q_INVOKABLE void answer(const QString& call, const QVariant& value);

    // Replaces a start-up value (SCREEN_WIDTH, LANG, FIRSTMODELLINK, ...)
    // until the next reset.
    Q_INVOKABLE void publish(const QString& name, const QVariant& value);
    // The text table of a language, switched to without a recorded call.
    Q_INVOKABLE void useLanguage(const QString& language);

    Q_INVOKABLE QStringList openedUrls() const;

    Q_INVOKABLE void secret(const QString& text);
    Q_INVOKABLE QStringList leaks() const;
    // How many times the line was written since the test began.
    Q_INVOKABLE int logged(const QString& line) const;

    Q_INVOKABLE QString grab(QObject* target, const QString& name, int margin = 0);

    // Files a test puts where the pages read them (pictures the web client
    // would have saved, settings of the installation), folders made as
    // needed; true when written. The picture is one colour, in the format
    // the file's ending names.
    Q_INVOKABLE bool writeFile(const QString& path, const QString& text);
    Q_INVOKABLE bool makePicture(const QString& path, int width, int height, const QString& color);

private:
    void publishLangSetting();

    QQmlEngine* m_engine;
    Journal m_journal;
    LogSpy m_logSpy;
    Gallery m_gallery;
    UrlRecorder* m_urls;
    QTemporaryDir m_installation;
    QList<QPointer<QObject>> m_fakes;
    FakeAppInfo* m_appInfo = nullptr;
};

} // namespace vorn::qmlbench
