/*
 * Checks how an address becomes a Request and how the backend picks a reply for it, including
 * after a start that failed.
 */
#include "Support/Files.h"
#include "support/BackendTest.h"

TEST(Request, DecodesPathAndQuery)
{
    // The later "set" wins, a plus stays a plus, and only the first "=" splits. Decoding happens
    // once: "%2541" becomes "%41", not "A".
    const Request request = Request::fromUrl(QUrl("drovik://local/a%20b?set=a&set=b&bare&sum=a+b%20c%2B%26%2541=d"));
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/a b");
    EXPECT_EQ(request.query, (Query{{"set", "b"}, {"bare", ""}, {"sum", "a+b c+&%41=d"}}));
}

using Dispatch = BackendTest;

TEST_F(Dispatch, MatchesMethodAndPathExactly)
{
    const Response health = get("/health");
    EXPECT_EQ(jsonOf(health), R"({"ok": true})"_json);
    EXPECT_EQ(health.headers["Content-Length"], "11");

    for (const Response& miss : {get("/health/"), get("/Health"), send("get", "/health"), send("PUT", "/health")}) {
        EXPECT_EQ(miss.status, 404);
        EXPECT_EQ(miss.body, "Not found");
    }
}

TEST_F(Dispatch, AFailedStartIsFinalForRequestsAndOpeningStartsAfresh)
{
    files::write(options.library.root, "a file where the folder should be");
    const Response first = get("/health");
    EXPECT_EQ(first.status, 500);
    EXPECT_EQ(failureOf(carrier().open()), QString::fromUtf8(first.body));

    files::remove(options.library.root);
    // The obstacle is gone, yet the first failure is still the answer; only open() tries the start
    // again.
    EXPECT_EQ(get("/health").body, first.body);
    await(carrier().open());
    EXPECT_EQ(get("/health").status, 200);
}
