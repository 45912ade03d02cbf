#pragma once
// The product-information tests: a web client against the stand-in service
// in an installation with its picture folders, the start-up language
// "Armenian" (the English texts), and what a worker announces, in order,
// with the time it did so.

#include "WebClientFixture.h"

#include "timing/Timing.h"

#include <QObject>
#include <QStringList>

#include <cstdint>

namespace vorn::test {

class ProductInfoFixture : public WebClientFixture {
protected:
    void SetUp() override;

    // Records a worker's signal as name (and its argument).
    template <typename Worker, typename... Args>
    void watch(Worker* worker, void (Worker::*signal)(Args...), const char* name)
    {
        QObject::connect(worker, signal, [this, name](Args... args) {
            QStringList parts{QString::fromLatin1(name)};
            ((parts << QString(args)), ...);
            announced << parts.join(u' ');
            announcedAtMs << vorn::timing::nowMs();
        });
    }

    // The milliseconds between the announcement at index and the one before.
    std::int64_t gapBefore(int index) const { return announcedAtMs.at(index) - announcedAtMs.at(index - 1); }

    QStringList announced;
    QList<std::int64_t> announcedAtMs;
};

} // namespace vorn::test
