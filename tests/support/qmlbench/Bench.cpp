#include "Bench.h"

#include "FakeCatalogue.h"
#include "RecordingObject.h"
#include "UrlRecorder.h"
#include "fakes/FakeAppInfo.h"
#include "texts/CountryCodes.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>

namespace vorn::qmlbench {

namespace {

// The values the start-up publishes, as a start in English on a PC that has
// reported nothing yet, with the shipped country table.
struct StartupValue {
    const char* name;
    QVariant value;
};

QList<StartupValue> startupValues(const QString& installationFolder)
{
    return {
        {"SCREEN_WIDTH", QStringLiteral("1100")},
        {"SCREEN_HEIGHT", QStringLiteral("700")},
        {"LANG", QStringLiteral("Armenian")},
        {"BTNWIDTH", 120},
        {"APPVER", QStringLiteral("V1.60")},
        {"ECVER", QString()},
        {"BIOSVER", QString()},
        {"MCUVER", QString()},
        {"FIRSTMODELLINK", QString()},
        {"fileSourcePath", installationFolder},
        {"ecPowerModeFirst", 0},
        {"initialLedStatus", 0},
        {"hasAppUpdateFirst", 0},
        {"hasDockConnect", 0},
        {"hasGpuConnect", 0},
        {"countryCodeJson", vorn::texts::countryCodeJson()},
    };
}

} // namespace

// The engine is the bench's parent and the bench is the recorder's, so Qt's ownership deletes
// both.
Bench::Bench(QQmlEngine* engine)
    : QObject(engine)
    , m_engine(engine)
    , m_urls(new UrlRecorder(this))
{
    m_engine->rootContext()->setContextProperty(QStringLiteral("bench"), this);
    reset();
}

Bench::~Bench() = default;

bool Bench::galleryMode() const
{
    return m_gallery.enabled();
}

QString Bench::installationFolder() const
{
    return m_installation.path();
}

void Bench::reset()
{
    // In front of the test library's handler, which it installs per file.
    m_logSpy.install();
    m_logSpy.clear();
    m_journal.clear();
    m_urls->clear();

    QQmlContext* root = m_engine->rootContext();
    for (const QPointer<QObject>& fake : std::as_const(m_fakes)) {
        if (fake)
            fake->deleteLater();
    }
    m_fakes.clear();
    for (const FakeEntry& entry : fakeCatalogue()) {
        RecordingObject* fake = entry.create(&m_journal, this);
        m_fakes.append(fake);
        root->setContextProperty(QString::fromLatin1(entry.contextName), fake);
    }
    // Looked up by its context name, so the catalogue must hold a FakeAppInfo under appInfo; the
    // connection and the language switch below depend on it.
    m_appInfo = qobject_cast<FakeAppInfo*>(root->contextProperty(QStringLiteral("appInfo")).value<QObject*>());
    connect(m_appInfo, &FakeAppInfo::langSettingChanged, this, &Bench::publishLangSetting);

    // The installation folder itself is kept across resets, so the published path stays the same
    // and files written there remain.
    for (const StartupValue& value : startupValues(m_installation.path()))
        root->setContextProperty(QString::fromLatin1(value.name), value.value);
    // Comes after the connection above, so that a change signalled here reaches
    // publishLangSetting().
    m_appInfo->useLanguage(QStringLiteral("Armenian"));
}

QStringList Bench::calls(const QString& prefix) const
{
    return m_journal.calls(prefix);
}

int Bench::count(const QString& call) const
{
    return m_journal.count(call);
}

QVariantList Bench::args(const QString& call, int index) const
{
    return m_journal.arguments(call, index);
}

void Bench::answer(const QString& call, const QVariant& value)
{
    m_journal.setAnswer(call, value);
}

void Bench::publish(const QString& name, const QVariant& value)
{
    // reset() restores only the names it sets itself; a different name published here stays in the
    // context.
    m_engine->rootContext()->setContextProperty(name, value);
}

void Bench::useLanguage(const QString& language)
{
    m_appInfo->useLanguage(language);
}

QStringList Bench::openedUrls() const
{
    return m_urls->urls();
}

void Bench::secret(const QString& text)
{
    m_logSpy.watch(text);
}

QStringList Bench::leaks() const
{
    return m_logSpy.leaks();
}

int Bench::logged(const QString& line) const
{
    return m_logSpy.count(line);
}

QString Bench::grab(QObject* target, const QString& name, int margin)
{
    return m_gallery.grab(target, name, margin);
}

bool Bench::writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // write() returns -1 on failure and 0 for empty text, so an empty file also counts as written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

bool Bench::makePicture(const QString& path, int width, int height, const QString& color)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(color));
    return picture.save(path);
}

void Bench::publishLangSetting()
{
    // Setting the name again makes QML bindings that use it evaluate anew with the current
    // setting.
    m_engine->rootContext()->setContextProperty(QStringLiteral("langSetting"), m_appInfo->getLangSetting());
}

} // namespace vorn::qmlbench
