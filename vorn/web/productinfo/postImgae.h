#pragma once
// The product pictures: downloaded on the calling worker's thread into a
// folder of the installation, under the name the service gives in its
// Content-Disposition. Callable from several threads at once.

#include <QObject>
#include <QString>

class postImgae : public QObject {
    Q_OBJECT

public:
    static postImgae* instance();

    // filePath: "/function/Image/ProductImage/" or "/function/Image/RecommandImage/".
    // The saved picture's path below the application folder; empty when the
    // guid is no plain token or the download or the save failed.
    Q_INVOKABLE QString requestProductImage(QString filePath, QString guid);

private:
    postImgae() = default;
};
