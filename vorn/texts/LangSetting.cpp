/*
 * Passes the parent on; the text members need no initialiser.
 */
#include "LangSetting.h"

LangSetting::LangSetting(QObject* parent)
    : QObject(parent)
{
}
