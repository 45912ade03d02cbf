#pragma once
// The gallery run's grabs: pictures of windows and items saved as PNG into
// the folder named by VORN_QML_GALLERY, for review by eye. Without that
// variable nothing is grabbed.

#include <QString>

class QObject;

namespace vorn::qmlbench {

class Gallery {
public:
    Gallery();

    bool enabled() const;
    // Saves the window of target, cut to the item (with margin pixels around
    // it) when target is an item; returns the file written, or empty.
    QString grab(QObject* target, const QString& name, int margin) const;

private:
    QString m_folder;
};

} // namespace vorn::qmlbench
