/*
 * Sends requests to a fake site through WebsiteRequest and checks what reaches the callback: an
 * answer with status and body, an empty optional, or no call at all. The tests first set what the
 * site answers for a path, then send through the fixture's network manager and manual clock, and
 * run Qt's event loop until the outcome shows. The idle time-out is reached by advancing the
 * manual clock, while delayed answers are waited out in real time.
 */
#include "WebsiteRequest.h"
#include "FakeWebsite.h"
#include "ManualClock.h"

#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = WebsiteRequest::Answer;

class WebsiteRequestTest : public testing::Test {
protected:
    // Runs one request to `path` and waits for its callback.
    std::optional<Answer> fetch(const QByteArray& path, WebsiteRequest::Options options = {}) {
        // Kept apart from the answer because an empty answer is itself a result; without the flag,
        // a failed request would look like a callback that never ran.
        bool called = false;
        std::optional<Answer> answer;
        WebsiteRequest::send(http, clock, QUrl(site.base() + path), std::move(options), &context,
                             [&](std::optional<Answer> result) {
                                 called = true;
                                 answer = std::move(result);
                             });
        EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 10000)) << "no answer for " << path.toStdString();
        return answer;
    }

    // Members are destroyed in reverse order, so the context and the network manager go while the
    // clock and the site still exist.
    FakeWebsite site;
    ManualClock clock;
    QNetworkAccessManager http;
    QObject context;
};

TEST_F(WebsiteRequestTest, AnyHttpAnswerArrivesWithItsStatusAndBody) {
    site.setAnswer("/ok", {200, "manifest"});
    site.setAnswer("/unsized", {200, "until the end", "text/plain", 0ms, false, true});
    const auto ok = fetch("/ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "manifest");
    // No answer was set for this path, yet a 404 counts as an answer, not as a failed request.
    const auto missing = fetch("/missing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    const auto unsized = fetch("/unsized");
    ASSERT_TRUE(unsized);
    EXPECT_EQ(unsized->body, "until the end");

    WebsiteRequest::Options post;
    post.method = "POST";
    post.headers = {{"Content-Type", "application/json"}};
    post.body = R"({"a":1})";
    const auto created = fetch(FakeWebsite::installsPath, post);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 201);
    const auto received = site.requests(FakeWebsite::installsPath);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, R"({"a":1})");
    EXPECT_EQ(received[0].header("content-type"), "application/json");
    EXPECT_EQ(received[0].header("cookie"), "");
}

TEST_F(WebsiteRequestTest, NoAnswerWhenDroppedTooLongOrSilent) {
    site.setAnswer("/dropped", {200, "", "text/plain", 0ms, true});
    EXPECT_FALSE(fetch("/dropped"));

    site.setAnswer("/long", {200, QByteArray(5000, 'x')});
    WebsiteRequest::Options small;
    // The 5000-byte bodies exceed this limit by 904 bytes, and the result is no answer at all
    // rather than one cut to 4096 bytes.
    small.maxAnswerBytes = 4096;
    EXPECT_FALSE(fetch("/long", small));
    site.setAnswer("/long-unsized", {200, QByteArray(5000, 'x'), "text/plain", 0ms, false, true});
    EXPECT_FALSE(fetch("/long-unsized", small));

    // The server holds the answer back; the idle time-out, on the clock, ends the wait.
    site.setAnswer("/silent", {200, "late", "text/plain", 60s});
    bool called = false;
    // Starts with a value, so the last check passes only if the callback replaced it with an empty
    // one.
    std::optional<Answer> answer{Answer{}};
    WebsiteRequest::send(http, clock, QUrl(site.base() + "/silent"), {}, &context,
                         [&](std::optional<Answer> result) {
                             called = true;
                             answer = std::move(result);
                         });
    // The clock moves only once the site has the request, so the 20 seconds pass while the answer
    // is pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !site.requests("/silent").isEmpty(); }, 10000));
    // No callback after 19 s but one after 20 s pins the time-out between them; the 50 ms of event
    // loop let a premature callback show itself.
    clock.advance(19s);
    QTest::qWait(50);
    EXPECT_FALSE(called);
    clock.advance(1s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return called; }, 1000));
    EXPECT_FALSE(answer);
}

TEST_F(WebsiteRequestTest, DestroyedContextNeverCallsBack) {
    site.setAnswer("/slow", {200, "late", "text/plain", 300ms});
    bool called = false;
    {
        QObject shortLived;
        WebsiteRequest::send(http, clock, QUrl(site.base() + "/slow"), {}, &shortLived,
                             [&](std::optional<Answer>) { called = true; });
        // The context must die with the request under way, so the scope ends only after the site
        // has received it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !site.requests("/slow").isEmpty(); }, 10000));
    }
    // Outlasts the 300 ms delay, so a late answer has time to arrive and be ignored.
    QTest::qWait(600);
    EXPECT_FALSE(called);
}

} // namespace
