/*
 * Checks the texts of the four language tables: that no key is left empty, that texts used in
 * comparisons are exact and distinct, and that number markers can be filled. The tests create
 * fresh tables through table() and read them by key with text(), while textKeys() supplies the
 * keys for the checks that cover a whole table. A Column value links the parts, since it picks
 * both the factory in languages and the expected text in a row of exactTexts. A new language
 * therefore needs an entry in the same position in each of them.
 */
#include "TextKeys.h"
#include "texts/LanguageTables.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using vorn::test::text;
using vorn::test::textKeys;

namespace {

// Pairs a table's expected objectName() with a function that makes it, so that each test works on
// a table of its own.
struct Language {
    const char* name;
    std::function<LangSetting*()> create;
};

// In the order of the columns below.
const Language languages[] = {
    {"English", [] { return new English; }},
    {"Chinese", [] { return new Chinese; }},
    {"Japanese", [] { return new Japanese; }},
    {"Korean", [] { return new Korean; }},
};
// Used as an array index, so the order must match languages and the texts columns: ko is 3 and
// picks both new Korean and texts[3].
enum Column { en, zh, ja, ko };

// The caller owns the result; a table lasts as long as the returned pointer, even within one
// expression such as text(*table(ja), ...).
std::unique_ptr<LangSetting> table(Column column)
{
    return std::unique_ptr<LangSetting>(languages[column].create());
}

// Texts the pages compare with fixed strings (to tell the language, to choose a
// font, to map a button label or a drop-down entry back), so they must be exact.
struct ExactText {
    const char* key;
    // UTF-8 texts indexed by Column, so texts[ja] is the third one.
    const char* texts[4];
};
// Blanks and character widths count: "New " ends in a blank, and some Japanese rows use half-width
// katakana.
const ExactText exactTexts[] = {
    {"checkUpdate", {"Check for updates", "检查更新", "更新を確認", "업데이트 확인"}},
    {"loadDate", {"Data is loading. Please wait...", "数据加载中...", "ﾃﾞｰﾀを読み込み中です､お待ちください｡", "데이터 로딩 중..."}},
    {"verifyCodeError", {"Enter a valid verification code", "验证码错误", "検証コードエラー", "올바른 인증 코드를 입력해주세요."}},
    {"forgetPass", {"Forgot Password", "忘记密码", "パスワードを忘れた場合", "비밀번호를 잊어버렸어요"}},
    {"chinese", {"Chinese", "中文", "中国語", "중국어"}},
    {"english", {"English", "英语", "英語", "영어"}},
    {"japenese", {"Japanese", "日语", "日本語", "일본어"}},
    {"korean", {"Korean", "韩语", "韓国語", "한국어"}},
    {"downLoadUpdate", {"Download update", "下载更新", "ｱｯﾌﾟﾃﾞｰﾄをﾀﾞｳﾝﾛｰﾄﾞ", "업데이트 다운로드"}},
    {"downLoad", {"Download updates", "下载更新", "ｱｯﾌﾟﾃﾞｰﾄのﾀﾞｳﾝﾛｰﾄﾞ", "업데이트 다운로드"}},
    {"updateNow", {"Update Now", "立即更新", "今すぐ更新します", "지금 업데이트"}},
    {"deviceUpdate", {"Device Upgrade", "设备升级", "ﾃﾞﾊﾞｲｽのｱｯﾌﾟｸﾞﾚｰﾄﾞ", "디바이스 업그레이드"}},
    {"mcuVer", {"Firmware Version", "固件版本", "ﾌｧｰﾑｳｪｱﾊﾞｰｼﾞｮﾝ", "펌웨어 버전"}},
    {"driverNewVersion", {"New ", "新版本 ", "新バージョン ", "신규 "}},
    {"noDriverToUpdate", {"You're up to date", "已是最新", "既に最も新しい状態です", "이미 최신 버전입니다"}},
    {"ZunoLowPowerPopupText1", {"Performance", "性能模式", "性能", "성능"}},
    {"ZunoLowPowerPopupText2", {"Balanced", "均衡模式", "バランス", "균형"}},
    {"ZunoLowPowerPopupText3", {"Power-saving", "省电模式", "省電力", "절전"}},
    {"ZunoLowPowerPopupText4", {"Touchpad Off", "禁用触摸板", "タッチパッドOFF", "터치패드끔"}},
    {"ZunoLowPowerPopupText5", {"Touchpad On", "启用触摸板", "タッチパッドON", "터치패드켬"}},
    {"settingNewPasswordtoLogin", {"以便您可以正常登录并访问全部功能", "以便您可以正常登录并访问全部功能", "以便您可以正常登录并访问全部功能", "以便您可以正常登录并访问全部功能"}},
    {"pleaseLogin", {"请登录", "请登录", "请登录", "请登录"}},
    {"consumerHotline", {"客服电话：", "客服电话：", "客服电话：", "客服电话："}},
};

// Keys whose texts the pages fill with QString::arg, and how many numbers each takes.
struct Placeholders {
    const char* key;
    // The markers must run from %1 to this number without a gap.
    int count;
};
// The list must be complete: a text that gains a marker needs its key here, or the comparison of
// the two key lists fails.
const Placeholders placeholders[] = {
    {"updateTime", 1}, {"changeEcDownLoadText", 2}, {"changeEcUpdateText", 2},
    {"changeBiosDownLoadText", 2}, {"changeBiosUpdateText", 2}, {"inWarrantyMonth", 1},
    {"inWarrantyMonths", 1}, {"inWarrantyDay", 1}, {"inWarrantyDays", 1}, {"feedbackText", 1},
    {"resendAfterSeconds", 1}, {"driverUpdateTotalOrSelectedNum", 2},
    {"driverUpdateTotalOrSelectedNumOne", 2}, {"driverUpdateTotalNum", 1},
    {"driverUpdateTotalNumOne", 1},
};

// The same Chinese texts stand in every table under these keys.
const char* const sharedChineseKeys[] = {"settingNewPasswordtoLogin", "pleaseLogin", "consumerHotline"};

} // namespace

TEST(LanguageTables, EveryTableNamesItselfAndFillsEveryKey)
{
    const QRegularExpression blanks(QStringLiteral("^ +$"));
    for (const Column column : {en, zh, ja, ko}) {
        const auto t = table(column);
        const char* name = languages[column].name;
        EXPECT_EQ(t->objectName(), name);
        // Setting an undeclared property on a QObject creates a dynamic one, so a misspelt key
        // shows up in this list.
        EXPECT_TRUE(t->dynamicPropertyNames().isEmpty()) << name << ": a text went to an unknown key";
        for (const QString& key : textKeys())
            EXPECT_FALSE(text(*t, key).isEmpty()) << name << " " << key.toStdString();
        // This text holds nothing but blanks, five in English and three in the others. It passes
        // the check for empty texts, but trimming it would break the length check.
        const QString thanks = text(*t, "thankForUsing");
        EXPECT_TRUE(blanks.match(thanks).hasMatch()) << name;
        EXPECT_EQ(thanks.size(), column == en ? 5 : 3) << name;
    }
}

TEST(LanguageTables, TextsThePagesCompareAreExact)
{
    for (const Column column : {en, zh, ja, ko}) {
        const auto t = table(column);
        for (const ExactText& exact : exactTexts)
            EXPECT_EQ(text(*t, exact.key), QString::fromUtf8(exact.texts[column]))
                << languages[column].name << " " << exact.key;
    }
}

TEST(LanguageTables, LanguagesAreToldApartByTheirTexts)
{
    QStringList checkTexts;
    for (const Column column : {en, zh, ja, ko}) {
        const auto t = table(column);
        const char* name = languages[column].name;
        checkTexts << text(*t, "checkUpdate");
        // Both sides are booleans: the Korean table must have this text and the other three must
        // not.
        EXPECT_EQ(text(*t, "loadDate") == QStringLiteral("데이터 로딩 중..."), column == ko) << name;

        // The language drop-down maps its entry back by these texts.
        QStringList names;
        for (const char* key : {"chinese", "english", "japenese", "korean"})
            names << text(*t, key);
        // removeDuplicates() returns how many entries it removed, so 0 means the four names differ
        // within this table.
        EXPECT_EQ(names.removeDuplicates(), 0) << name;

        // The update rows tell a download label from a check or update label.
        const bool sameDownloadTexts = text(*t, "downLoadUpdate") == text(*t, "downLoad");
        // Chinese uses 下载更新 for both keys and Korean also repeats its text, while English has
        // "Download update" and "Download updates". Code that compares these labels cannot tell
        // the two keys apart in every language.
        EXPECT_EQ(sameDownloadTexts, column == zh || column == ko) << name;
        EXPECT_NE(text(*t, "downLoad"), text(*t, "checkUpdate")) << name;
        EXPECT_NE(text(*t, "downLoad"), text(*t, "updateNow")) << name;
    }
    // Four different texts, so checkUpdate alone identifies the table.
    EXPECT_EQ(checkTexts.removeDuplicates(), 0);
}

TEST(LanguageTables, PlaceholdersTakeTheirNumbers)
{
    const QRegularExpression marker(QStringLiteral("%[0-9]"));
    for (const Column column : {en, zh, ja, ko}) {
        const auto t = table(column);
        const char* name = languages[column].name;
        // Gathered from the texts themselves and later compared with the listed keys, which
        // catches both an unlisted marker and a listed key without one.
        QStringList withMarkers;
        for (const QString& key : textKeys()) {
            if (text(*t, key).contains(marker))
                withMarkers << key;
        }
        QStringList expected;
        for (const Placeholders& p : placeholders) {
            expected << p.key;
            QString filled = text(*t, p.key);
            for (int n = 1; n <= p.count; ++n) {
                // The first % stays and %1 becomes n, so for n = 2 this looks for "%2".
                EXPECT_TRUE(filled.contains(QStringLiteral("%%1").arg(n))) << name << " " << p.key;
                // arg() replaces the lowest-numbered marker left, so round 1 turns %1 into <1> and
                // round 2 turns %2 into <2>. The inserted text has no % and cannot form a new
                // marker.
                filled = filled.arg(QStringLiteral("<%1>").arg(n));
            }
            EXPECT_FALSE(filled.contains(marker)) << name << " " << p.key;
        }
        // The two lists are built in different orders, so both are sorted before they are
        // compared.
        withMarkers.sort();
        expected.sort();
        EXPECT_EQ(withMarkers, expected) << name;
    }

    // %1 is filled first, whatever the order of the markers in the sentence.
    EXPECT_EQ(text(*table(ja), "driverUpdateTotalOrSelectedNum").arg(3).arg(7),
              QStringLiteral(" アップデートが 7件あり、3件が選択されています"));
    EXPECT_EQ(text(*table(en), "updateTime").arg(5),
              QStringLiteral("Download in progress, approximately 5minutes remaining..."));
}

TEST(LanguageTables, KoreanTextsCarryNoChineseCharacters)
{
    // Matches Chinese characters but not Hangul, so ordinary Korean text passes.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const auto korean = table(ko);
    for (const QString& key : textKeys()) {
        // The elements are compared with the QString key by content, not by address.
        if (std::find(std::begin(sharedChineseKeys), std::end(sharedChineseKeys), key) !=
            std::end(sharedChineseKeys))
            continue;
        EXPECT_FALSE(text(*korean, key).contains(han)) << key.toStdString();
    }
    // The marker is %1 and the s after it is plain text, so 30 would give "(30s)".
    EXPECT_EQ(text(*korean, "resendAfterSeconds"), QStringLiteral("다시 보내기(%1s)"));
    EXPECT_EQ(text(*korean, "cancelFeedbackText"), QStringLiteral("입력된 모든 정보가 삭제됩니다."));
}
