#pragma once
// The update tool's state and its steps: the package name from "path.txt",
// the unpacking with 7-Zip, the copy over the installation and the removal of
// the extraction folder. Every path is relative to the working directory,
// which is the installation folder. Only the worker thread calls the steps.

#include <QObject>
#include <QString>

class AppUpdate : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~AppUpdate() override;

    // The first line of "./path.txt" into fileName; the file is emptied and
    // deleted. A name that is not a plain file name is refused.
    void readFileName();
    // Unpacks "./" + fileName into the tool's own extraction folder and, when
    // 7-Zip ended well, copies that folder over the installation. False when
    // the update failed: 7-Zip did not end well, or the copy did not.
    bool decompressUpdate();
    // Removes the extraction folder with everything in it.
    void deleteUpdateFile();

    QString fileName;
    // The extraction folder once an extraction has started: the tool's own
    // ".unpackedUpdate", never the package's stem, which may name an entry
    // of the installation ("Vorn.7z", "function.7z").
    QString tempFileName;

signals:
    void progressUpdated(int progress);

private:
    // Runs 7-Zip; true when it ended by itself with 0 within its time.
    bool extract();
};
