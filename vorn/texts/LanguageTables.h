#pragma once
// The four filled text tables. Each constructor sets the object name to the
// class name and fills every key with its language's text.

#include "LangSetting.h"

class Chinese : public LangSetting
{
    Q_OBJECT
public:
    explicit Chinese(QObject* parent = nullptr);
};

class English : public LangSetting
{
    Q_OBJECT
public:
    explicit English(QObject* parent = nullptr);
};

class Japanese : public LangSetting
{
    Q_OBJECT
public:
    explicit Japanese(QObject* parent = nullptr);
};

class Korean : public LangSetting
{
    Q_OBJECT
public:
    explicit Korean(QObject* parent = nullptr);
};

namespace vorn::texts {

// The table of a language name: "Chinese", "Korean" and "Japanese" (exact,
// case-sensitive) have their own; any other name gets the English texts.
LangSetting* createLangSetting(const QString& language);

} // namespace vorn::texts
