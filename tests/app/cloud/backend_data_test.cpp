// Tables, procedures and storage through the backend client against the
// stand-in: what the client sends and what the stand-in's rules answer.

#include "cloud/backend_error.h"
#include "cloud_test_support.h"

namespace halvex::app {
namespace {

using cloud::FilterOperator;
using nlohmann::json;
using testing::await;
using testing::CloudTest;

json lap(const std::string& userId, const std::string& username, double lapTime, int car = 7,
         const std::string& session = "race") {
    return {{"user_id", userId},
            {"username", username},
            {"game_id", "f125"},
            {"track_ordinal", 3},
            {"track_name", "Monza"},
            {"car_ordinal", car},
            {"car_name", "Car " + std::to_string(car)},
            {"car_class", nullptr},
            {"car_performance_index", nullptr},
            {"lap_time", lapTime},
            {"sectors", {lapTime / 3, lapTime / 3, lapTime / 3}},
            {"session_type", session},
            {"session_date", "2026-01-01T10:00:00.000Z"}};
}

class BackendDataTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        makeClient().initialize();
        ASSERT_TRUE(signIn("rider@example.test"));
        me = client->currentSession()->user.id;
    }

    // An empty optional means that no answer came in time. An error answer is a filled optional
    // whose outcome is not ok, so the optional has to be checked before the outcome.
    std::optional<Outcome<json>> select(const cloud::TableQuery& q) {
        return await<json>([&](Callback<json> done) { client->select(q, std::move(done)); });
    }

    // Id of the signed-in user; rows and storage paths that are meant to be accepted must carry
    // it.
    std::string me;
};

TEST_F(BackendDataTest, SelectsWithFiltersOrderAndLimit) {
    backend().seedRows(
        "leaderboard_laps",
        json::array({lap("u-a", "Alice", 62.0), lap("u-b", "bob+co", 60.5), lap("u-c", "Carl", 61.0, 9),
                     lap("u-d", "BOBBY", 59.0, 7, "qualy"), lap("u-e", "Eve", 58.0)}));
    cloud::TableQuery q;
    q.table = "leaderboard_laps";
    q.columns = "username,lap_time";
    q.where("game_id", FilterOperator::eq, "f125")
        .where("track_ordinal", FilterOperator::eq, 3)
        .where("session_type", FilterOperator::eq, "race")
        .where("is_banned", FilterOperator::eq, false)
        .orderBy("lap_time", true, false);
    q.limit = 3;
    auto rows = select(q);
    ASSERT_TRUE(rows && rows->ok()) << rows->errorText();
    EXPECT_EQ(rows->value(),
              json::parse(R"([{"username":"Eve","lap_time":58.0},{"username":"bob+co","lap_time":60.5},
                                             {"username":"Carl","lap_time":61.0}])"));

    // A "+" and a "%" in a value reach the backend as themselves.
    cloud::TableQuery byName;
    byName.table = "leaderboard_laps";
    byName.columns = "username";
    // The match ignores case, so BOB+ finds bob+co. Were the plus read as a space, as in form
    // encoding, the pattern would ask for "bob " and find no row.
    byName.where("username", FilterOperator::ilike, "%BOB+%");
    rows = select(byName);
    ASSERT_TRUE(rows && rows->ok()) << rows->errorText();
    EXPECT_EQ(rows->value(), json::parse(R"([{"username":"bob+co"}])"));

    // Assigning the list drops the earlier filter, where another where() would have added to it.
    // The names come back in byte order: B (66) sorts before b (98), so BOBBY precedes bob+co,
    // while an order that ignored case would put the plus first.
    byName.filters = {{"username", FilterOperator::ilike, "%bob%"}};
    byName.orderBy("username");
    rows = select(byName);
    EXPECT_EQ(rows->value(), json::parse(R"([{"username":"BOBBY"},{"username":"bob+co"}])"));

    // A filter on a column the table does not have is the backend's error.
    cloud::TableQuery unknown;
    unknown.table = "leaderboard_laps";
    unknown.where("nickname", FilterOperator::eq, "x");
    rows = select(unknown);
    ASSERT_TRUE(rows);
    EXPECT_FALSE(rows->ok());
    EXPECT_TRUE(rows->errorText().find("does not exist") != std::string::npos) << rows->errorText();

    // Names that are not plain are refused before anything is sent.
    const std::size_t sent = backend().requests().size();
    cloud::TableQuery injected;
    injected.table = "leaderboard_laps";
    injected.where("game_id&select", FilterOperator::eq, "x");
    rows = select(injected);
    EXPECT_FALSE(rows->ok());
    EXPECT_EQ(backend().requests().size(), sent);
}

TEST_F(BackendDataTest, UpsertReplacesTheUsersRowOfTheSameCombination) {
    // The columns that together identify a row for the upsert. The two laps below differ in car, 7
    // and 8, so neither replaces the other and two rows result.
    const QString conflict = "user_id,game_id,track_ordinal,car_ordinal,session_type";
    auto written = await<json>([&](Callback<json> done) {
        client->upsert("leaderboard_laps", json::array({lap(me, "rider", 65.0), lap(me, "rider", 70.0, 8)}),
                       conflict, false, std::move(done));
    });
    ASSERT_TRUE(written && written->ok()) << written->errorText();
    const std::string firstId = backend().rows("leaderboard_laps")[0]["id"];

    written = await<json>([&](Callback<json> done) {
        // Agrees with the first row in all five conflict columns, so 63.5 replaces 65.0 and the
        // count stays at two. A single object is accepted as well as an array, and passing true
        // brings the stored rows back in the answer, which is read below.
        client->upsert("leaderboard_laps", lap(me, "rider", 63.5), conflict, true, std::move(done));
    });
    ASSERT_TRUE(written && written->ok()) << written->errorText();
    const json& rows = backend().rows("leaderboard_laps");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["lap_time"], 63.5);
    EXPECT_EQ(rows[0]["id"], firstId); // the backend's columns stay
    EXPECT_EQ(rows[0]["is_banned"], false);
    EXPECT_EQ(written->value()[0]["lap_time"], 63.5);

    // Another user's row, and a plain insert of an existing combination, are refused.
    for (const auto& [rowUser, target] :
         {std::pair{std::string("someone-else"), conflict}, std::pair{me, QString()}}) {
        // In the first pass the row names a user who is not signed in. In the second the row is
        // the user's own but has no conflict target, so its car 7 race lap collides with the
        // stored one instead of replacing it.
        written = await<json>([&](Callback<json> done) {
            client->upsert("leaderboard_laps", lap(rowUser, "x", 50.0), target, false, std::move(done));
        });
        ASSERT_TRUE(written);
        EXPECT_FALSE(written->ok());
        EXPECT_TRUE(written->failedWith<cloud::BackendError>());
    }
    EXPECT_EQ(backend().rows("leaderboard_laps").size(), 2u);
}

TEST_F(BackendDataTest, ProceduresAnswerWhatTheirCallersRelyOn) {
    // Stored as Bob and asked for as bob, the name counts as taken, so the check ignores case. It
    // compares whole names, since bobby is still free.
    backend().seedUser("taken@example.test", {{"userName", "Bob"}});
    backend().seedRows("leaderboard_laps",
                       json::array({lap("u-a", "a", 60.0), lap("u-b", "b", 61.0), lap("u-c", "c", 62.0, 9)}));
    struct Case {
        QString name;
        json parameters;
        json expected;
    };
    // A rank is one more than the number of faster matching laps. For 61.5 without a car, 60.0 and
    // 61.0 are faster, which gives 3. Car 9 has one lap, 62.0, which is slower, so the rank is 1.
    // A null car ordinal sets no limit on the car.
    const Case cases[] = {
        {"is_username_available", {{"username_to_check", "bob"}}, false},
        {"is_username_available", {{"username_to_check", "bobby"}}, true},
        {"leaderboard_get_user_rank",
         {{"p_game_id", "f125"},
          {"p_track_ordinal", 3},
          {"p_session_type", "race"},
          {"p_lap_time", 61.5},
          {"p_car_class", nullptr},
          {"p_car_ordinal", nullptr}},
         3},
        {"leaderboard_get_user_rank",
         {{"p_game_id", "f125"},
          {"p_track_ordinal", 3},
          {"p_session_type", nullptr},
          {"p_lap_time", 61.5},
          {"p_car_class", nullptr},
          {"p_car_ordinal", 9}},
         1},
    };
    for (const Case& c : cases) {
        const auto answer =
            await<json>([&](Callback<json> done) { client->rpc(c.name, c.parameters, std::move(done)); });
        ASSERT_TRUE(answer && answer->ok()) << c.name.toStdString() << ": " << answer->errorText();
        EXPECT_EQ(answer->value(), c.expected) << c.parameters;
    }
    // The procedure takes username_to_check, so a call with another parameter name must fail and
    // not answer as if the name were free.
    const auto wrong = await<json>([&](Callback<json> done) {
        client->rpc("is_username_available", {{"name", "x"}}, std::move(done));
    });
    EXPECT_FALSE(wrong->ok());
}

TEST_F(BackendDataTest, StorageUploadAndDownloadUnderTheUsersOwnFolder) {
    const QString path = QString::fromStdString(me) + "/f125/3/7/1767261600000.hxb";
    // The length is explicit because the zero byte after HXB would otherwise end the array there.
    // The 15 bytes are the 14 characters and the literal's closing zero, so the round trip also
    // covers zero bytes.
    const QByteArray package("HXB\0\x01\x02 package", 15);
    auto uploaded = await<Done>([&](Callback<Done> done) {
        client->uploadObject("community_laps", path, package, "application/octet-stream", std::move(done));
    });
    ASSERT_TRUE(uploaded && uploaded->ok()) << uploaded->errorText();
    const auto downloaded = await<QByteArray>(
        [&](Callback<QByteArray> done) { client->downloadObject("community_laps", path, std::move(done)); });
    ASSERT_TRUE(downloaded && downloaded->ok()) << downloaded->errorText();
    EXPECT_EQ(downloaded->value(), package);

    // No replacing, no writing into another user's folder, no climbing out.
    for (const QString& target :
         {path, QString("someone-else/f125/3/7/1.hxb"), QString(me.c_str()) + "/../x.hxb"}) {
        // The first target counts as a replacement because the upload above has already stored an
        // object there. The last one begins in the user's own folder but leaves it through the
        // dots, so comparing the start of the path would not be enough to refuse it.
        uploaded = await<Done>([&](Callback<Done> done) {
            client->uploadObject("community_laps", target, "x", {}, std::move(done));
        });
        ASSERT_TRUE(uploaded);
        EXPECT_FALSE(uploaded->ok()) << target.toStdString();
    }
    // A missing object is an error and not an empty download.
    const auto missing = await<QByteArray>([&](Callback<QByteArray> done) {
        client->downloadObject("community_laps", QString::fromStdString(me) + "/none.hxb", std::move(done));
    });
    EXPECT_FALSE(missing->ok());
}

TEST_F(BackendDataTest, InsertAsksForTheStoredRowBack) {
    const json share = {{"user_id", me},
                        {"user_name", "rider"},
                        {"game_id", "f125"},
                        {"track_ordinal", 3},
                        {"car_ordinal", 7},
                        {"car_class", nullptr},
                        {"car_performance_index", nullptr},
                        {"lap_time", 80.25},
                        {"upload_date", "2026-01-01T10:00:00.000"},
                        {"file_size", 15},
                        {"note", nullptr},
                        {"storage_path", me + "/f125/3/7/1.hxb"}};
    // The answer is an array even for one row. Its id and download_count are not in the row sent,
    // so they show that the stored row came back and not an echo of the request.
    const auto stored = await<json>(
        [&](Callback<json> done) { client->insert("shared_laps", share, true, std::move(done)); });
    ASSERT_TRUE(stored && stored->ok()) << stored->errorText();
    ASSERT_EQ(stored->value().size(), 1u);
    EXPECT_FALSE(stored->value()[0]["id"].get<std::string>().empty());
    EXPECT_EQ(stored->value()[0]["download_count"], 0);

    const auto counted = await<json>([&](Callback<json> done) {
        client->rpc("increment_download_count", {{"share_id", stored->value()[0]["id"]}}, std::move(done));
    });
    ASSERT_TRUE(counted && counted->ok()) << counted->errorText();
    EXPECT_EQ(backend().rows("shared_laps")[0]["download_count"], 1);
}

} // namespace
} // namespace halvex::app
