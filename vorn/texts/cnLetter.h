#pragma once
// Capital initials of a text that holds Chinese characters: the pinyin initial
// of each ideograph, Latin letters upper-cased, digits kept, all else dropped.
// Serves to index or sort Chinese names by initial.

#include <QObject>
#include <QStringList>

class cnLetter : public QObject
{
    Q_OBJECT
public:
    static cnLetter* instance();

public slots:
    QString cnToEL(const QString& cnstr);
    QString cnToFL(const QString& cnstr);

private:
    cnLetter();

    QStringList initials;
};
