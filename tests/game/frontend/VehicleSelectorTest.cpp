// The vehicle selector on its fixture: five cards, the lock overlay, the
// unlock, select, Next and Back buttons and the two notices. Its internet check
// runs against a server on the loopback address, never the outside network.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "VehicleScreensFixture.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Pointers.h"
#include "game/frontend/MobAdsNetwork.h"
#include "game/frontend/select.h"

namespace frontend_test {
namespace {

// An http server on a free loopback port that answers every request with a
// short page. With `listen` false the port is taken and freed again at once,
// so a fetch to it is refused.
class LoopbackServer {
public:
    // The zeroed address asks for port 0, which lets the system choose a free port; getsockname
    // then reads the choice back. If the socket or the bind fails, port_ stays 0, and tests can
    // check for that.
    explicit LoopbackServer(bool listen = true) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), len) != 0) return;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // port_ keeps its number after this close, so a test can still build an address at which
        // nobody listens. Setting fd_ to -1 keeps the destructor from closing the descriptor
        // again.
        if (!listen || ::listen(fd_, 8) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        // The thread starts last because serve reads fd_, which must be settled by then.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // The order matters: shutdown makes the blocked accept fail so that serve returns, join
        // waits for that, and the descriptor is closed last so its number cannot be reused while
        // the thread still holds it.
        if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void serve() {
        for (;;) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            // A client that connects and stays silent would otherwise block recv for good, and the
            // destructor's join with it.
            timeval limit{5, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            std::string got;
            char buf[2048];
            // The blank line that ends the request headers may arrive split over two reads, so the
            // search covers all the text gathered so far. A closed connection or a timeout leaves
            // the loop, and the reply is sent anyway.
            while (got.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                got.append(buf, static_cast<std::size_t>(n));
            }
            // Content-Length has to match the body: "online" is 6 bytes. MSG_NOSIGNAL on the send
            // keeps a client that has already gone from ending the test process with SIGPIPE.
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nonline";
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// The order is that of vehicles 1 to 4, and the case tables below rely on it. Vehicle 0 has no key
// and is expected to be open at all times.
constexpr const char* kKeys[] = {"CAR2_asr", "CAR3_1246s", "CAR4_12378f", "CAR5_1234cfv"};

struct Selector : VehicleScreens {
    game::select* picker = nullptr;

    // The closing frame lets the picker start and seed its keys, so a test sets its own keys after
    // this call. Calling it again replaces the world, and the old picker pointer with it.
    void open(const std::string& settings = "") {
        makeWorld(settings);
        load("vehicleselector.json");
        picker = obj("Picker")->getComponent<game::select>();
        ASSERT_TRUE(picker);
        frame();
    }
    // Vehicle keys 1 to 4 (entry k - 1 for vehicle k).
    void setKeys(std::vector<int> values) {
        for (std::size_t k = 0; k < values.size(); ++k) prefs().setInt(kKeys[k], values[k]);
    }
    // lockForm and openForm are not opposites: with the overlay on but the unlock button off, both
    // are false. Tests therefore check both where a half-switched screen matters.
    bool lockForm() { return on("Picker/LockOverlay") && on("Picker/UnlockBtn") && !on("Picker/SelectBtn"); }
    bool openForm() { return !on("Picker/LockOverlay") && !on("Picker/UnlockBtn") && on("Picker/SelectBtn"); }
    // Gives -1 when no card is on and 99 when several are: Card1 and Card3 together set 1, then
    // 99. Neither value equals a vehicle number, so both fail a comparison.
    int shownCard() {
        int shown = -1;
        for (int k = 0; k < 5; ++k)
            if (on("Picker/Cards/Card" + std::to_string(k))) shown = shown == -1 ? k : 99;
        return shown;
    }
    // Frames (with real time for the transfer thread) until `line` is logged `times` times since `from`.
    bool waitForLog(std::size_t from, const std::string& line, int times = 1) {
        // The limit is 2000 frames, at least 4 s of real time and 31.25 s of game time. The log is
        // read before each frame, so no further frame runs once the line is there and a notice
        // shown with it has its time still ahead.
        for (int k = 0; k < 2000; ++k) {
            if (countSince(from, line) >= times) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // The address is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    static std::string checkAt(const std::string& url) {
        return R"({ "internetCheck": { "address": ")" + url + R"(", "timeout": 5 } })";
    }
};

TEST_F(Selector, FirstStartSeedsTheKeysOnceAndShowsVehicleZeroOpen) {
    open();
    EXPECT_EQ(prefs().getInt("ONCE"), 100);
    for (const char* key : kKeys) {
        EXPECT_TRUE(prefs().hasKey(key)) << key;
        EXPECT_EQ(prefs().getInt(key), 0) << key;
    }
    EXPECT_EQ(gm().carsno, 0);
    EXPECT_TRUE(openForm());
    EXPECT_FALSE(on("Picker/BackBtn"));
    EXPECT_EQ(shownCard(), 0);
    EXPECT_TRUE(w->log().contains("ok1"));
}

TEST_F(Selector, ALaterStartKeepsTheKeys) {
    makeWorld();
    // ONCE at 100 marks the keys as already seeded. It has to be stored before the picker's first
    // frame, which is why this test builds the world by hand instead of calling open.
    prefs().setInt("ONCE", 100);
    setKeys({1, 1, 0, 1});
    load("vehicleselector.json");
    frame();
    EXPECT_EQ(prefs().getInt("CAR2_asr"), 1);
    EXPECT_EQ(prefs().getInt("CAR3_1246s"), 1);
    EXPECT_EQ(prefs().getInt("CAR5_1234cfv"), 1);
}

TEST_F(Selector, NextAndBackShowEachVehicleByItsKey) {
    open();
    setKeys({1, 0, 1, 0});
    // Entry k is the inverse of vehicle k's key: keys 1, 0, 1, 0 leave vehicles 1 and 3 open and 2
    // and 4 locked. Entry 0 is false because vehicle 0 has no key.
    const bool locked[] = {false, false, true, false, true};
    for (int k = 1; k <= 4; ++k) {
        picker->next();
        EXPECT_EQ(gm().carsno, k);
        EXPECT_EQ(shownCard(), k);
        EXPECT_EQ(lockForm(), locked[k]) << k;
        EXPECT_EQ(openForm(), !locked[k]) << k;
        EXPECT_TRUE(on("Picker/BackBtn"));
        EXPECT_EQ(on("Picker/NextBtn"), k < 4) << k;
    }
    EXPECT_EQ(picker->a, 1);
    for (int k = 3; k >= 0; --k) {
        picker->back();
        EXPECT_EQ(gm().carsno, k);
        EXPECT_EQ(shownCard(), k);
        EXPECT_EQ(lockForm(), locked[k]) << k;
        EXPECT_TRUE(on("Picker/NextBtn"));
        EXPECT_EQ(on("Picker/BackBtn"), k > 0) << k;
    }
}

TEST_F(Selector, StepsPastTheEndsOnlyHideTheAdNoticeAndMoveTheIndex) {
    open();
    // Switched on by hand so that back has something to hide. The index still moves from 0 to -1,
    // while carsno and the card stay at 0.
    obj("Picker/AdNotice")->setActive(true);
    picker->back();
    EXPECT_EQ(picker->i, -1);
    EXPECT_FALSE(on("Picker/AdNotice"));
    EXPECT_EQ(gm().carsno, 0);
    EXPECT_EQ(shownCard(), 0);
    EXPECT_FALSE(on("Picker/BackBtn"));

    // The far end is set up directly instead of by four steps; next then takes the index to 5 and
    // leaves carsno at 4.
    picker->i = 4;
    gm().carsno = 4;
    picker->next();
    EXPECT_EQ(picker->i, 5);
    EXPECT_EQ(gm().carsno, 4);
}

// The unlock button begins the check only for the next vehicle in the order.
struct OrderCase {
    int carsno;
    std::vector<int> keys;
    const char* line;  // logged just before the check begins, or null for no check
};

// The test framework uses this to print a failing case. A null line is shown as "-", since
// streaming a null char pointer is undefined.
std::ostream& operator<<(std::ostream& os, const OrderCase& c) { return os << "carsno " << c.carsno << " line " << (c.line ? c.line : "-"); }

struct SelectorOrder : Selector, ::testing::WithParamInterface<OrderCase> {};

TEST_P(SelectorOrder, UnlockButtonChecksOnlyTheNextVehicle) {
    const OrderCase& c = GetParam();
    open();  // no check address: a check that begins ends with no connection
    setKeys(c.keys);
    gm().carsno = c.carsno;
    // Taken after open, because startup itself logs "ok1" and would satisfy the cases for vehicle
    // 2.
    const std::size_t from = mark();
    picker->adButton1();
    // "ok2" is expected on every press, check or not, so it proves the handler ran even in the
    // cases where nothing else may be logged.
    EXPECT_TRUE(loggedSince(from, "ok2"));
    if (c.line) {
        EXPECT_TRUE(loggedSince(from, c.line));
        EXPECT_TRUE(waitForLog(from, "no connection"));
    } else {
        // These frames give a check that should not have begun some time to show itself in the
        // log.
        for (int k = 0; k < 5; ++k) frame();
        EXPECT_FALSE(loggedSince(from, "ok"));
        EXPECT_FALSE(loggedSince(from, "ok1"));
        EXPECT_FALSE(loggedSince(from, "no connection"));
    }
}

// A check is expected when the earlier keys are 1 and the vehicle's own is 0. Vehicle 3 with 1, 1,
// 0, 0 begins one; with 1, 0, 0, 0 vehicle 2 is still locked, and with 1, 1, 1, 0 vehicle 3 is
// already open. Vehicle 2 logs "ok1" where the others log "ok", and 0 and 5 have no key to open.
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectorOrder,
    ::testing::Values(OrderCase{1, {0, 0, 0, 0}, "ok"}, OrderCase{1, {1, 0, 0, 0}, nullptr}, OrderCase{2, {1, 0, 0, 0}, "ok1"},
                      OrderCase{2, {0, 0, 0, 0}, nullptr}, OrderCase{3, {1, 1, 0, 0}, "ok"}, OrderCase{3, {1, 0, 0, 0}, nullptr},
                      OrderCase{3, {1, 1, 1, 0}, nullptr}, OrderCase{4, {1, 1, 1, 0}, "ok"}, OrderCase{4, {1, 1, 0, 0}, nullptr},
                      OrderCase{0, {0, 0, 0, 0}, nullptr}, OrderCase{5, {1, 1, 1, 1}, nullptr}));

// The reward opens the shown vehicle when the earlier ones are open.
struct RewardCase {
    int i;
    std::vector<int> before;
    std::vector<int> after;
    bool orderNotice;
};

std::ostream& operator<<(std::ostream& os, const RewardCase& c) { return os << "i " << c.i; }

struct SelectorReward : Selector, ::testing::WithParamInterface<RewardCase> {};

TEST_P(SelectorReward, OpensInOrderOrShowsTheNotice) {
    const RewardCase& c = GetParam();
    open();
    setKeys(c.before);
    picker->i = c.i;
    obj("Picker/AdNotice")->setActive(true);
    // Setting the index directly does not change the screen, so the overlay is switched on here; a
    // case that opens nothing must leave it on.
    obj("Picker/LockOverlay")->setActive(true);
    picker->giveReward();
    for (std::size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(prefs().getInt(kKeys[k]), c.after[k]) << kKeys[k];
    EXPECT_FALSE(on("Picker/AdNotice"));
    EXPECT_EQ(on("Picker/OrderNotice"), c.orderNotice);
    // A changed key means the reward opened something, as when 0, 0, 0, 0 becomes 1, 0, 0, 0.
    const bool opened = c.after != c.before;
    if (opened) {
        EXPECT_TRUE(openForm());
    } else {
        EXPECT_TRUE(on("Picker/LockOverlay"));
    }
    if (c.orderNotice) {
        // The two steps add up to 3.1 s and so bracket the notice's 3 s from both sides.
        step(2.9f);
        EXPECT_TRUE(on("Picker/OrderNotice"));
        step(0.2f);
        EXPECT_FALSE(on("Picker/OrderNotice"));
    }
}

// Vehicle 1 has none before it, so it never brings up the order notice, even when already open.
// Vehicle 2 does so both when vehicle 1 is locked and when its own key is already 1. Indexes 0 and
// 5 change no key and show no notice.
INSTANTIATE_TEST_SUITE_P(
    Keys, SelectorReward,
    ::testing::Values(RewardCase{1, {0, 0, 0, 0}, {1, 0, 0, 0}, false}, RewardCase{1, {1, 0, 0, 0}, {1, 0, 0, 0}, false},
                      RewardCase{2, {1, 0, 0, 0}, {1, 1, 0, 0}, false}, RewardCase{2, {0, 0, 0, 0}, {0, 0, 0, 0}, true},
                      RewardCase{2, {1, 1, 0, 0}, {1, 1, 0, 0}, true}, RewardCase{3, {1, 1, 0, 0}, {1, 1, 1, 0}, false},
                      RewardCase{3, {1, 0, 0, 0}, {1, 0, 0, 0}, true}, RewardCase{4, {1, 1, 1, 0}, {1, 1, 1, 1}, false},
                      RewardCase{4, {1, 1, 0, 0}, {1, 1, 0, 0}, true}, RewardCase{0, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
                      RewardCase{5, {1, 1, 1, 1}, {1, 1, 1, 1}, false}));

TEST_F(Selector, CheckThatGetsAnAnswerEndsQuietly) {
    LoopbackServer server;
    ASSERT_NE(server.port(), 0);
    open(checkAt(server.url()));
    gm().carsno = 1;
    const std::size_t from = mark();
    picker->adButton1();
    ASSERT_TRUE(waitForLog(from, "done"));
    EXPECT_FALSE(loggedSince(from, "no connection"));
    EXPECT_FALSE(on("Picker/AdNotice"));
    EXPECT_EQ(prefs().getInt("CAR2_asr"), 0);  // opening is the reward's job
}

TEST_F(Selector, CheckWithoutAnAnswerShowsTheAdNoticeForThreeSeconds) {
    LoopbackServer closed(false);
    ASSERT_NE(closed.port(), 0);
    open(checkAt("http://127.0.0.1:" + std::to_string(closed.port()) + "/"));
    gm().carsno = 1;
    // Shown by hand to prove that a failed check replaces the order notice with the ad notice.
    obj("Picker/OrderNotice")->setActive(true);
    const std::size_t from = mark();
    picker->adButton1();
    ASSERT_TRUE(waitForLog(from, "no connection"));
    EXPECT_TRUE(loggedSince(from, "okj9i"));
    EXPECT_TRUE(on("Picker/AdNotice"));
    EXPECT_FALSE(on("Picker/OrderNotice"));
    step(2.9f);
    EXPECT_TRUE(on("Picker/AdNotice"));
    step(0.2f);
    EXPECT_FALSE(on("Picker/AdNotice"));
}

TEST_F(Selector, TwoChecksAtOnceEachRunToTheirEnd) {
    LoopbackServer closed(false);
    open(checkAt("http://127.0.0.1:" + std::to_string(closed.port()) + "/"));
    gm().carsno = 1;
    const std::size_t from = mark();
    picker->adButton1();
    // No frame runs between the presses, so the second check begins while the first is pending.
    // Two end lines show that neither cancels the other.
    picker->adButton1();
    ASSERT_TRUE(waitForLog(from, "no connection", 2));
    EXPECT_EQ(countSince(from, "okj9i"), 2);
    EXPECT_TRUE(on("Picker/AdNotice"));
}

TEST_F(Selector, ACheckGoesOnWhileThePlayerStepsAway) {
    LoopbackServer closed(false);
    open(checkAt("http://127.0.0.1:" + std::to_string(closed.port()) + "/"));
    // The check begins on vehicle 1 and back returns to vehicle 0 before it ends. The notice must
    // still appear, without moving carsno back to 1.
    picker->next();
    const std::size_t from = mark();
    picker->adButton1();
    picker->back();
    ASSERT_TRUE(waitForLog(from, "no connection"));
    EXPECT_TRUE(on("Picker/AdNotice"));
    EXPECT_EQ(gm().carsno, 0);
}

TEST_F(Selector, SelectLoadsTheGameplaySceneOnce) {
    open();
    // Without this the scene load would destroy the picker, and the later calls through its
    // pointer would be invalid.
    w->dontDestroyOnLoad(obj("Picker"));
    int loads = 0;
    w->onSceneLoaded(nullptr, [&](int, const std::string&) { ++loads; });
    picker->nextlevel();
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 2);
    // The second call must not load again, so the count stays at 1 over two more frames. backlevel
    // still works afterwards and leads to scene 0.
    picker->nextlevel();
    frame();
    frame();
    EXPECT_EQ(loads, 1);
    picker->backlevel();
    frame();
    EXPECT_EQ(w->activeSceneIndex(), 0);
}

// The scene binds the unlock button to the check on press and to a rewarded
// ad on release, whose reward is `giveReward`.
TEST_F(Selector, UnlockButtonsRewardedAdOpensTheVehicle) {
    // The delays fit the steps below: 0.1 s to initialise and 0.1 s to load end within the 0.3 s
    // step, and the 0.5 s showing ends within the 0.8 s step.
    open(R"({ "ads": { "enabled": true, "rewardedUnit": "reward-0",
                       "network": { "initDelay": 0.1, "loadDelay": 0.1, "showDuration": 0.5 } } })");
    w->createObject("Ads")->addComponent<game::MobAdsNetwork>();
    step(0.3f);  // initialised, the rewarded ad loaded
    picker->next();
    ASSERT_TRUE(lockForm());
    const std::size_t from = mark();
    w->service<eng::Pointers>().click(obj("Picker/UnlockBtn"));
    frame();
    EXPECT_TRUE(loggedSince(from, "ok2"));
    step(0.8f);
    EXPECT_TRUE(loggedSince(from, "okk"));
    EXPECT_EQ(prefs().getInt("CAR2_asr"), 1);
    EXPECT_TRUE(openForm());
}

// The click is the same as in the test above, but no MobAdsNetwork object exists to give the
// reward. The key stays 0 and the lock form stays up.
TEST_F(Selector, UnlockButtonWithoutTheAdsGlueOpensNothing) {
    open();
    picker->next();
    w->service<eng::Pointers>().click(obj("Picker/UnlockBtn"));
    step(1.0f);
    EXPECT_EQ(prefs().getInt("CAR2_asr"), 0);
    EXPECT_TRUE(lockForm());
}

// The alternative Back: vehicle 1's form follows its key as Back shows it.
TEST_F(Selector, AlternativeBackFromTwoShowsVehicleOneByItsKey) {
    // Each pass opens a new world, so the second key value meets a fresh picker at index 0.
    for (int key : {0, 1}) {
        open();
        setKeys({key, 0, 0, 0});
        picker->next();
        picker->next();
        picker->backxxx();
        EXPECT_EQ(picker->i, 1);
        EXPECT_EQ(lockForm(), key == 0) << key;
        EXPECT_EQ(openForm(), key == 1) << key;
        EXPECT_TRUE(on("Picker/Cards/Card1"));
        EXPECT_FALSE(on("Picker/Cards/Card2"));
        // backxxx moves the picker's index but not carsno, so after it the two differ: 1 against
        // 2.
        EXPECT_EQ(gm().carsno, 2);  // left as it was
        picker->backxxx();
        EXPECT_EQ(picker->i, 0);
        EXPECT_TRUE(openForm());
        EXPECT_FALSE(on("Picker/BackBtn"));
        EXPECT_TRUE(on("Picker/Cards/Card0"));
    }
}

TEST_F(Selector, AlternativeBackBeforeAnyNextChangesNoIndex) {
    open();
    // An index set by hand is not enough for backxxx to step: after two real next calls it goes
    // from 2 to 1, but here it stays at 2.
    picker->i = 2;
    picker->backxxx();
    EXPECT_EQ(picker->i, 2);
    EXPECT_TRUE(on("Picker/NextBtn"));
}

TEST_F(Selector, DayKeysAreStoredAsDayOne) {
    open();
    // Vehicle 0 keeps this button hidden, so it is switched on first to make its hiding by here
    // visible.
    obj("Picker/UnlockBtn")->setActive(true);
    picker->here();
    EXPECT_EQ(prefs().getInt("Day"), 1);
    EXPECT_EQ(prefs().getInt("DayBool"), 1);
    EXPECT_FALSE(on("Picker/UnlockBtn"));
}

}  // namespace
}  // namespace frontend_test
