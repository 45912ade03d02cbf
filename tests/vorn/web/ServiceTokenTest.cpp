// The token exchange: the token from a good "/login" reply, none from any
// other, and never a token or the account's password in the log.

#include "WebServiceFixture.h"

#include "web/frame/ServiceToken.h"
#include "web/frame/WebExchange.h"

#include "web/RequestBodies.h"
#include "web/ScriptedReply.h"

#include "support/LogCapture.h"

namespace {

using vorn::websim::ScriptedReply;

const QString loginPath = QStringLiteral("/login");

class ServiceTokenTest : public vorn::test::WebServiceFixture {};

TEST_F(ServiceTokenTest, SignsInWithTheServiceAccount)
{
    const QString token = vorn::web::requestServiceToken();
    EXPECT_FALSE(token.isEmpty());
    const auto logins = received(loginPath);
    // Asserted, not just expected, because the first entry is read next. One call must make
    // exactly one sign-in.
    ASSERT_EQ(logins.size(), 1);
    const QMap<QString, QString> form = vorn::websim::decodeForm(logins[0].body);
    EXPECT_EQ(form.value(QStringLiteral("username")), sim->serviceAccountName());
    EXPECT_EQ(form.value(QStringLiteral("password")), sim->serviceAccountPassword());
}

TEST_F(ServiceTokenTest, AnyOtherReplyGivesNoToken)
{
    // The body is a good one with a token in it and only the HTTP status is bad, so this case
    // shows that the status overrules the body.
    ScriptedReply serverError = ScriptedReply::envelope(200, {}, {{QStringLiteral("Authorization"), "T"}});
    serverError.status = 500;
    ScriptedReply dropped;
    dropped.drop = true;
    const QString prefix = QStringLiteral("< postToken::requestToken > ");
    // The warnings are the lines left after the two routine ones are taken out. An empty list
    // means the reply gives no token and no warning either. In the second case the code "200" is
    // accepted as text, but a token that is a number is not.
    const struct {
        const char* name;
        ScriptedReply reply;
        QStringList warnings;
    } cases[]{
        {"code 200 without data", ScriptedReply::raw(R"({"code":200})"), {}},
        {"token that is a number", ScriptedReply::raw(R"({"code":"200","data":{"Authorization":42}})"), {}},
        {"refused", ScriptedReply::envelope(401, QStringLiteral("no")),
         {prefix + "Search error!, error code: 401", prefix + "Error message: no"}},
        {"not JSON", ScriptedReply::raw("busy"), {prefix + "Json Error!"}},
        {"HTTP error status", serverError, {prefix + "Reply Error:  InternalServerError"}},
        {"dropped", dropped, {prefix + "Reply Error:  RemoteHostClosedError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim->clearScripts();
        sim->script("POST", loginPath, c.reply);
        vorn::test::LogCapture log;
        EXPECT_TRUE(vorn::web::requestServiceToken().isEmpty());
        QStringList warnings = log.lines();
        // The entry line and the "code: 200" line also belong to a good exchange, so they are
        // removed before the comparison.
        warnings.removeAll(prefix + "requestToken Enter|");
        warnings.removeAll(prefix + "code: 200");
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST_F(ServiceTokenTest, NeitherTokenNorPasswordIsLogged)
{
    vorn::test::LogCapture log;
    // This exchange carries a token in its Authorization header, which is how the test learns the
    // value to search the log for.
    vorn::web::postJson(QStringLiteral("/app/upgrade/app/check"), {});
    vorn::web::requestServiceToken();
    const auto checks = received(QStringLiteral("/app/upgrade/app/check"));
    ASSERT_EQ(checks.size(), 1);
    const QString token = QString::fromLatin1(checks[0].headers.value("Authorization"));
    // Every text contains the empty string, so an empty token would make the search below
    // meaningless.
    ASSERT_FALSE(token.isEmpty());
    // Proves that something was captured; with an empty log the two searches below would pass
    // without showing anything.
    EXPECT_FALSE(log.lines().isEmpty());
    EXPECT_FALSE(log.contains(token));
    EXPECT_FALSE(log.contains(sim->serviceAccountPassword()));
}

} // namespace
